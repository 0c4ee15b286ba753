// The World of Shadows. Until its rooms are built, only its way back to the overworld.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Shadow : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The exit: back onto the door of overworld room (4, 1).
        if (room(3, 5) && target(105)) {
            returnToOverworld(83, 4, 1, "A-Btower.mid");
            draw();
        }
    }
};

}  // namespace

void ShadowScript(Game& game, int mode) { Shadow(game).run(mode); }

}  // namespace vy
