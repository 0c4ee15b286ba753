// The boss world: the red beast's lair in room (1, 1), the sorcerer's hall in room (2, 1). It keeps
// the final puzzle's message tables.
#include "ShippedWorlds.h"
#include "scripts/BossTables.h"

namespace vy::validator {

WorldCheck bossWorldTables() {
    WorldCheck w;
    w.name = "VyBoss";
    w.bgx = "VyBoss.bgx";
    w.bbi = "VyBoss.bbi";
    w.anm = "VyBoss.anm";
    w.exi = "VyBoss.exi";
    w.bid = "VyBoss.bid";
    w.tables = MessageTables::KeptFromPrevious;

    const std::string arrival = "on arrival";
    const std::string slain = "with the beast slain";
    const std::string avoiding = "keeping off the beast's cell";
    w.stages = {
        Stage{arrival, {}, {}, {}, true},
        Stage{slain, {arrival}, {boss::beastStruck, boss::beastRemains}, {}, true},
        // Not a change the script makes: a hero who never steps onto cell 94 must not get past.
        Stage{avoiding, {}, {{1, 1, 6, 9, "", WallChange::Wall}}, {}, true},
    };
    // clang-format off
    w.triggers = {
        Trigger{"the beast's music",        Reach::EnterRoom, boss::lair,          arrival},
        Trigger{"the red beast",            Reach::StandOn,   boss::beast,         arrival},
        Trigger{"the final confrontation",  Reach::EnterRoom, boss::sorcerersHall, slain},
    };
    // clang-format on
    w.sealed = {{"the sorcerer's hall, past the beast", {2, 1, 0}, avoiding}};
    // The rescue: Zuza, Vuveda and the hole she leaves.
    w.otherChanges = changesOf(boss::vuvedaBreaksThrough);
    w.otherChanges.push_back(boss::zuzaArrives);
    w.pictures = {"Vy_Tarq.bmp",   "Vy_Evil.bmp",     "Vy_Dragon.bmp", "Vy_Zuza.bmp",
                  "Vy_Vuveda.bmp", "Vy_Metabble.bmp", "Vy_Ex.bmp",     "Vy_ex.bmp"};
    w.music = {boss::lairMusic, boss::rescueMusic, "TEV.wav"};  // TEV.wav: cut-scene 11
    return w;
}

}  // namespace vy::validator
