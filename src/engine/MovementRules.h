#pragma once
// A world's own rules for walking, one row per world that has any: the rooms where the hero slides
// on until something stops him, and the cells from which a step one way always succeeds (no wall
// and no message point stops it).
#include <span>
#include <string_view>

#include "engine/Direction.h"

namespace vy {

struct RoomAt {
    int x, y;
};

struct MovementRules {
    std::string_view world;  // the upper-case WorldName
    std::span<const RoomAt> slideRooms;
    Direction freeStep;  // the direction of the steps that always succeed
    std::span<const RoomAt> freeStepRooms;
    std::span<const int> freeStepCells;  // in any of those rooms
};

}  // namespace vy
