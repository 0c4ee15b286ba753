// The World of Fire: from the caldera gate north to the spine of room (1, 3), whose lever puts out
// its curtain; up to the lever of room (1, 1) that puts out the curtain of the south passage; with
// gate 4 open, round the south loop into the hall's lower way and east to the lever that puts out
// the curtain of room (4, 1); with gate 1 open, through the hall's upper way north and east to the
// lever of gate 3; with gate 3 open, east to the lever before the shrine and the Fire Crystal; home
// by the rune. With the Lens, in again the same way and through the rock of room (5, 2) to the
// Second Fire Crystal.
// A gate lever's changes stand in a stage of their own; as the hero stands by the lever when he
// pulls it, that stage puts him down there.
#include "ShippedWorlds.h"
#include "scripts/FireTables.h"

namespace vy::validator {

namespace {

std::vector<TileChange> curtainOut(const fire::Curtain& c) {
    std::vector<TileChange> out;
    fire::forEachCurtainTile(c, [&out](const vy::TileChange& t) { out.push_back(t); });
    return out;
}

std::vector<TileChange> gateLever(int gate) {
    std::vector<TileChange> out;
    fire::forEachGateChange(gate, [&out](const vy::TileChange& t) { out.push_back(t); });
    return out;
}

// Every gate shut, as the data files give them when the world is entered again.
std::vector<TileChange> gatesAsLoaded() { return gateLever(0); }

// Where the hero stands to pull a lever or take a crystal from its west or east side.
Place westOf(const Place& s) { return {s.x, s.y, s.cell - 1}; }
Place eastOf(const Place& s) { return {s.x, s.y, s.cell + 1}; }

}  // namespace

WorldCheck fireTables() {
    WorldCheck w;
    w.name = "VyFire";
    w.bgx = "VyFire.bgx";
    w.bbi = "VyFire.bbi";
    w.anm = "VyFire.anm";
    w.exi = "VyFire.exi";
    w.bid = "VyFire.bid";
    w.gab = "VyFire.gab";
    w.gai = "VyFire.gai";

    const fire::Curtain& spine = fire::curtains[0];
    const fire::Curtain& south = fire::curtains[1];
    const fire::Curtain& third = fire::curtains[2];
    const fire::Curtain& shrine = fire::curtains[3];
    const Place gate3Lever = fire::gateLevers[2].lever;

    const std::string start = "at the start";
    const std::string spineOut = "with the curtain of room (1, 3) out";
    const std::string southOut = "with the curtain of the south passage out";
    const std::string gate4 = "with gate 4 open";
    const std::string thirdOut = "with the curtain of room (4, 1) out";
    const std::string gate1 = "with gate 1 open";
    const std::string gate3 = "with gate 3 open";
    const std::string shrineOut = "with the curtain before the shrine out";
    const std::string crystalTaken = "with the Fire Crystal taken";
    const std::string lens = "on a later visit with the Lens of Truth";
    const std::string lensGate1 = "with the Lens and gate 1 open";
    const std::string lensGate3 = "with the Lens and gate 3 open";
    const std::string secondTaken = "with the Second Fire Crystal taken";

    const std::vector<Place> landing{fire::runeLanding};
    const Place byGate3Lever = westOf(gate3Lever);
    const Place byShrineLever = westOf(shrine.lever);
    std::vector<TileChange> again = gatesAsLoaded();
    again.push_back(fire::hiddenPassageOpen);

    w.stages = {
        Stage{start, {}, {}, {}, true},
        Stage{spineOut, {start}, curtainOut(spine), {}, true},
        Stage{southOut, {spineOut}, curtainOut(south), {}, true},
        Stage{gate4, {southOut}, gateLever(4), {}, true},
        Stage{thirdOut, {gate4}, curtainOut(third), {}, true},
        Stage{gate1, {thirdOut}, gateLever(1), landing, true},
        Stage{gate3, {gate1}, gateLever(3), {byGate3Lever, fire::runeLanding}, true},
        Stage{shrineOut, {gate3}, curtainOut(shrine), {byShrineLever, fire::runeLanding}, true},
        Stage{crystalTaken, {shrineOut}, {fire::crystalTaken}, {westOf(fire::crystal), fire::runeLanding}, true},
        Stage{lens, {crystalTaken}, again, landing, true},
        Stage{lensGate1, {lens}, gateLever(1), landing, true},
        Stage{lensGate3, {lensGate1}, gateLever(3), {byGate3Lever, fire::runeLanding}, true},
        Stage{secondTaken,
              {lensGate3},
              {fire::secondCrystalTaken},
              {eastOf(fire::secondCrystal), fire::runeLanding},
              true},
    };
    // The curtain before the shrine closes the south side of the edge to room (5, 1) only.
    w.oneSidedEdges = {{5, 2, 5}, {5, 2, 6}, {5, 2, 7}, {5, 1, 115}, {5, 1, 116}, {5, 1, 117}};

    w.triggers = {
        {"the lever of the spine's curtain", Reach::WalkAgainst, spine.lever, start},
        {"the lever of gate 2", Reach::WalkAgainst, fire::gateLevers[0].lever, start},
        {"the lever of the south passage's curtain", Reach::WalkAgainst, south.lever, spineOut},
        {"the lever of gate 1", Reach::WalkAgainst, fire::gateLevers[1].lever, spineOut},
        {"the lever of gate 4", Reach::WalkAgainst, fire::gateLevers[3].lever, spineOut},
        {"the lever of the curtain of room (4, 1)", Reach::WalkAgainst, third.lever, gate4},
        {"the lever of gate 3", Reach::WalkAgainst, gate3Lever, gate1},
        {"the rune", Reach::StandOn, fire::rune, gate1},
        {"the lever of the shrine's curtain", Reach::WalkAgainst, shrine.lever, gate3},
        {"the Fire Crystal", Reach::WalkAgainst, fire::crystal, shrineOut},
        {"the rune, home with the Fire Crystal", Reach::StandOn, fire::rune, crystalTaken},
        {"the lever of gate 1 on a later visit", Reach::WalkAgainst, fire::gateLevers[1].lever, lens},
        {"the lever of gate 3 on a later visit", Reach::WalkAgainst, gate3Lever, lensGate1},
        {"the Second Fire Crystal", Reach::WalkAgainst, fire::secondCrystal, lensGate3},
        {"the rune, home with the Second Fire Crystal", Reach::StandOn, fire::rune, secondTaken},
        {"the cool ring", Reach::WalkAgainst, fire::ring, start},
        {"the cool ring at the end", Reach::WalkAgainst, fire::ring, secondTaken},
    };
    w.sealed = {
        {"the lever hall before the spine's curtain is out", {2, 3, 0}, start},
        {"the south loop before its curtain is out", {3, 3, 0}, spineOut},
        {"the east of the hall before a gate opens", {4, 2, 0}, southOut},
        {"the hall's upper way before gate 1", {3, 1, 0}, thirdOut},
        {"the shrine before its curtain is out", {5, 1, 0}, gate3},
        {"the Second Fire Crystal's room before the Lens", {4, 3, 0}, crystalTaken},
    };
    w.exits = {
        WorldExit{"the cool ring",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  fire::ringArrival,
                  {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}}};
    w.pictures = {"Vy_Ex.bmp"};
    w.music = {"Volcano.mid"};
    return w;
}

}  // namespace vy::validator
