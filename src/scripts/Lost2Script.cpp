// The second lost level, the Turbo Level: a long track to the Turbo Crystal and back to the exit
// ring. It has no entry rules, so the crystal shows again on every visit; once it has been taken,
// walking against it only brings a message.
#include "scripts/Lost2Tables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"
#include "state/StoryFlags.h"

namespace vy {

namespace {

using namespace lost2;
using story::flags2::TurboCrystal;

class LostTwo : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void step() override {
        // The message comes first, so that taking the crystal does not also bring it in one step.
        if (flag2(TurboCrystal) == 1 && room(CrystalRoomX, CrystalRoomY) && target(CrystalCell)) {
            say("Vy_Ex.bmp",
                "This is where the turbo crystal used to be. It is no longer here. What you see is only your "
                "imagination.");
        }
        if (flag2(TurboCrystal) == 0 && room(CrystalRoomX, CrystalRoomY) && target(CrystalCell)) {
            change(crystalTaken);
            draw();
            scene(8);
            setFlag2(TurboCrystal);
            gain("TURBO CRYSTAL");
            say("Vy_Ex.bmp", "You got the Turbo Crystal!!!");
        }
        if (on(ExitRoomX, ExitRoomY, ExitCell)) {
            loadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid",
                      LoadCell, LoadX, LoadY, LoadMusic);
            window().LoadWorldTables("vyOverWorld.gab", "vyOverWorld.gai", "Scripts.aid");
            teleport(BackX, BackY, BackCell);
        }
    }
};

}  // namespace

// Called in step mode only; the mode is not looked at.
void Lost2Script(Game& game, ScriptMode /*mode*/) { LostTwo(game).run(ScriptMode::Step); }

}  // namespace vy
