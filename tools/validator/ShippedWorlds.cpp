#include "ShippedWorlds.h"

namespace vy::validator {

std::vector<WorldCheck> shippedWorlds() {
    // clang-format off
    std::vector<WorldCheck> worlds = {
        darknessTables(),
        finalPuzzleTables(),
        bossWorldTables(),
        overworldTables(),
        waterTables(),
        electricTables(),
        iceTables(),
        skyTables(),
        deadTables(),
        shadowTables(),
        stormTables(),
        lost1Tables(),
        lost2Tables(),
    };
    // clang-format on
    for (WorldCheck& standIn : standInWorldTables()) worlds.push_back(std::move(standIn));
    return worlds;
}

}  // namespace vy::validator
