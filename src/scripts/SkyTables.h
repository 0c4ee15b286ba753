#pragma once
// The World of the Sky as data, for its script and for the validator: where the two Sacred Flames
// lie and where they are set, what the story opens, and the two ways the switches leave the clouds.
#include <array>

#include "scripts/TileChange.h"
#include "state/StoryFlags.h"

namespace vy::sky {

// A Sacred Flame on its pedestal: walked against, it is taken and the pedestal becomes floor.
struct Flame {
    Place place;
    int takenFlag;  // Flags
    int carryFlag;  // Flags2
    const char* item;
    TileChange taken;
};

// clang-format off
inline constexpr std::array flames{
    //    place         taken                           carried                            item              pedestal left bare
    Flame{{5, 5, 72},   story::sky::FlameOneTaken,      story::sky::CarriesFlameOne,       "Sacred Flame 1", {5, 5, 6, 7, "E", WallChange::Floor}},
    Flame{{3, 1, 75},   story::sky::FlameTwoTaken,      story::sky::CarriesFlameTwo,       "Sacred Flame 2", {3, 1, 9, 7, "E", WallChange::Floor}},
};
// clang-format on

// A socket of the temple in room (1, 2), on either side of its gate: walked against with its own flame,
// it burns. It stays a wall.
struct Socket {
    Place place;
    int setFlag;    // Flags
    int carryFlag;  // Flags2: the flame that fits
    TileChange lit;
};

// clang-format off
inline constexpr std::array sockets{
    //     place        set                          carried                        lit
    Socket{{1, 2, 70},  story::sky::FlameOneSet,     story::sky::CarriesFlameOne,   {1, 2, 4, 7, "C"}},
    Socket{{1, 2, 74},  story::sky::FlameTwoSet,     story::sky::CarriesFlameTwo,   {1, 2, 8, 7, "C"}},
};
// clang-format on

// Both flames burning: the temple gate below them is open, and the way south to the Sky Crystal.
inline constexpr TileChange templeGateOpen{1, 2, 6, 8, "A", WallChange::Floor};

// The crystals on their pedestals, bare once taken; the hidden way (the picture of open sky, only
// passable) that the Lens of Truth shows, from the Sky Crystal's room to the second one.
inline constexpr Place crystal{1, 5, 72};
inline constexpr Place secondCrystal{2, 5, 83};
inline constexpr TileChange crystalTaken{1, 5, 6, 7, "A", WallChange::Floor};
inline constexpr TileChange hiddenWayOpen{1, 5, 8, 4, "", WallChange::Floor};
inline constexpr TileChange secondCrystalTaken{2, 5, 6, 8, "A", WallChange::Floor};

// The switches' choice, kept in SkyWarpState for the whole run: state 2 (the switch of room (4, 5))
// lays the gold bridge across the border of rooms (3, 3) and (3, 2) and closes the cloud arch of room
// (2, 2); state 3 (the switch of room (4, 1)) closes the bridge with storm clouds and opens the arch.
// Any other state leaves both as the world's files give them.
inline constexpr int BridgeState = 2;
inline constexpr int ArchState = 3;

// clang-format off
inline constexpr std::array<TileChange, 5> bridgeOpen{{
    {3, 3, 5, 1,  "4", WallChange::Floor},   // the bridge's west half, south of the border
    {3, 2, 5, 11, "4", WallChange::Floor},   // and north of it
    {3, 3, 6, 1,  "2", WallChange::Floor},   // its east half
    {3, 2, 6, 11, "2", WallChange::Floor},
    {2, 2, 5, 6,  "F", WallChange::Wall},  // storm cloud in the arch
}};
inline constexpr std::array<TileChange, 5> archOpen{{
    {3, 3, 5, 1,  "F", WallChange::Wall},  // storm clouds over the bridge
    {3, 2, 5, 11, "F", WallChange::Wall},
    {3, 3, 6, 1,  "F", WallChange::Wall},
    {3, 2, 6, 11, "F", WallChange::Wall},
    {2, 2, 5, 6,  "B", WallChange::Floor},   // the arch clears
}};
// clang-format on

// The switches: walked against, each chooses its state (the tiles follow at the next key).
struct Switch {
    Place place;
    int state;
};
inline constexpr std::array switches{
    Switch{{4, 5, 72}, BridgeState},
    Switch{{4, 1, 29}, ArchState},
};

// The ways down: the vine onto the sprout of overworld room (7, 6), and the hole in the clouds of
// the north, a fall into overworld room (5, 6).
inline constexpr Place vineDown{3, 5, 94};
inline constexpr Place vineArrival{7, 6, 61};
inline constexpr Place holeInTheClouds{4, 1, 3};
inline constexpr Place fallArrival{5, 6, 23};

}  // namespace vy::sky
