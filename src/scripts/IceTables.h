#pragma once
// The World of Ice as data, for its script and for the validator: the two hot objects and the ice
// cubes they melt, the doorway, the switch and the crystals with the tiles each one changes, and the
// six one-way teleporters.
#include <array>

#include "scripts/TileChange.h"
#include "state/StoryFlags.h"

namespace vy::ice {

// A hot object on the ground: walked against, it is picked up.
struct HotObject {
    Place spot;
    int takenFlag;  // Flags
    int carryFlag;  // Flags2
    const char* item;
    TileChange pickedUp;
};

// clang-format off
inline constexpr std::array hotObjects{
    //        where        taken                            carried                            item             the ground it leaves
    HotObject{{4, 3, 82},  story::ice::HotObjectATaken,     story::ice::CarriesHotObjectA,     "Hot Object A",  {4, 3, 5, 8, "2"}},    // stays a wall until the next drawing
    HotObject{{2, 3, 57},  story::ice::HotObjectBTaken,     story::ice::CarriesHotObjectB,     "Hot Object B",  {2, 3, 2, 6, "2", WallChange::Floor}},
};
// clang-format on

// Where Hot Object A lay, from the drawing after it was taken on: floor.
inline constexpr TileChange hotObjectAGone{4, 3, 5, 8, "2", WallChange::Floor};

// An ice cube in the way: walked against while carrying its own hot object, it melts.
struct IceCube {
    Place spot;
    int carryFlag;   // Flags2: the hot object that melts it
    int meltedFlag;  // Flags
    TileChange melted;
};

// clang-format off
inline constexpr std::array iceCubes{
    //      where        melted by                          melted                           floor
    IceCube{{4, 5, 7},   story::ice::CarriesHotObjectA,     story::ice::FirstCubeMelted,     {4, 5, 7, 1, "2", WallChange::Floor}},  // the way north to room (4, 4)
    IceCube{{5, 2, 15},  story::ice::CarriesHotObjectB,     story::ice::SecondCubeMelted,    {5, 2, 4, 2, "2", WallChange::Floor}},  // the way north to the shrine
};
// clang-format on

// The doorway between rooms (5, 3) and (5, 4), opened by walking against it from the north.
inline constexpr Place doorway{5, 3, 116};
inline constexpr std::array doorwayOpen{TileChange{5, 4, 6, 1, "2", WallChange::Floor},
                                        TileChange{5, 3, 6, 11, "2", WallChange::Floor}};

// The switch of room (5, 2): it opens the gate at the foot of room (4, 2) and stays down.
inline constexpr Place iceSwitch{5, 2, 97};
inline constexpr std::array switchUsed{TileChange{4, 2, 7, 11, "2", WallChange::Floor}, TileChange{5, 2, 9, 9, "9"}};

// Standing on the snowflake of room (4, 3) raises the Ice Crystal in the shrine of room (5, 1).
inline constexpr Place revealSpot{4, 3, 40};
inline constexpr Place crystal{5, 1, 51};
inline constexpr TileChange crystalShown{5, 1, 7, 5, "I", WallChange::Wall};
inline constexpr TileChange crystalTaken{5, 1, 7, 5, "D", WallChange::Floor};

// The Second Ice Crystal behind the wall of room (3, 4) that only the Lens of Truth shows: the wall
// keeps its picture and lets the hero through.
inline constexpr Place secondCrystal{3, 3, 61};
inline constexpr TileChange secondCrystalTaken{3, 3, 6, 6, "D", WallChange::Floor};
inline constexpr TileChange hiddenPassageOpen{3, 4, 9, 1, "", WallChange::Floor};

// A rune that sends the hero away when he steps onto it. After a jump the cell he last tried is still
// the rune he left, which no rune of the room he lands in watches, so nothing sends him on before he
// steps again.
struct Teleporter {
    Place from;
    Place to;
};

// clang-format off
inline constexpr std::array teleporters{
    //         rune          lands on
    Teleporter{{4, 3, 84},   {1, 1, 13}},   // from the snowflake hall to the frozen lake
    Teleporter{{2, 4, 17},   {1, 5, 105}},  // the cave of the crack and the grotto
    Teleporter{{1, 3, 101},  {1, 5, 105}},
    Teleporter{{2, 5, 105},  {1, 4, 17}},   // the clearing near the start and the west
    Teleporter{{1, 4, 17},   {2, 5, 105}},
    Teleporter{{1, 5, 105},  {2, 4, 17}},
};
// clang-format on

// The two ways out: the crack in room (2, 4) to room (3, 3) of the overworld, and the ring of light
// home to the door of room (9, 1).
inline constexpr Place crack{2, 4, 99};
inline constexpr Place crackArrival{3, 3, 52};
inline constexpr Place ring{5, 5, 61};
inline constexpr Place ringArrival{9, 1, 28};

}  // namespace vy::ice
