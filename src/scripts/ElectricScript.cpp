// The World of Electricity. Until its rooms are built, only its way back to the overworld.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Electric : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The exit: back onto the door of overworld room (10, 10).
        if (room(5, 1) && target(21)) {
            loadWorld("VyOverWorld.bgx", "VyOVerWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", 61,
                      10, 10, "SMB2.mid");
            loadTables("Vyoverworld.gab", "Vyoverworld.gai");
            draw();
        }
    }
};

}  // namespace

void ElectricScript(Game& game, ScriptMode mode) { Electric(game).run(mode); }

}  // namespace vy
