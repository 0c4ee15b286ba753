// The World of Fire. Until its rooms are built, only its way back to the overworld.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Fire : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The exit: back onto the door inside the volcano, overworld room (8, 2).
        if (room(1, 5) && target(61)) {
            loadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", 40,
                      8, 2, "Volcano.mid");
            loadTables("VyOVerWorld.gab", "VyOverWorld.gai");
            draw();
        }
    }
};

}  // namespace

void FireScript(Game& game, ScriptMode mode) { Fire(game).run(mode); }

}  // namespace vy
