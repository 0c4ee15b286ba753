// The World of Ice: from the ring of light in the south-east, west by a rune to the frozen lakes, up
// them to Hot Object B, east over the third lake to the switch and the cube of the shrine, through the
// gate to Hot Object A and the snowflake, back to the risen Ice Crystal, home through the doorway;
// with Hot Object A the first cube, and with the Lens the hidden way to the second crystal.
// Slides are walked here as plain steps (every stop of a slide is a cell the walk reaches too); the
// runes and the steps down through the lakes' ledges are arrivals.
#include <iterator>

#include "ShippedWorlds.h"
#include "scripts/IceTables.h"

namespace vy::validator {

namespace {

template <typename Changes>
std::vector<TileChange> asChanges(const Changes& changes) {
    return {std::begin(changes), std::end(changes)};
}

WorldExit overworldAt(const std::string& what, const Place& place) {
    return WorldExit{what,
                     "VyOverWorld.bgx",
                     "VyOverWorld.bbi",
                     place,
                     {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}};
}

}  // namespace

WorldCheck iceTables() {
    WorldCheck w;
    w.name = "Vyice";
    w.bgx = "Vyice.bgx";
    w.bbi = "Vyice.bbi";
    w.anm = "Vyice.anm";
    w.exi = "Vyice.exi";
    w.bid = "Vyice.bid";
    w.gab = "Vyice.gab";
    w.gai = "Vyice.gai";

    const std::string start = "at the start";
    const std::string withB = "with Hot Object B";
    const std::string shrineOpen = "with the shrine's cube melted";
    const std::string gateOpen = "with the gate of room (4, 2) open";
    const std::string withA = "with Hot Object A";
    const std::string crystalShown = "with the Ice Crystal risen";
    const std::string crystalTaken = "with the Ice Crystal taken";
    const std::string doorwayOpen = "with the doorway open";
    const std::string firstCube = "with the first cube melted";
    const std::string lens = "with the Lens of Truth";
    const std::string secondTaken = "with the Second Ice Crystal taken";

    // Where the runes land, and below the ledges where a step down leaves the hero (he lands on the
    // foot of the ledge, a wall, and slides or walks on from the cell below it).
    std::vector<Place> arrivals;
    arrivals.reserve(std::size(ice::teleporters) + 3);
    for (const ice::Teleporter& t : ice::teleporters) arrivals.push_back(t.to);
    for (const Place& p : {Place{1, 2, 14}, Place{1, 3, 14}, Place{3, 3, 14}}) arrivals.push_back(p);
    // The rune of the snowflake hall is reached only through the gate.
    std::vector<Place> beforeGate;
    for (const Place& p : arrivals) {
        if (!(p.x == 1 && p.y == 1)) beforeGate.push_back(p);
    }

    w.stages = {
        Stage{start, {}, {}, beforeGate, true},
        Stage{withB, {start}, {ice::hotObjects[1].pickedUp}, beforeGate, true},
        Stage{shrineOpen, {withB}, {ice::iceCubes[1].melted}, beforeGate, true},
        Stage{gateOpen, {shrineOpen}, asChanges(ice::switchUsed), arrivals, true},
        Stage{withA, {gateOpen}, {ice::hotObjectAGone}, arrivals, true},
        Stage{crystalShown, {withA}, {ice::crystalShown}, arrivals, true},
        Stage{crystalTaken, {crystalShown}, {ice::crystalTaken}, arrivals, true},
        Stage{doorwayOpen, {crystalTaken}, asChanges(ice::doorwayOpen), arrivals, true},
        Stage{firstCube, {doorwayOpen}, {ice::iceCubes[0].melted}, arrivals, true},
        Stage{lens, {firstCube}, {ice::hiddenPassageOpen}, arrivals, true},
        Stage{secondTaken, {lens}, {ice::secondCrystalTaken}, arrivals, true},
    };
    // The gate, the first cube and the hidden wall close one side of a room edge.
    w.oneSidedEdges = {{4, 2, 117}, {4, 5, 7}, {3, 4, 9}};

    w.triggers = {
        {"Hot Object B", Reach::WalkAgainst, ice::hotObjects[1].spot, start},
        {"the shrine's cube", Reach::WalkAgainst, ice::iceCubes[1].spot, withB},
        {"the switch", Reach::WalkAgainst, ice::iceSwitch, start},
        {"Hot Object A", Reach::WalkAgainst, ice::hotObjects[0].spot, gateOpen},
        {"the snowflake", Reach::StandOn, ice::revealSpot, gateOpen},
        {"the Ice Crystal", Reach::WalkAgainst, ice::crystal, crystalShown},
        {"the doorway", Reach::WalkAgainst, ice::doorway, gateOpen},
        {"the first cube", Reach::WalkAgainst, ice::iceCubes[0].spot, withA},
        {"the Second Ice Crystal", Reach::WalkAgainst, ice::secondCrystal, lens},
        {"the crack", Reach::WalkAgainst, ice::crack, start},
        {"the ring of light", Reach::WalkAgainst, ice::ring, start},
        {"the ring of light at the end", Reach::WalkAgainst, ice::ring, secondTaken},
    };
    for (const ice::Teleporter& t : ice::teleporters) {
        const bool throughGate = t.from.x == 4 && t.from.y == 3;
        w.triggers.push_back({"a rune of travel", Reach::WalkAgainst, t.from, throughGate ? gateOpen : start});
    }
    w.sealed = {
        {"the shrine before its cube melts", {5, 1, 0}, withB},
        {"the snowflake hall before the gate opens", {4, 3, 0}, shrineOpen},
        {"room (4, 4) before the first cube melts", {4, 4, 0}, doorwayOpen},
        {"the crystal chamber before the Lens", {3, 3, 119}, firstCube},
    };
    w.otherChanges = {ice::hotObjects[0].pickedUp};
    w.exits = {
        overworldAt("the ring of light", ice::ringArrival),
        overworldAt("the crack", ice::crackArrival),
    };
    w.pictures = {"Vy_Tarq.bmp", "Vy_Ex.bmp"};
    w.music = {"LaColord.mid", "Divazudorev.mid"};
    return w;
}

}  // namespace vy::validator
