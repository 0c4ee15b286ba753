#pragma once
// The tables of the worlds the game ships, one function per world (tables/); a new world adds its
// function here and in ShippedWorlds.cpp.
#include <initializer_list>
#include <span>
#include <vector>

#include "WorldCheck.h"

namespace vy::validator {

// The script's tile changes, group after group, as one list to check.
inline std::vector<TileChange> joined(std::initializer_list<std::span<const TileChange>> groups) {
    std::vector<TileChange> all;
    for (std::span<const TileChange> group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

inline std::span<const TileChange> one(const TileChange& c) { return {&c, 1}; }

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
