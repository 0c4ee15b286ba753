// The World of the Dead: the entrance hall, the slide to the hall of levers, the crossing whose gates
// the levers choose, the blue trail east and the red trail west, the Death Crystal behind the red
// plate's passage and, with the Lens, the hidden way over the second slide to the Second Death
// Crystal.
#include "ShippedWorlds.h"
#include "scripts/DeadTables.h"

namespace vy::validator {

namespace {

std::vector<TileChange> asChanges(std::initializer_list<vy::TileChange> changes) {
    return {std::begin(changes), std::end(changes)};
}

}  // namespace

WorldCheck deadTables() {
    WorldCheck w;
    w.name = "VyDead";
    w.bgx = "VyDead.bgx";
    w.bbi = "VyDead.bbi";
    w.anm = "VyDead.anm";
    w.exi = "VyDead.exi";
    w.bid = "VyDead.bid";
    w.gab = "VyDead.gab";
    w.gai = "VyDead.gai";

    const dead::SkullTrail& blue = dead::trails[0];
    const dead::SkullTrail& red = dead::trails[1];
    // The stages below use entries 0 and 1 of a lever's changes by position, so reordering the
    // script's table alters what they open.
    const auto& westGate = dead::levers[0].changes;
    const auto& eastGate = dead::levers[1].changes;

    const std::string start = "at the start";
    const std::string west = "with the west gate open";
    const std::string east = "with the east gate open";
    const std::string blueBurst = "after the blue skull";
    const std::string bluePlate = "after the blue plate";
    const std::string redBurst = "after the red skull";
    const std::string redPlate = "after the red plate";
    const std::string lens = "with the Lens of Truth";
    // West and east are separate branches, neither holding the other's changes. The trails build
    // on east, through blueBurst and bluePlate, and never pass through west, so redBurst has to
    // list the west gate's two changes itself.
    w.stages = {
        Stage{start, {}, {}, {}, true},
        Stage{west, {}, asChanges({westGate[0], westGate[1]}), {}, true},
        Stage{east, {}, asChanges({eastGate[0], eastGate[1]}), {}, true},
        Stage{blueBurst, {east}, asChanges({blue.burst}), {}, true},
        Stage{bluePlate, {blueBurst}, asChanges({blue.passage}), {}, true},
        Stage{redBurst, {bluePlate}, asChanges({red.burst, westGate[0], westGate[1]}), {}, true},
        Stage{redPlate, {redBurst}, asChanges({red.passage, dead::crystalTaken}), {}, true},
        Stage{lens, {redPlate}, asChanges({dead::hiddenWayOpen}), {}, true},
    };
    // Cells 56 and 66 are the left and right ends of row 6, and 116 is the bottom of column 6. So
    // (3, 5, 66) faces cell 56 of room (4, 5), the Death Crystal's, and (2, 4, 116) faces cell 6
    // of room (2, 5), behind the red skull.
    w.oneSidedEdges = {{4, 3, 56}, {4, 3, 66}, {3, 2, 56}, {3, 5, 66}, {2, 4, 116}};

    // The Death Crystal is asked for in redPlate although that stage includes crystalTaken:
    // WalkAgainst looks at the neighbouring cells, so what the change leaves on the crystal's own
    // cell does not matter.
    w.triggers = {
        {"the left lever", Reach::WalkAgainst, dead::levers[0].place, start},
        {"the right lever", Reach::WalkAgainst, dead::levers[1].place, start},
        {"the stairs up", Reach::WalkAgainst, dead::stairsUp, start},
        {"the Blue Tooth", Reach::StandOn, blue.tooth, west},
        {"the Red Tooth", Reach::StandOn, red.tooth, west},
        {"the blue skull", Reach::WalkAgainst, blue.skull, east},
        {"the blue plate", Reach::StandOn, blue.plate, blueBurst},
        {"the red skull", Reach::WalkAgainst, red.skull, bluePlate},
        {"the red plate", Reach::StandOn, red.plate, redBurst},
        {"the Death Crystal", Reach::WalkAgainst, dead::crystal, redPlate},
        {"the levers, late in the story", Reach::WalkAgainst, dead::levers[1].place, redPlate},
        {"the stairs up, late in the story", Reach::WalkAgainst, dead::stairsUp, lens},
        {"the Second Death Crystal", Reach::WalkAgainst, dead::secondCrystal, lens},
    };
    // These are the counterpart of the triggers: the blue plate is barred in east and must be
    // reachable in blueBurst, one stage later. Room (3, 4) appears twice because start and east
    // both lack the west gate's changes, and the teeth are asked for in west.
    w.sealed = {
        {"the teeth before the west gate", {3, 4, 0}, start},
        {"the teeth before the west gate", {3, 4, 0}, east},
        {"the blue plate before its skull", blue.plate, east},
        {"the west before the blue plate", {2, 2, 0}, blueBurst},
        {"behind the red skull before it bursts", {2, 5, 0}, bluePlate},
        {"the Death Crystal before the red plate", {4, 5, 0}, redBurst},
        {"the second slide before the Lens", {1, 1, 0}, redPlate},
    };
    w.exits = {
        WorldExit{"the stairs up",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  dead::stairsArrival,
                  {"VyOverWorld.anm", "VyOverWorld.exi", "vyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}}};
    w.music = {"A-Tomb.mid"};
    return w;
}

}  // namespace vy::validator
