// The World of Ice. Until its rooms are built, only its two ways back to the overworld.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Ice : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The second exit comes out at an unexpected place: overworld room (3, 3).
        if (room(2, 4) && target(99)) {
            returnToOverworld(52, 3, 3, "Divazudorev.mid");
            draw();
            say("Vy_Tarq.bmp", "Huh?! How did I get HERE!?");
        }
        // The exit: back onto the door of overworld room (9, 1).
        if (room(5, 5) && target(61)) {
            returnToOverworld(28, 9, 1, "LaColord.mid");
            draw();
        }
    }
};

}  // namespace

void IceScript(Game& game, int mode) { Ice(game).run(mode); }

}  // namespace vy
