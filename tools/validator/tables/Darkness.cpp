// The starting world: the first room's rune circle, the far cave and its portal to the overworld.
#include "ShippedWorlds.h"
#include "scripts/DarknessTables.h"

namespace vy::validator {

WorldCheck darknessTables() {
    WorldCheck w;
    w.name = "Darkness";
    w.bgx = "Darkness.bgx";
    w.bbi = "Darkness.bbi";
    w.anm = "NoANM.anm";
    w.exi = "Darkness.Exi";
    w.bid = "Darkness.bid";
    w.gab = "Darkness.gab";
    w.gai = "Darkness.gai";

    const std::string firstRoom = "in the first room";
    const std::string farCave = "after the rune circle";
    // clang-format off
    w.stages = {
        //     stage      after  changes  arrivals        from the start
        Stage{firstRoom,  {},    {},      {},             true},
        Stage{farCave,    {},    {},      {darkness::farCave},  false},
    };
    w.triggers = {
        //       what                                   reach                place         stage
        Trigger{"the first room flashes",                Reach::EnterRoom,   darkness::firstRoom,   firstRoom},
        Trigger{"the rune circle leads to the far cave", Reach::StandOn,     darkness::runeCircle,  firstRoom},
        Trigger{"the portal leads to the overworld",     Reach::StandOn,     darkness::portal,      farCave},
    };
    // clang-format on
    // The first room is closed: only its rune circle leads on. After it the hero has the rest of the
    // cave to explore, and no way back into the first room.
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 4; ++x) {
            if (!(x == 1 && y == 1)) w.sealed.push_back({"a room beyond the first", {x, y, 0}, firstRoom});
        }
    }
    w.sealed.push_back({"the first room", {1, 1, 0}, farCave});
    w.exits = {
        WorldExit{"the portal",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  darkness::overworldArrival,
                  {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "vyOverWorld.gab", "vyOverWorld.gai"}},
    };
    w.music = {darkness::overworldMusic};
    return w;
}

}  // namespace vy::validator
