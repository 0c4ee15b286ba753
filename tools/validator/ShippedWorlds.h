#pragma once
// The tables of the worlds the game ships, one function per world (tables/); a new world adds its
// function here and in ShippedWorlds.cpp.
#include <vector>

#include "WorldCheck.h"

namespace vy::validator {

WorldCheck darknessTables();
WorldCheck finalPuzzleTables();
WorldCheck bossWorldTables();
WorldCheck overworldTables();
WorldCheck waterTables();
WorldCheck electricTables();
WorldCheck iceTables();
WorldCheck fireTables();
WorldCheck skyTables();
WorldCheck deadTables();
WorldCheck shadowTables();
WorldCheck stormTables();
WorldCheck lost1Tables();
WorldCheck lost2Tables();

std::vector<WorldCheck> shippedWorlds();
// What the program's code outside the world scripts names (tables/Program.cpp).
std::vector<ProgramFiles> programFiles();

}  // namespace vy::validator
