// The World of the Sky. Until its rooms are built, only its two ways back to the overworld.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Sky : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The fall: the hero lands in overworld room (5, 6).
        if (room(4, 1) && target(3)) {
            returnToOverworld(23, 5, 6, "Divazudorev.mid");
            draw();
            say("Vy_Tarq.bmp", "...?\?!! I'm still alive! I survived!");
        }
        // The exit: back onto the sprout of overworld room (7, 6), drawn twice so that the entry
        // rules of the overworld have run when the hero sees it.
        if (room(3, 5) && target(94)) {
            returnToOverworld(61, 7, 6, "Divazudorev.mid");
            draw();
            draw();
        }
    }
};

}  // namespace

void SkyScript(Game& game, int mode) { Sky(game).run(mode); }

}  // namespace vy
