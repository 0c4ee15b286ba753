#include "ShippedWorlds.h"

namespace vy::validator {

std::vector<WorldCheck> shippedWorlds() {
    return {
        darknessTables(),
        finalPuzzleTables(),
        bossWorldTables(),
    };
}

}  // namespace vy::validator
