#pragma once
// The final puzzle as data, for its script and for the validator: nine switches, one in each hall of
// a 3 x 3 grid of halls (the rooms with odd coordinates), and the stairs of the centre hall.
#include <array>

#include "scripts/TileChange.h"

namespace vy::finalpuzzle {

// Every switch sits on tile (6, 4) of its hall, the cell the hero steps onto to press it.
inline constexpr int SwitchTileX = 6;
inline constexpr int SwitchTileY = 4;
inline constexpr int SwitchCell = 39;
inline constexpr int SwitchCount = 9;
inline constexpr const char* SwitchLit = "4";
inline constexpr const char* SwitchDark = "7";

// The hall of switch k (1 to 9): row by row from the top left.
constexpr int hallX(int k) { return 2 * ((k - 1) % 3) + 1; }
constexpr int hallY(int k) { return 2 * ((k - 1) / 3) + 1; }

struct SwitchTrigger {
    int roomX, roomY;
    int switchNumber;
    std::array<int, 5> toggles;  // ToggleFinalSwitch calls, in order
};

// The centre switch 5 has no trigger of its own: it follows its row and column partners.
// clang-format off
inline constexpr std::array switchTriggers{
    //            hall    switch  flips, in this order
    SwitchTrigger{1, 1,   1,      {1, 2, 3, 4, 7}},
    SwitchTrigger{3, 1,   2,      {2, 1, 3, 5, 8}},
    SwitchTrigger{5, 1,   3,      {1, 2, 3, 6, 9}},
    SwitchTrigger{1, 3,   4,      {1, 4, 5, 6, 7}},
    SwitchTrigger{5, 3,   6,      {3, 4, 5, 6, 9}},
    SwitchTrigger{1, 5,   7,      {1, 4, 7, 8, 9}},
    SwitchTrigger{3, 5,   8,      {2, 5, 7, 8, 9}},
    SwitchTrigger{5, 5,   9,      {3, 6, 7, 8, 9}},
};
// clang-format on

// All lights out: the slab below the stairs of the centre hall is floor.
inline constexpr std::array slabOpens{TileChange{3, 3, 6, 7, "1", WallChange::Floor}};

// The stairs in the middle of the centre hall lead to the boss world.
inline constexpr int StairsRoomX = 3;
inline constexpr int StairsRoomY = 3;
inline constexpr int StairsCell = 61;

}  // namespace vy::finalpuzzle
