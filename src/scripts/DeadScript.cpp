// The World of the Dead. Until its rooms are built, only its way back to the overworld.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Dead : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The exit: back onto the door of overworld room (7, 10).
        if (room(4, 2) && target(31)) {
            loadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "vyOverWorld.bid", 28,
                      7, 10, "A-Tomb.mid");
            loadTables("VyOverWorld.gab", "VyOverWorld.gai");
            draw();
        }
    }
};

}  // namespace

void DeadScript(Game& game, ScriptMode mode) { Dead(game).run(mode); }

}  // namespace vy
