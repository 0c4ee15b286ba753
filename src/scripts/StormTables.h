#pragma once
// The World of Storms as data, for its script and the validator: the four floor plates and the
// bridges each lets down, the crystals' places, the way the Lens opens and the way back.
#include <array>

#include "scripts/TileChange.h"
#include "state/StoryFlags.h"

namespace vy::storms {

// A floor plate: stepping onto it once lets down its bridge (one or two tiles).
struct Plate {
    Place spot;
    int pressed;  // Flags position
    std::array<TileChange, 2> bridge;
    int bridgeTiles;
};

// clang-format off
inline constexpr std::array Plates{
    //    room and cell  flag                       its bridge
    Plate{{1, 3, 20},    story::storm::FirstPlate,  {{{1, 4, 3, 9,  "4", WallChange::Floor}, {1, 4, 2, 9,  "4", WallChange::Floor}}}, 2},  // down the broken stair
    Plate{{2, 1, 21},    story::storm::SecondPlate, {{{2, 2, 2, 11, "4", WallChange::Floor}, {2, 2, 3, 11, "4", WallChange::Floor}}}, 2},  // off the cliff ledge
    Plate{{3, 3, 31},    story::storm::ThirdPlate,  {{{3, 2, 9, 9,  "4", WallChange::Floor}, {}}},                        1},  // onto the tower's top walk
    Plate{{3, 2, 90},    story::storm::FourthPlate, {{{3, 3, 11, 2, "4", WallChange::Floor}, {3, 3, 11, 3, "4", WallChange::Floor}}}, 2},  // east from the terrace
};

inline constexpr Place CrystalSpot      {5, 3, 50};   // the Storm Crystal in the eye of the storm
inline constexpr Place SecondCrystalSpot{5, 1, 36};   // the Second Storm Crystal in the thunder's nest
inline constexpr Place ExitSpot         {1, 2, 57};   // the swirl on the landing

inline constexpr TileChange CrystalCleared      {5, 3, 6, 5, "8", WallChange::Floor};  // an empty dais where the crystal was
inline constexpr TileChange SecondCrystalCleared{5, 1, 3, 4, "8", WallChange::Floor};
inline constexpr TileChange HiddenWayOpen       {5, 3, 2, 4, "",  WallChange::Floor};  // the thin rock lets the hero through, looking as it did
// clang-format on

// The way back: the door of overworld room (3, 10).
inline constexpr Place OverworldDoor{3, 10, 81};
inline constexpr const char* OverworldMusic = "Divazudorev.mid";

}  // namespace vy::storms
