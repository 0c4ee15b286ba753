#pragma once
// The World of Fire as data, for its script and for the validator: the four curtains of fire and
// the levers that put them out, the four gates of the hall of room (3, 2) and their levers, the two
// crystals, the rune of travel and the way out.
#include <array>

#include "scripts/TileChange.h"
#include "state/StoryFlags.h"

namespace vy::fire {

// A curtain of fire and the lever that puts it out for good; the lever may stand in another room.
// The curtain is a run of tiles of one room, from (fromX, fromY) to (toX, toY) along a row or a
// column, each left as a cooled threshold.
struct Curtain {
    Place lever;
    int outFlag;  // Flags
    int xRoom, yRoom, fromX, fromY, toX, toY;
};

// clang-format off
inline constexpr std::array curtains{
    //      lever         put out                          room  tiles
    Curtain{{1, 3, 28},   story::fire::FirstCurtainOut,    1, 3, 6, 5, 6, 7},  // the spine of room (1, 3)
    Curtain{{1, 1, 17},   story::fire::SecondCurtainOut,   2, 4, 6, 2, 6, 2},  // the south passage
    Curtain{{4, 2, 86},   story::fire::ThirdCurtainOut,    4, 1, 4, 4, 4, 4},  // before the lever of gate 3
    Curtain{{5, 2, 85},   story::fire::FourthCurtainOut,   5, 2, 5, 1, 7, 1},  // before the shrine
};
// clang-format on

inline constexpr const char* cooled = "7";

// Calls f with the change that puts out each tile of a curtain, in order.
template <typename F>
constexpr void forEachCurtainTile(const Curtain& c, F f) {
    for (int y = c.fromY; y <= c.toY; ++y) {
        for (int x = c.fromX; x <= c.toX; ++x) f(TileChange{c.xRoom, c.yRoom, x, y, cooled, WallChange::Floor});
    }
}

// The gates of the hall: two tiles high, on both sides of its west and east borders. Gate 1 is the
// upper west one, 2 the lower west, 3 the upper east, 4 the lower east.
inline constexpr int gateCount = 4;
// clang-format off
inline constexpr std::array<std::array<std::array<int, 4>, 4>, gateCount> gateTiles{{
    //   room and tile        ...
    {{{3, 2, 1, 2},  {3, 2, 1, 3},  {2, 2, 11, 2}, {2, 2, 11, 3}}},
    {{{3, 2, 1, 7},  {3, 2, 1, 8},  {2, 2, 11, 7}, {2, 2, 11, 8}}},
    {{{3, 2, 11, 2}, {3, 2, 11, 3}, {4, 2, 1, 2},  {4, 2, 1, 3}}},
    {{{3, 2, 11, 7}, {3, 2, 11, 8}, {4, 2, 1, 7},  {4, 2, 1, 8}}},
}};
// clang-format on
inline constexpr const char* gateShut = "E";
inline constexpr const char* gateOpen = cooled;

// What a lever of the gates does to the tables: every gate shut, tile by tile in the order of the
// table, then the four tiles of the given gate opened (1 to 4; any other number opens none).
template <typename F>
constexpr void forEachGateChange(int gate, F f) {
    for (const auto& tiles : gateTiles) {
        for (const auto& [xRoom, yRoom, xTile, yTile] : tiles)
            f(TileChange{xRoom, yRoom, xTile, yTile, gateShut, WallChange::Wall});
    }
    if (gate < 1 || gate > gateCount) return;
    for (const auto& [xRoom, yRoom, xTile, yTile] : gateTiles.at(static_cast<std::size_t>(gate - 1)))
        f(TileChange{xRoom, yRoom, xTile, yTile, gateOpen, WallChange::Floor});
}

// A lever of the gates: it shuts every gate and opens its own.
struct GateLever {
    Place lever;
    int gate;  // 1 to 4
};

// clang-format off
inline constexpr std::array gateLevers{
    GateLever{{1, 3, 94}, 2},  // below the curtain of room (1, 3)
    GateLever{{2, 3, 32}, 1},  // the lever hall
    GateLever{{4, 1, 61}, 3},  // behind the curtain of room (4, 1)
    GateLever{{2, 3, 72}, 4},  // the lever hall
};
// clang-format on

// The Fire Crystal in its shrine, room (5, 1), and the Second Fire Crystal in room (4, 3), behind
// the rock of room (5, 2) that opens once the Lens of Truth has been handed over.
inline constexpr Place crystal{5, 1, 50};
inline constexpr TileChange crystalTaken{5, 1, 6, 5, "G", WallChange::Floor};
inline constexpr Place secondCrystal{4, 3, 60};
inline constexpr TileChange secondCrystalTaken{4, 3, 5, 6, "G", WallChange::Floor};
inline constexpr TileChange hiddenPassageOpen{5, 2, 5, 9, cooled, WallChange::Floor};

// The rune of room (3, 1): standing on it sends the hero to room (3, 5), with no way back of its own.
inline constexpr Place rune{3, 1, 81};
inline constexpr Place runeLanding{3, 5, 53};

// The cool ring of room (1, 5): home to the door inside the volcano, overworld room (8, 2).
inline constexpr Place ring{1, 5, 61};
inline constexpr Place ringArrival{8, 2, 40};

}  // namespace vy::fire
