// The World of Electricity: the store room's switch and wire A, the line to the west door, wire B
// and the line from the generator to the gate and on to the key vault, the blue key and its door,
// wire C and the teleporter it powers, the Lava Token half, the kicked junction box, the Electric
// Crystal and, after the Lens of Truth, the walled-in teleporter to the second crystal's shrine.
// The tile changes are the script's own tables.
#include <initializer_list>
#include <span>

#include "ShippedWorlds.h"
#include "scripts/ElectricTables.h"

namespace vy::validator {

// Follows the story as stages that each add their own tile changes to those of the stages they
// name. Triggers and sealed places use the same names, so a step is tested from both sides: while
// wire C is carried, the cut end of line C must be reachable, and the scrap yards must still be
// closed.
WorldCheck electricTables() {
    WorldCheck w;
    w.name = "VyElectric";
    w.bgx = "VyElectric.bgx";
    w.bbi = "VyElectric.bbi";
    w.anm = "VyElectric.anm";
    // The start of the stages marked true comes from this entry file, because startFromEntryFile
    // keeps its default. The capital E is part of the spelling; the overworld's entry file below
    // is written with a small one.
    w.exi = "VyElectric.Exi";
    w.bid = "VyElectric.bid";
    // Both message files have to be named, because tables keeps its default, Own.
    w.gab = "VyElectric.gab";
    w.gai = "VyElectric.gai";

    // These strings are the keys by which stages, triggers and sealed places find each other, so
    // no two may be alike. Using the constants lets the compiler catch a misspelt name, which a
    // repeated literal would not.
    const std::string start = "at the start";
    const std::string store = "with the store room open";
    const std::string wireA = "carrying wire A";
    const std::string lineA = "with line A mended";
    const std::string wireB = "carrying wire B";
    const std::string lineB = "with line B mended";
    // Builds on line A and not on line B, so the gate is also tested open while line B is still
    // cut.
    const std::string gate = "with the gate open";
    // Joins two branches: lineB has the mended line but a closed gate, gate has the open gate but
    // a cut line. Here both are in force for the first time, and the blue key must come within
    // reach.
    const std::string vault = "with line B through the gate";
    const std::string key = "carrying the blue key";
    const std::string blueDoor = "with the blue door open";
    const std::string wireC = "carrying wire C";
    const std::string lineC = "with line C mended";
    const std::string kicked = "with the junction box kicked";
    const std::string crystal = "with the Electric Crystal";
    const std::string lens = "with the Lens of Truth";
    const std::string second = "with the Second Electric Crystal";

    // Both ends of the powered teleporter, once it works; the walled-in pair once the Lens shows it.
    const std::vector<Place> powered{electric::poweredTeleporter.to, electric::returnTeleporter.to};
    // The search in reachable walks and crosses room edges but knows no teleports, so the landing
    // cells are handed to it as arrivals. Arrivals count as reached without a path; the triggers
    // on the from cells ask whether the hero can get to the teleporters. The walled-in pair joins
    // at lens and not before, since at crystal the sealed list still expects that teleporter and
    // the shrine to be out of reach.
    const std::vector<Place> shrine{electric::poweredTeleporter.to, electric::returnTeleporter.to,
                                    electric::vaultTeleporter.to, electric::vaultReturn.to};
    // clang-format off
    w.stages = {
        //     stage     after           changes                                                         arrivals  from the start
        Stage{start,     {},             {},                                                             {},       true},
        Stage{store,     {},             joined({electric::storeRoomDoors}),                            {},       true},
        Stage{wireA,     {store},        joined({one(electric::wireATaken)}),                           {},       true},
        Stage{lineA,     {wireA},        joined({electric::lineA}),                                     {},       true},
        Stage{wireB,     {lineA},        joined({one(electric::wireBTaken)}),                           {},       true},
        Stage{lineB,     {wireB},        joined({electric::lineB}),                                     {},       true},
        Stage{gate,      {lineA},        joined({one(electric::gateOpened)}),                           {},       true},
        Stage{vault,     {lineB, gate},  joined({electric::lineBContinuation}),                         {},       true},
        Stage{key,       {vault},        joined({one(electric::blueKeyTaken)}),                         {},       true},
        Stage{blueDoor,  {key},          joined({one(electric::blueDoorOpened)}),                       {},       true},
        Stage{wireC,     {blueDoor},     joined({one(electric::wireCTaken)}),                           {},       true},
        Stage{lineC,     {wireC},        joined({electric::lineC}),                                     powered,  true},
        Stage{kicked,    {lineC},        joined({electric::kickedLine}),                                powered,  true},
        Stage{crystal,   {kicked},       joined({one(electric::crystalTaken)}),                         powered,  true},
        Stage{lens,      {crystal},      joined({one(electric::hiddenPassage)}),                        shrine,   true},
        Stage{second,    {lens},         joined({one(electric::secondCrystalTaken)}),                   shrine,   true},
    };

    // Asked for in start, crystal and second, so a tile change in between that cuts the hero off
    // from the way out shows up.
    const Place exitDoor = electric::exitDoor.door;
    // A thing is asked for in the stage before its own effect: wire A in store, because wireA
    // already holds the change that takes it, and the junction box in lineC, because kicked
    // already holds the kicked line. The reach matters too: line A's cut end needs just a
    // reachable neighbour in the same room, while those of lines B and C must be reached
    // themselves.
    w.triggers = {
        //      what                                      reach               place                             stage
        Trigger{"the way back to the overworld",          Reach::WalkAgainst, exitDoor,                         start},
        Trigger{"the floor switch of the relay room",     Reach::StandOn,     electric::relaySwitch,            start},
        Trigger{"wire A",                                 Reach::StandOn,     electric::wireA.place,            store},
        Trigger{"the cut end of line A",                  Reach::WalkAgainst, electric::lineACutEnd,            wireA},
        Trigger{"wire B",                                 Reach::StandOn,     electric::wireB.place,            lineA},
        Trigger{"the cut end of line B by the generator", Reach::StandOn,     electric::lineBCutEnd,            wireB},
        Trigger{"the floor switch of the gate",           Reach::StandOn,     electric::gateSwitch,             lineA},
        Trigger{"the blue key",                           Reach::StandOn,     electric::blueKey,                vault},
        Trigger{"the blue door",                          Reach::WalkAgainst, electric::blueDoor,               key},
        Trigger{"wire C",                                 Reach::StandOn,     electric::wireC.place,            blueDoor},
        Trigger{"the cut end of line C",                  Reach::StandOn,     electric::lineCCutEnd,            wireC},
        Trigger{"the powered teleporter",                 Reach::WalkAgainst, electric::poweredTeleporter.from, lineC},
        Trigger{"the teleporter back",                    Reach::WalkAgainst, electric::returnTeleporter.from,  lineC},
        Trigger{"the Lava Token half on the scrap heap",  Reach::StandOn,     electric::lavaTokenHalf,          lineC},
        Trigger{"the junction box",                       Reach::WalkAgainst, electric::junctionBox,            lineC},
        Trigger{"the Electric Crystal",                   Reach::WalkAgainst, electric::electricCrystal,        kicked},
        Trigger{"the way back with the Electric Crystal", Reach::WalkAgainst, exitDoor,                         crystal},
        Trigger{"the walled-in teleporter",               Reach::WalkAgainst, electric::vaultTeleporter.from,   lens},
        Trigger{"the teleporter out of the shrine",       Reach::WalkAgainst, electric::vaultReturn.from,       lens},
        Trigger{"the Second Electric Crystal",            Reach::WalkAgainst, electric::secondCrystal,          lens},
        Trigger{"the way back with the second crystal",   Reach::WalkAgainst, exitDoor,                         second},
    };
    // A place is barred in a stage just short of the one that opens it. The key vault has two
    // entries because it takes both the line and the gate: gate lacks line B, and lineB lacks the
    // open gate. Two of these rooms lie across the one-sided edges listed below: cell 67 of room
    // (2, 1) faces cell 77 of the vault (1, 1), and cell 116 of room (4, 3) faces cell 6 of room
    // (4, 4), behind the blue door.
    w.sealed = {
        {"the store room before its switch",               electric::wireA.place, start},
        {"the cable halls before line A",                  {4, 1, 0},  wireA},
        {"the hall past the gate before the gate opens",   {2, 1, 0},  lineB},
        {"the key vault before line B",                    {1, 1, 0},  gate},
        {"the key vault before the gate",                  {1, 1, 0},  lineB},
        {"the halls behind the blue door before the key",  {4, 4, 0},  key},
        {"the scrap yards before line C",                  {1, 4, 0},  wireC},
        {"the crystal room before the kick",               {5, 5, 0},  lineC},
        {"the walled-in teleporter before the Lens",       electric::vaultTeleporter.from, crystal},
        {"the second crystal's shrine before the Lens",    {1, 2, 0},  crystal},
    };
    // clang-format on
    // The west door of the first hall, the vault door and the blue door each open one side of a room edge.
    w.oneSidedEdges = {{5, 1, 45}, {5, 1, 56}, {2, 1, 67}, {4, 3, 116}};
    // The arrival comes from the script's own door table, so a door that is given a new target is
    // checked at the new place without an edit here.
    w.exits = {
        WorldExit{"the way back",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  electric::exitDoor.arrival,
                  {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}},
    };
    w.pictures = {"Vy_Tarq.bmp", "Vy_Ex.bmp"};
    // The door's music follows the script's table; the three names written out have to be changed
    // by hand when the script plays something else.
    w.music = {electric::exitDoor.music, "A-Tune1.mid", "S-Clear.mid", "Pick.mid"};
    return w;
}

}  // namespace vy::validator
