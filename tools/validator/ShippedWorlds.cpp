/*
 * Calls each world's table function once and returns the results as one list, whose order is the
 * order in which validate reports on the worlds it is handed.
 */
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
        fireTables(),
        skyTables(),
        deadTables(),
        shadowTables(),
        stormTables(),
        lost1Tables(),
        lost2Tables(),
    };
    // clang-format on
    return worlds;
}

}  // namespace vy::validator
