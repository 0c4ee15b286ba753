#pragma once
// The World of the Dead as data, for its script and for the validator: the two skulls with their
// teeth and the floor plates behind them, the levers of the hall of levers, and what the story
// opens.
#include <array>

#include "scripts/TileChange.h"
#include "state/StoryFlags.h"

namespace vy::dead {

// One colour's trail: a tooth lying in one room (taken by standing on it), the skull that blocks the
// way in another and bursts when walked against with its tooth, and the floor plate behind the skull
// that opens a passage in a third room.
struct SkullTrail {
    Place tooth;
    int toothFlag;  // Flags2
    const char* toothItem;
    const char* toothFound;
    Place skull;
    int explodedFlag;  // Flags
    const char* missingTooth;
    TileChange burst;
    Place plate;
    int plateFlag;  // Flags
    TileChange passage;
    bool jingleBeforePassage;  // the blue plate plays its jingle before the change, the red one after
};

inline constexpr std::array trails{
    SkullTrail{{3, 4, 97},
               story::dead::CarriesBlueTooth,
               "Blue Tooth",
               "I've found a blue tooth on the ground.",
               {5, 2, 53},
               story::dead::BlueSkullExploded,
               "It's a blue skull. It's blocking my way. It's missing a tooth!",
               {5, 2, 9, 5, "1", WallChange::Floor},
               {5, 2, 101},
               story::dead::BluePlateUsed,
               {3, 2, 1, 6, "1", WallChange::Floor},
               true},
    SkullTrail{{3, 5, 31},
               story::dead::CarriesRedTooth,
               "Red Tooth",
               "I've found a red tooth on the ground.",
               {2, 4, 116},
               story::dead::RedSkullExploded,
               "It's a red skull. It's blocking my way. It's missing a tooth!",
               {2, 4, 6, 11, "1", WallChange::Floor},
               {2, 5, 20},
               story::dead::RedPlateUsed,
               {3, 5, 11, 6, "1", WallChange::Floor},
               false},
};

// The hall of levers, room (3, 2): each lever opens one side of the crossing of room (4, 3) and shuts
// the other. Nothing records them; the world's files bring both gates back shut.
struct Lever {
    Place place;
    std::array<TileChange, 2> changes;  // in this order
};

// clang-format off
inline constexpr std::array levers{
    //    place         opens                      shuts
    Lever{{3, 2, 59},   {{{4, 3, 1, 6, "1", WallChange::Floor}, {4, 3, 11, 6, "E", WallChange::Wall}}}},   // the left lever: the west gate
    Lever{{3, 2, 64},   {{{4, 3, 1, 6, "E", WallChange::Wall}, {4, 3, 11, 6, "1", WallChange::Floor}}}},   // the right lever: the east gate
};
// clang-format on

// The crystals on their plinths, bare once taken; the hidden way north from room (1, 4) that the Lens
// of Truth shows (the wall keeps its picture and only becomes passable).
inline constexpr Place crystal{5, 4, 42};
inline constexpr Place secondCrystal{2, 1, 39};
inline constexpr TileChange crystalTaken{5, 4, 9, 4, "B", WallChange::Floor};
inline constexpr TileChange secondCrystalTaken{2, 1, 6, 4, "B", WallChange::Floor};
inline constexpr TileChange hiddenWayOpen{1, 4, 5, 2, "", WallChange::Floor};

// The stairs up, back onto the door of overworld room (7, 10).
inline constexpr Place stairsUp{4, 2, 31};
inline constexpr Place stairsArrival{7, 10, 28};

}  // namespace vy::dead
