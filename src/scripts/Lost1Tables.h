#pragma once
// The first lost level's story as data, for its script and for the validator: the floor switches
// and the walls they open, the paired teleport cells, the door, the combination lock, the straight
// run's reward, the eight marks of the trail and the Lost Crystal.
#include <array>
#include <span>

#include "scripts/TileChange.h"

namespace vy::lost1 {

// A run of tiles opened: each becomes the opened wall "M" and passable.
template <int Count>
constexpr std::array<TileChange, Count> openColumn(int xRoom, int yRoom, int xTile, int fromY) {
    std::array<TileChange, Count> tiles{};
    for (int k = 0; k < Count; ++k)
        tiles[static_cast<std::size_t>(k)] = {xRoom, yRoom, xTile, fromY + k, "M", WallChange::Floor};
    return tiles;
}
template <int Count>
constexpr std::array<TileChange, Count> openRow(int xRoom, int yRoom, int fromX, int yTile) {
    std::array<TileChange, Count> tiles{};
    for (int k = 0; k < Count; ++k)
        tiles[static_cast<std::size_t>(k)] = {xRoom, yRoom, fromX + k, yTile, "M", WallChange::Floor};
    return tiles;
}

// What a switch opens.
inline constexpr auto northWestGate = openRow<3>(2, 3, 8, 7);       // room (2, 3): the way south to the door
inline constexpr auto eastGate = openRow<3>(6, 2, 5, 2);            // room (6, 2): the way down the east rooms
inline constexpr auto firstHallGate = openColumn<3>(3, 5, 9, 5);    // room (3, 5)
inline constexpr auto hubGateB = openColumn<3>(4, 5, 4, 5);         // the hub's second gate
inline constexpr auto hubGateC = openColumn<3>(4, 5, 7, 5);         // the hub's third gate
inline constexpr auto hubGateE = openColumn<3>(4, 5, 11, 5);        // the hub's east end ...
inline constexpr auto lastHallGateA = openColumn<3>(5, 5, 1, 5);    // ... and the last hall's west end
inline constexpr auto lockRoomUpper = openRow<6>(4, 2, 3, 7);       // room (4, 2): the upper of its two gates
inline constexpr auto firstHallEnd = openColumn<3>(3, 5, 11, 5);    // room (3, 5): its east end
inline constexpr auto hubGateA = openColumn<3>(4, 5, 2, 5);         // the hub's first gate
inline constexpr auto lastHallGateC = openColumn<3>(5, 5, 9, 5);    // room (5, 5)
inline constexpr auto lastHallGateB = openColumn<3>(5, 5, 4, 5);    // room (5, 5)
inline constexpr auto hubGateD = openColumn<3>(4, 5, 9, 5);         // the hub's fourth gate, opened by the third mark
inline constexpr auto lockRoomLower = openRow<6>(4, 2, 3, 8);       // room (4, 2): the gate the lock opens
inline constexpr auto runRewardWay = openColumn<2>(6, 4, 8, 8);     // room (6, 4): the way up from room (6, 5)
inline constexpr auto crystalHallGate = openColumn<2>(6, 6, 1, 6);  // room (6, 6): its west wall

// Switches and teleport cells, in the order the script tests them (two blocks, with the door, the
// lock's waking and the lock between them). A teleport cell sends the hero to its partner; a
// switch opens its tiles, redraws when they are in its own room, and plays cut-scene 7.
enum class RuleKind { Teleport, Switch };
struct MazeRule {
    RuleKind kind;
    int x, y, target;  // in room (x, y), the hero walked against or onto cell target
    int toX, toY, toCell;
    std::span<const TileChange> opens;
    std::span<const TileChange> opensToo;
    bool redraw;
};

constexpr MazeRule teleport(int x, int y, int target, int toX, int toY, int toCell) {
    return {RuleKind::Teleport, x, y, target, toX, toY, toCell, {}, {}, false};
}
constexpr MazeRule wallSwitch(int x, int y, int target, std::span<const TileChange> opens, bool redraw = true,
                              std::span<const TileChange> opensToo = {}) {
    return {RuleKind::Switch, x, y, target, 0, 0, 0, opens, opensToo, redraw};
}

// clang-format off
inline constexpr std::array firstMazeRules{
    //         room   cell   sends to / opens
    wallSwitch(4, 1,  21,    northWestGate, false),     // opens a room away: nothing to redraw
    wallSwitch(5, 1,  13,    eastGate, false),
    teleport(  1, 2,  102,   3, 5, 21),
    teleport(  3, 5,  21,    1, 2, 102),
    wallSwitch(3, 5,  31,    firstHallGate),
    teleport(  4, 1,  65,    4, 5, 19),
    teleport(  4, 5,  19,    4, 1, 65),
    wallSwitch(4, 5,  32,    hubGateB),
    teleport(  6, 3,  31,    4, 5, 15),
    teleport(  4, 5,  15,    6, 3, 31),
    wallSwitch(4, 5,  24,    hubGateC),
    teleport(  5, 4,  51,    4, 5, 107),
    teleport(  4, 5,  107,   5, 4, 51),
    wallSwitch(4, 5,  98,    hubGateE, true, lastHallGateA),
    wallSwitch(4, 4,  19,    lockRoomUpper),            // a room away, yet redrawn
    wallSwitch(3, 5,  97,    firstHallEnd),
};

inline constexpr std::array secondMazeRules{
    teleport(  6, 1,  17,    4, 5, 103),
    teleport(  4, 5,  103,   6, 1, 17),
    wallSwitch(4, 5,  90,    hubGateA),
    teleport(  1, 6,  51,    5, 5, 101),
    teleport(  5, 5,  101,   1, 6, 51),
    wallSwitch(5, 5,  13,    lastHallGateC),
    teleport(  6, 5,  51,    5, 5, 21),
    teleport(  5, 5,  21,    6, 5, 51),
    wallSwitch(5, 5,  31,    lastHallGateB),
};
// clang-format on

// The door of room (1, 5): walking onto cell 83 opens it, onto cell 50 shuts it again.
inline constexpr int DoorRoomX = 1, DoorRoomY = 5;
inline constexpr int DoorOpenCell = 83;
inline constexpr int DoorShutCell = 50;
inline constexpr TileChange doorOpens{1, 5, 7, 4, "D", WallChange::Floor};
inline constexpr TileChange doorShuts{1, 5, 7, 4, "M", WallChange::Wall};

// The combination lock of room (4, 2): its three stones in order, and the stones that start it
// over. Visiting room (5, 4) wakes it.
inline constexpr int LockRoomX = 4, LockRoomY = 2;
inline constexpr int LockWakeRoomX = 5, LockWakeRoomY = 4;
inline constexpr int LockFirst = 39, LockSecond = 19, LockThird = 13;
inline constexpr std::array lockResetCells{14, 16, 17, 20, 35, 36, 38, 41, 42};

// The straight run east: armed in room (3, 5), rewarded on reaching room (6, 5).
inline constexpr int RunStartX = 3, RunStartY = 5;
inline constexpr int RunEndX = 6, RunEndY = 5;

// The switch of room (6, 6) that opens its west wall.
inline constexpr int CrystalHallX = 6, CrystalHallY = 6, CrystalHallSwitch = 82;

// The trail: eight marks, each lit by standing on it after the one before; it lights the tiles
// around it ("N", their wall codes kept) and, for some, opens a way on.
struct TrailMark {
    int x, y, cell;
    std::span<const TileChange> lights;
    std::span<const TileChange> opens;  // then a redraw if asked, and cut-scene 6
    bool redrawAfterOpening;
};

// clang-format off
inline constexpr std::array markLights1{TileChange{6, 4, 2, 5, "N"}};
inline constexpr std::array markLights2{TileChange{6, 4, 5, 4, "N"}, TileChange{6, 4, 7, 6, "N"}};
inline constexpr std::array markLights3{TileChange{6, 4, 10, 5, "N"}, TileChange{6, 4, 9, 4, "N"},
                                 TileChange{6, 4, 11, 6, "N"}};
inline constexpr std::array markLights4{TileChange{1, 3, 1, 4, "N"}, TileChange{1, 3, 3, 4, "N"},
                                 TileChange{1, 3, 3, 6, "N"}, TileChange{1, 3, 1, 6, "N"}};
inline constexpr std::array markLights5{TileChange{1, 3, 6, 3, "N"}, TileChange{1, 3, 5, 2, "N"},
                                 TileChange{1, 3, 7, 2, "N"}, TileChange{1, 3, 7, 4, "N"},
                                 TileChange{1, 3, 5, 4, "N"}};
inline constexpr std::array markLights6{TileChange{1, 3, 9, 4, "N"},  TileChange{1, 3, 10, 4, "N"},
                                 TileChange{1, 3, 11, 4, "N"}, TileChange{1, 3, 9, 6, "N"},
                                 TileChange{1, 3, 10, 6, "N"}, TileChange{1, 3, 11, 6, "N"}};
inline constexpr std::array markLights7{TileChange{2, 6, 8, 6, "N"}, TileChange{2, 6, 7, 5, "N"},
                                 TileChange{2, 6, 7, 6, "N"}, TileChange{2, 6, 7, 7, "N"},
                                 TileChange{2, 6, 9, 5, "N"}, TileChange{2, 6, 9, 6, "N"},
                                 TileChange{2, 6, 9, 7, "N"}};
inline constexpr std::array markLights8{TileChange{3, 6, 8, 5, "N"},  TileChange{3, 6, 9, 5, "N"},
                                 TileChange{3, 6, 10, 5, "N"}, TileChange{3, 6, 8, 6, "N"},
                                 TileChange{3, 6, 10, 6, "N"}, TileChange{3, 6, 8, 7, "N"},
                                 TileChange{3, 6, 9, 7, "N"},  TileChange{3, 6, 10, 7, "N"}};
// The eighth mark breaks the seal in the middle of room (5, 6).
inline constexpr std::array sealBroken{TileChange{5, 6, 6, 6, "5", WallChange::Floor}};

inline constexpr std::array trail{
    //        room   cell  lights        opens      redrawn
    TrailMark{6, 4,  46,   markLights1,  {},        false},
    TrailMark{6, 4,  50,   markLights2,  {},        false},
    TrailMark{6, 4,  54,   markLights3,  hubGateD,  true},
    TrailMark{1, 3,  46,   markLights4,  {},        false},
    TrailMark{1, 3,  28,   markLights5,  {},        false},
    TrailMark{1, 3,  54,   markLights6,  {},        false},
    TrailMark{2, 6,  63,   markLights7,  {},        false},
    TrailMark{3, 6,  64,   markLights8,  sealBroken, false},
};
// clang-format on

// The Lost Crystal in the middle of room (4, 6); walking against it takes it.
inline constexpr int CrystalRoomX = 4, CrystalRoomY = 6, CrystalCell = 61;
inline constexpr TileChange crystalTaken{4, 6, 6, 6, "L", WallChange::Floor};

// Where the crystal's way out puts the hero: cell 6 of overworld room (6, 6).
inline constexpr int BackCell = 6, BackX = 6, BackY = 6;
inline constexpr const char* BackMusic = "Divazudorev.mid";

}  // namespace vy::lost1
