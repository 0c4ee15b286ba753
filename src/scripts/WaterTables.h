#pragma once
// The World of Water's tile changes, warp, exit and crystals, read by its script and by the
// validator's table for the world, so that each is written once.
#include <array>
#include <cstddef>

#include "scripts/TileChange.h"
#include "state/StoryFlags.h"

namespace vy::water {

// clang-format off
//                                         room    tile    code  wall
inline constexpr TileChange blackKeyTaken        {1, 2,   5, 4,   "C"};    // the pedestal stands empty
inline constexpr TileChange doorOpened           {4, 5,   11, 6,  "2",  WallChange::Floor};  // the black door of room (4, 5)
inline constexpr TileChange firstObjectTaken     {5, 5,   6, 2,   "5",  WallChange::Floor};  // shallows where it lay
inline constexpr TileChange secondObjectTaken    {3, 2,   9, 7,   "5",  WallChange::Floor};
inline constexpr TileChange crystalTaken         {1, 1,   6, 7,   "6",  WallChange::Floor};  // the empty dais
inline constexpr TileChange magicWaterShown      {4, 2,   1, 7,   "D"};    // the spring shines gold
inline constexpr TileChange magicWaterTaken      {4, 2,   1, 7,   "3"};    // plain water again
inline constexpr TileChange hiddenPassage        {5, 5,   9, 7,   "",   WallChange::Floor};  // looks like rock; the Lens shows it
inline constexpr TileChange secondCrystalTaken   {3, 3,   6, 6,   "6",  WallChange::Floor};
// clang-format on

// A river bed that a strange object fills: one change per tile, tile columns outer, rows inner.
template <std::size_t Count>
constexpr std::array<TileChange, Count> riverBed(int xRoom, int yRoom, int fromX, int toX, int fromY, int toY) {
    std::array<TileChange, Count> changes{};
    std::size_t k = 0;
    for (int x = fromX; x <= toX; ++x) {
        for (int y = fromY; y <= toY; ++y) changes.at(k++) = TileChange{xRoom, yRoom, x, y, "5", WallChange::Floor};
    }
    return changes;
}

// The first river, in room (3, 5): its bed, then its mouth on the west edge, which opens the way
// into the north of room (2, 5).
inline constexpr std::array<TileChange, 36> firstRiver = [] {
    std::array<TileChange, 36> changes = riverBed<36>(3, 5, 2, 8, 2, 6);
    changes.back() = TileChange{3, 5, 1, 3, "5", WallChange::Floor};
    return changes;
}();

// The second river, in room (3, 1), runs north to south; filled, it can be crossed to the west.
inline constexpr std::array<TileChange, 27> secondRiver = riverBed<27>(3, 1, 5, 7, 2, 10);

// The places the story watches: the pedestal of the black key, the black door, the two strange
// objects, the two jetties the hero stands on to throw them in, and the spring of the Magic Water.
inline constexpr Place blackKey{1, 2, 38};
inline constexpr Place blackDoor{4, 5, 66};
inline constexpr Place firstObject{5, 5, 17};
inline constexpr Place firstJetty{3, 5, 72};
inline constexpr Place secondObject{3, 2, 75};
inline constexpr Place secondJetty{3, 1, 74};
inline constexpr Place magicSpring{4, 2, 67};

// The warp: walking onto cell 61 of one room puts the hero on cell 61 of the other.
struct Warp {
    Place from, to;
};
inline constexpr Warp warpOut{{3, 4, 61}, {5, 1, 61}};
inline constexpr Warp warpBack{{5, 1, 61}, {3, 4, 61}};

// The exit, and where it puts the hero on the overworld.
struct Exit {
    Place gate;
    Place arrival;
    const char* music;
};
inline constexpr Exit exitGate{{1, 5, 101}, {10, 3, 18}, "dq2world2.mid"};

// A crystal: walked against, it leaves its dais empty and goes into the inventory.
struct Crystal {
    Place place;
    TileChange taken;
    const char* item;
    int hasFlag2;   // Flags2 position: the hero has it
    int takenFlag;  // Flags position set with it, or 0
    const char* message;
};
inline constexpr Crystal waterCrystal{.place = {1, 1, 72},
                                      .taken = crystalTaken,
                                      .item = "WATER CRYSTAL",
                                      .hasFlag2 = story::flags2::WaterCrystal,
                                      .takenFlag = story::water::CrystalTaken,
                                      .message = "You got the Water Crystal! GOOD JOB!"};
inline constexpr Crystal secondWaterCrystal{.place = {3, 3, 61},
                                            .taken = secondCrystalTaken,
                                            .item = "2ND WATER CRYSTAL",
                                            .hasFlag2 = story::water::SecondCrystal,
                                            .takenFlag = 0,
                                            .message = "You got the Second Water Crystal! GOOD JOB!"};

}  // namespace vy::water
