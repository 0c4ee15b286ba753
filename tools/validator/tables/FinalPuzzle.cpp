// The final puzzle: nine switches in the halls with odd coordinates; the stairs in the centre hall
// open when all nine are out.
#include "ShippedWorlds.h"
#include "scripts/FinalTables.h"

namespace vy::validator {

WorldCheck finalPuzzleTables() {
    WorldCheck w;
    w.name = "VyFinal";
    w.bgx = "VyFinal.bgx";
    w.bbi = "VyFinal.bbi";
    w.anm = "VyFinal.anm";
    w.exi = "VyFinal.exi";
    w.bid = "VyFinal.bid";
    w.gab = "VyFinal.gab";
    w.gai = "VyFinal.gai";

    const std::string lightsOn = "with the lights on";
    const std::string lightsOut = "with all lights out";
    using namespace finalpuzzle;
    Stage allOut{lightsOut, {lightsOn}, changesOf(slabOpens), {}, true};
    for (int k = 1; k <= SwitchCount; ++k) {
        allOut.changes.push_back({hallX(k), hallY(k), SwitchTileX, SwitchTileY, SwitchDark});  // a switch turned off
        w.otherChanges.push_back({hallX(k), hallY(k), SwitchTileX, SwitchTileY, SwitchLit});   // and lit again
    }
    w.stages = {Stage{lightsOn, {}, {}, {}, true}, allOut};

    // Every switch but the centre one is pressed by stepping onto the switch cell of its hall.
    for (const SwitchTrigger& trigger : switchTriggers) {
        w.triggers.push_back({"a switch", Reach::WalkAgainst, {trigger.roomX, trigger.roomY, SwitchCell}, lightsOn});
    }
    const Place stairs{StairsRoomX, StairsRoomY, StairsCell};
    w.triggers.push_back({"the stairs to the boss world", Reach::StandOn, stairs, lightsOut});
    w.sealed = {{"the stairs before the lights are out", stairs, lightsOn}};
    w.exits = {
        WorldExit{"the stairs", "VyBoss.bgx", "VyBoss.bbi", {}, {"VyBoss.anm", "VyBoss.exi", "VyBoss.bid"}},
    };
    return w;
}

}  // namespace vy::validator
