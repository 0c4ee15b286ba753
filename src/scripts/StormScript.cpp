// The World of Storms. Until its rooms are built, only its way back to the overworld, which ends the
// lightning.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Storm : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The exit: back onto the door of overworld room (3, 10).
        if (room(1, 2) && target(57)) {
            loadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "vyOverWorld.bid", 81,
                      3, 10, "Divazudorev.mid");
            loadTables("VyOverWorld.gab", "VyOverWorld.gai");
            state().screenFlashing = 0;
            draw();
        }
    }
};

}  // namespace

void StormScript(Game& game, int mode) { Storm(game).run(mode); }

}  // namespace vy
