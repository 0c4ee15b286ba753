#pragma once
// The World of Electricity's tile changes, wires, lines, teleporters, exit and crystals, read by its
// script and by the validator's table for the world, so that each is written once. Line segments
// are cable pictures "8" (across) and "B" (up and down) over the wall codes the tiles have; the
// tiles a powered line opens become floor "1".
#include <array>
#include <cstddef>

#include "scripts/TileChange.h"
#include "state/StoryFlags.h"

namespace vy::electric {

// clang-format off
//                                             room    tile     code  wall
inline constexpr std::array storeRoomDoors{TileChange{5, 3,   3, 2,    "1",  WallChange::Floor},   // the floor switch of room (5, 2)
                                    TileChange{5, 3,   3, 3,    "1",  WallChange::Floor}};  // opens them
inline constexpr TileChange wireATaken         {5, 3,   6, 7,    "1"};
inline constexpr TileChange wireBTaken         {4, 3,   10, 10,  "1"};
inline constexpr TileChange wireCTaken         {5, 4,   4, 5,    "1"};
inline constexpr TileChange gateOpened         {3, 1,   2, 7,    "7",  WallChange::Floor};  // by the floor switch of room (2, 4)
inline constexpr TileChange blueKeyTaken       {1, 1,   2, 6,    "1"};
inline constexpr TileChange blueDoorOpened     {4, 3,   6, 11,   "1",  WallChange::Floor};
inline constexpr TileChange crystalTaken       {5, 5,   6, 6,    "2",  WallChange::Floor};
inline constexpr TileChange hiddenPassage      {2, 3,   5, 5,    "",   WallChange::Floor};  // looks like wall; the Lens shows it
inline constexpr TileChange secondCrystalTaken {1, 2,   5, 6,    "2",  WallChange::Floor};

// Wire A mends the line of room (5, 1) and opens its west door.
inline constexpr std::array lineA{
    TileChange{5, 1, 6, 7, "8"}, TileChange{5, 1, 5, 7, "8"}, TileChange{5, 1, 4, 7, "8"},
    TileChange{5, 1, 3, 7, "8"}, TileChange{5, 1, 2, 7, "8"},
    TileChange{5, 1, 1, 6, "1", WallChange::Floor}, TileChange{5, 1, 1, 5, "1", WallChange::Floor},
};

// Wire B mends the line from the generator of room (3, 2) through rooms (4, 2) and (4, 1) to the
// gate of room (3, 1).
inline constexpr std::array lineB{
    TileChange{3, 2, 8, 5, "8"},  TileChange{3, 2, 9, 5, "8"},  TileChange{3, 2, 10, 5, "8"},
    TileChange{3, 2, 11, 5, "8"}, TileChange{4, 2, 2, 5, "8"},  TileChange{4, 2, 4, 5, "8"},
    TileChange{4, 2, 5, 3, "B"},  TileChange{4, 2, 5, 1, "B"},  TileChange{4, 1, 5, 11, "B"},
    TileChange{4, 1, 4, 10, "8"}, TileChange{4, 1, 3, 10, "8"}, TileChange{4, 1, 2, 10, "8"},
    TileChange{4, 1, 1, 10, "8"}, TileChange{3, 1, 11, 10, "8"}, TileChange{3, 1, 10, 10, "8"},
    TileChange{3, 1, 9, 10, "8"}, TileChange{3, 1, 8, 10, "8"}, TileChange{3, 1, 7, 10, "8"},
    TileChange{3, 1, 6, 9, "B"},  TileChange{3, 1, 6, 8, "B"},  TileChange{3, 1, 5, 7, "8"},
    TileChange{3, 1, 4, 7, "8"},  TileChange{3, 1, 3, 7, "8"},
};

// With the gate open too, line B runs on through it into room (2, 1) and opens the door there.
inline constexpr std::array lineBContinuation{
    TileChange{2, 1, 11, 7, "8"}, TileChange{2, 1, 10, 7, "8"}, TileChange{2, 1, 9, 7, "8"},
    TileChange{2, 1, 8, 7, "8"},  TileChange{2, 1, 7, 7, "8"},  TileChange{2, 1, 6, 7, "8"},
    TileChange{2, 1, 5, 7, "8"},  TileChange{2, 1, 4, 7, "8"},  TileChange{3, 1, 1, 7, "8"},
    TileChange{3, 1, 2, 7, "8"},
    TileChange{2, 1, 3, 7, "1", WallChange::Floor}, TileChange{2, 1, 2, 7, "1", WallChange::Floor}, TileChange{2, 1, 1, 7, "1", WallChange::Floor},
};

// Wire C powers the teleporter of room (3, 4).
inline constexpr std::array lineC{
    TileChange{3, 4, 2, 7, "B"}, TileChange{3, 4, 2, 6, "B"}, TileChange{3, 4, 2, 5, "B"},
};

// The junction box of room (3, 5), once kicked, powers the door of room (4, 5).
inline constexpr std::array kickedLine{
    TileChange{3, 5, 10, 2, "8"}, TileChange{4, 5, 1, 2, "8"}, TileChange{4, 5, 2, 2, "8"},
    TileChange{4, 5, 3, 2, "8"},  TileChange{4, 5, 4, 2, "8"},
    TileChange{4, 5, 6, 6, "1", WallChange::Floor},
};
// clang-format on

// A loose wire, picked up by standing on it.
struct Wire {
    Place place;
    TileChange taken;
    int carryFlag2;  // Flags2 position: the hero carries it
    int takenFlag;   // Flags position
    const char* item;
};
inline constexpr Wire wireA{
    {5, 3, 72}, wireATaken, story::electric::CarriesWireA, story::electric::WireATaken, "Wire A"};
inline constexpr Wire wireB{
    {4, 3, 109}, wireBTaken, story::electric::CarriesWireB, story::electric::WireBTaken, "Wire B"};
inline constexpr Wire wireC{
    {5, 4, 48}, wireCTaken, story::electric::CarriesWireC, story::electric::WireCTaken, "Wire C"};

// The cut ends the wires mend: line A's is walked against, those of lines B and C stood on.
inline constexpr Place lineACutEnd{5, 1, 72};
inline constexpr Place lineBCutEnd{3, 2, 52};  // by the generator
inline constexpr Place lineCCutEnd{3, 4, 68};

// The floor switches of the relay room (the store room opens) and of the gate; both are stood on.
inline constexpr Place relaySwitch{5, 2, 86};
inline constexpr Place gateSwitch{2, 4, 97};

// The blue key, stood on, and its door, walked against.
inline constexpr Place blueKey{1, 1, 57};
inline constexpr Place blueDoor{4, 3, 116};

// Half of the Lava Token on the scrap heap (stood on) and the junction box that is kicked.
inline constexpr Place lavaTokenHalf{2, 5, 48};
inline constexpr Place junctionBox{3, 5, 20};

// The crystals, walked against.
inline constexpr Place electricCrystal{5, 5, 61};
inline constexpr Place secondCrystal{1, 2, 60};

// A teleporter: walking onto (or against) its cell puts the hero on the cell of another room that
// the opposite teleporter watches.
struct Teleporter {
    Place from, to;
};
inline constexpr Teleporter poweredTeleporter{{3, 4, 24}, {1, 4, 41}};  // works once wire C is connected
inline constexpr Teleporter returnTeleporter{{1, 4, 41}, {3, 4, 24}};
inline constexpr Teleporter vaultTeleporter{{2, 3, 48}, {1, 2, 96}};
inline constexpr Teleporter vaultReturn{{1, 2, 96}, {2, 3, 48}};

// The exit, and where it puts the hero on the overworld.
struct Exit {
    Place door;
    Place arrival;
    const char* music;
};
inline constexpr Exit exitDoor{{5, 1, 21}, {10, 10, 61}, "SMB2.mid"};

}  // namespace vy::electric
