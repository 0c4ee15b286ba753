// The final puzzle: nine switches, one in each hall of a 3 x 3 grid of halls (the rooms with odd
// coordinates). Stepping onto a lit switch flips it and every switch in its row and column; with all
// nine out the slab below the centre hall's stairs turns to floor, and the stairs lead to the boss
// world.
#include "scripts/FinalTables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace finalpuzzle;

class Final : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        // All lights out: the slab below the stairs is floor.
        if (allSwitchesOff()) apply(slabOpens);
    }

    void step() override {
        for (const SwitchTrigger& trigger : switchTriggers) {
            if (room(trigger.roomX, trigger.roomY) && target(SwitchCell) && finalSwitch(trigger.switchNumber) == 1) {
                for (int k : trigger.toggles) ToggleFinalSwitch(k);
                draw();
            }
        }
        // The stairs in the middle of the centre hall. The message tables stay those of this world.
        if (on(StairsRoomX, StairsRoomY, StairsCell)) {
            loadWorld("VyBoss.bgx", "VyBoss.bbi", "VyBoss.anm", "VyBoss.exi", "VyBoss.bid");
            draw();
        }
    }

private:
    // Flips switch k and shows it lit ("4") or dark ("7") in its hall; draws nothing.
    void ToggleFinalSwitch(int k) {
        const bool wasOff = finalSwitch(k) == 0;
        setFinalSwitch(k, wasOff ? 1 : 0);
        change(hallX(k), hallY(k), SwitchTileX, SwitchTileY, wasOff ? SwitchLit : SwitchDark);
    }

    bool allSwitchesOff() const {
        for (int k = 1; k <= SwitchCount; ++k) {
            if (!(finalSwitch(k) == 0)) return false;
        }
        return true;
    }
};

}  // namespace

void FinalScript(Game& game, ScriptMode mode) { Final(game).run(mode); }

}  // namespace vy
