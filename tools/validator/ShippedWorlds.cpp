#include "ShippedWorlds.h"

namespace vy::validator {

std::vector<WorldCheck> shippedWorlds() {
    std::vector<WorldCheck> worlds = {
        darknessTables(), finalPuzzleTables(), bossWorldTables(), overworldTables(),
        waterTables(),    skyTables(),         deadTables(),
    };
    for (WorldCheck& standIn : standInWorldTables()) worlds.push_back(std::move(standIn));
    return worlds;
}

}  // namespace vy::validator
