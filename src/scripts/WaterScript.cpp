// The World of Water. Until its rooms are built, only its way back to the overworld.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Water : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The exit: back onto the door of overworld room (10, 3).
        if (room(1, 5) && target(101)) {
            loadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", 18,
                      10, 3, "dq2world2.mid");
            window().LoadWorldTables("VyOverWorld.gab", "VyOverWorld.gai", "scripts.aid");
            draw();
        }
    }
};

}  // namespace

void WaterScript(Game& game, int mode) { Water(game).run(mode); }

}  // namespace vy
