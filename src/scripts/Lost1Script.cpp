// The first lost level; it has no entry rules. Until its rooms are built, only the way out that its
// crystal's room leads to: cell 6 of overworld room (6, 6).
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class LostOne : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The way out: overworld room (6, 6), drawn twice so that the opened Gate of Eight shows.
        if (room(4, 6) && target(61)) {
            returnToOverworld(6, 6, 6, "Divazudorev.mid");
            draw();
            draw();
        }
    }
};

}  // namespace

void Lost1Script(Game& game, int mode) { LostOne(game).run(mode); }

}  // namespace vy
