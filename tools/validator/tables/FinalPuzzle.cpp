// The final puzzle: nine switches in the halls with odd coordinates; the stairs in the centre hall
// open when all nine are out.
#include "ShippedWorlds.h"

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
    Stage allOut{lightsOut, {lightsOn}, {{3, 3, 6, 7, "1", "NO"}}, {}, true};
    for (int k = 1; k <= 9; ++k) {
        const int x = 2 * ((k - 1) % 3) + 1, y = 2 * ((k - 1) / 3) + 1;
        allOut.changes.push_back({x, y, 6, 4, "7", ""});  // a switch turned off
        w.otherChanges.push_back({x, y, 6, 4, "4", ""});  // and lit again
    }
    w.stages = {Stage{lightsOn, {}, {}, {}, true}, allOut};

    // Every switch but the centre one is pressed by stepping onto cell 39 of its hall.
    struct Hall {
        int x, y;
    };
    for (Hall hall : {Hall{1, 1}, Hall{3, 1}, Hall{5, 1}, Hall{1, 3}, Hall{5, 3}, Hall{1, 5}, Hall{3, 5}, Hall{5, 5}}) {
        w.triggers.push_back({"a switch", Reach::WalkAgainst, {hall.x, hall.y, 39}, lightsOn});
    }
    w.triggers.push_back({"the stairs to the boss world", Reach::StandOn, {3, 3, 61}, lightsOut});
    w.sealed = {{"the stairs before the lights are out", {3, 3, 61}, lightsOn}};
    w.exits = {
        WorldExit{"the stairs", "VyBoss.bgx", "VyBoss.bbi", {}, {"VyBoss.anm", "VyBoss.exi", "VyBoss.bid"}},
    };
    return w;
}

}  // namespace vy::validator
