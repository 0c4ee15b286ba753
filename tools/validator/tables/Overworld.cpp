// The overworld: its story in the order the flags tell, from the arrival on cell 98 of room (7, 7)
// to the RED SWORD. Each stage holds the tile changes the story has made by then (the entry rules
// rebuild them from the flags) and the places where the hero comes back into the overworld.
#include <span>

#include "ShippedWorlds.h"
#include "scripts/DarknessTables.h"
#include "scripts/DeadTables.h"
#include "scripts/ElectricTables.h"
#include "scripts/FireTables.h"
#include "scripts/IceTables.h"
#include "scripts/Lost1Tables.h"
#include "scripts/Lost2Tables.h"
#include "scripts/OverworldTables.h"
#include "scripts/ShadowTables.h"
#include "scripts/SkyTables.h"
#include "scripts/StormTables.h"
#include "scripts/WaterTables.h"

namespace vy::validator {

namespace {

// Where the hero stands after walking against a place from its west or east side.
Place westOf(const Place& p) { return {p.x, p.y, p.cell - 1}; }
// The result is right only inside a row. Rooms are 11 cells wide and their cells count from 1, row
// by row, so cell 61 gives 62, but cell 66 ends its row and would give 67, the first cell of the
// next one. The same holds for westOf at the first cell of a row.
Place eastOf(const Place& p) { return {p.x, p.y, p.cell + 1}; }

// A gold orb's place, walked against to take it.
Place orbAt(std::size_t k) {
    // The index counts from 0 while the triggers' names count from 1: gold orb 1 is orbAt(0) and
    // gold orb 5 is orbAt(4).
    const overworld::GoldOrb& orb = overworld::goldOrbs.at(k);
    return {orb.xRoom, orb.yRoom, orb.target};
}

// A lever of the picture puzzle, walked against in its room to turn a part of the grid.
Place puzzleLever(std::size_t k) {
    // The four levers share the puzzle's room and differ only in their cell. The order of
    // puzzleTurns decides which is which: the triggers below take 0 as the column lever and 1 to 3
    // as the levers of rows A to C, so a new order in that table would put the wrong names on
    // them.
    return {overworld::picturePuzzle.x, overworld::picturePuzzle.y, overworld::puzzleTurns.at(k).target};
}

// Builds an exit from one base name: Vywater gives Vywater.bgx, Vywater.bbi, Vywater.anm,
// Vywater.exi and Vywater.bid. The third argument serves a world whose bgx file is spelled with
// other capitals than the rest, such as Vystorm.bgx beside VyStorm.bbi. A world that differs in
// another file, as the World of Electricity does with its .Exi, has to be written out in full.
WorldExit into(const std::string& what, const std::string& base, const std::string& bgx = {}) {
    // The place stays empty, so these exits name the files of the next world but no cell in it.
    return WorldExit{
        what, bgx.empty() ? base + ".bgx" : bgx, base + ".bbi", {}, {base + ".anm", base + ".exi", base + ".bid"}};
}

}  // namespace

// The order of the steps matters in one spot: the loop after the stage list widens the arrivals of
// the stages it finds, so a stage appended after that loop would miss the places of the earlier
// ones. Triggers and sealed places refer to stages by name alone.
WorldCheck overworldTables() {
    WorldCheck w;
    w.name = "VyOverWorld";
    w.bgx = "VyOverWorld.bgx";
    w.bbi = "VyOverWorld.bbi";
    w.anm = "VyOverWorld.anm";
    w.exi = "VyOverWorld.exi";
    w.bid = "VyOverWorld.bid";
    w.gab = "VyOverWorld.gab";
    w.gai = "VyOverWorld.gai";
    // Taken from the script's own constant, so that the number is kept in one place.
    w.messagePointsNamed = overworld::LastScriptedMessagePoint;
    // The Darkness world's portal brings the hero to cell 98 of room (7, 7).
    w.startFromEntryFile = false;
    // With the entry file's start switched off, the start is named here. It comes from the
    // Darkness script's table, so a change of the portal's target there is followed here.
    w.start = darkness::overworldArrival;

    // These strings are the keys of the table: a stage carries one as its name, later stages name
    // it as the one they follow, and triggers and sealed places use it to say when they are
    // checked. Each text must therefore be different from the others, and using the constants
    // keeps a misspelt name from compiling.
    const std::string arrival = "on arrival";
    // This stage names no earlier one. Nothing is lost by that, as the arrival stage has no tile
    // changes, and the hero is put down on the trap itself, on the far side of the walls that have
    // just closed.
    const std::string trapped = "after the trap";
    const std::string leaf = "after the leaf opened room (8, 8)";
    const std::string switched = "after the switch of room (9, 3)";
    const std::string run = "after the straight run";
    const std::string rescued = "after Vuveda's rescue";
    // The doors of the World of Water and the World of Electricity are both checked in this stage,
    // so neither may come to depend on changes that only the Water Crystal brings.
    const std::string token = "with the Water Token";
    const std::string waterCrystal = "with the Water Crystal";
    // Two finds are joined in one stage, because lavaCrossing is among its changes. Half A of the
    // token is therefore checked one stage earlier, where the warp hub in room (10, 1) must still
    // be closed.
    const std::string electric = "with the Electric Crystal and both lava halves";
    // The stage holds both filled sockets, passage A and the open gate together. The things that
    // bring this about are checked before it: the Water socket with the Water Crystal, the
    // Electric socket, passage A and the gate with the Electric Crystal.
    const std::string gateOfTwo = "with the Gate of Two open";
    // Passage D is open here but the locked wall is not: its passage E belongs to the next stage,
    // and room (9, 1) behind it is still listed as sealed in this one.
    const std::string wallKey = "with the Wall Key's passage D open";
    const std::string lockedWall = "through the locked wall";
    // Two single tiles change: the block's old place and the slot it is set into. The inside of
    // the volcano, room (10, 2), must stay closed until the stage after this.
    const std::string bendBlock = "with the Bend Block set in";
    const std::string zuza = "with Zuza free";
    // The stage already has the Fire socket filled, and the socket's own trigger is checked in
    // this same stage, so the fill must leave it within reach. The Ice, Sky and Storm sockets are
    // handled the same way in their stages.
    const std::string fire = "with the Fire Crystal";
    const std::string sky = "with the Sky Crystal";
    const std::string puzzle = "with the picture puzzle solved";
    // The filled sockets add up along the stages: two at the Gate of Two, one each with Zuza, the
    // Fire Crystal and the Sky Crystal, and two more here, Death and Storm, which makes seven. The
    // Shadow socket is the eighth and is filled in the next stage, together with the gate it
    // opens.
    const std::string seven = "with seven crystals";
    const std::string gateOfEight = "with the Gate of Eight open";
    const std::string secondCrystals = "with the eight second crystals";
    // A side branch of the story: it follows the second crystals, and no other stage follows it.
    // It is there to check the lost level's door, which must be out of reach one stage earlier.
    const std::string shelter = "after loading in the bomb shelter";
    // Follows the second crystals and not the shelter, so the shelter's tile changes do not carry
    // over. It adds no tiles of its own, only the place where the lost level puts the hero back.
    const std::string lost = "back from the lost level";
    const std::string turbo = "with the Turbo level's door open";
    // The end of the chain, used for one check, the RED SWORD. Both eyes are filled here, so the
    // eyes themselves are checked in the stage before.
    const std::string skull = "with the skull's path open";

    using namespace overworld;
    // Where the lost levels put the hero back.
    const Place lostLevelBack{lost1::BackX, lost1::BackY, lost1::BackCell};
    // The Turbo Level's table gives its exit ring the same three constants as arrival, so both
    // tables speak of the same cell.
    const Place turboLevelBack{lost2::BackX, lost2::BackY, lost2::BackCell};
    // The scripts' tables of a stage, in order.
    auto changes = [](std::initializer_list<std::span<const TileChange>> tables) {
        // Copies the tables one behind the other. Duplicates are kept: if two tables touch the
        // same tile, both changes stay in the list, in the order the tables were given. An empty
        // table adds nothing.
        std::vector<TileChange> all;
        for (const auto& table : tables) all.insert(all.end(), table.begin(), table.end());
        return all;
    };
    // The span points at the argument and copies nothing, so it may be used only while that change
    // exists. It lets a single change stand in a list beside whole tables.
    auto one = [](const TileChange& change) { return std::span<const TileChange>(&change, 1); };
    // Only the first tileCount entries are taken, whatever else the array holds, so the count must
    // not be larger than the number of tiles stored.
    auto passage = [](const Passage& p) { return std::span(p.tiles, static_cast<std::size_t>(p.tileCount)); };
    // Joins the three steps of a gate's opening into one list, so a gate is checked fully open and
    // its halfway states are not. The result is a vector of its own, which turns into a span when
    // it is handed to changes.
    auto gate = [&](const Gate& g) { return changes({g.stage1, g.stage2, g.stage3}); };
    // The capture is needed to call one. Since the socket is taken by reference, the span points
    // into the script's table and not at a copy that would be gone on return.
    auto socket = [&](const Socket& s) { return one(s.fill); };

    // The prefix is needed: the strings gateOfTwo and gateOfEight above hide the script's tables
    // of the same names, in spite of the using directive. The triggers write overworld:: before
    // wallKey, bendBlock and zuza for the same reason.
    const std::vector<TileChange> gateOfTwoOpen = gate(overworld::gateOfTwo);
    const std::vector<TileChange> gateOfEightOpen = gate(overworld::gateOfEight);

    // clang-format off
    w.stages = {
        Stage{arrival,        {},               {},                                                                      {},                                                                                   true},
        // Cut-scene 1 closes the way back east.
        Stage{trapped,        {},               changes({trapWalls}),                                                    {trap},                                                                               false},
        // Cut-scene 2 opens the ruin wall of room (8, 8).
        Stage{leaf,           {trapped},        changes({eastSide}),                                                     {leafSpot},                                                                           false},
        Stage{switched,       {leaf},           changes({switchChanges}),                                                {westOf(doorSwitch)},                                                                 false},
        // Cut-scene 4 opens the west edge of room (8, 3).
        Stage{run,            {switched},       changes({straightRunDoors}),                                             {straightRunEnd},                                                                     false},
        Stage{rescued,        {run},            changes({vuvedaFree}),                                                   {},                                                                                   false},
        Stage{token,          {rescued},        changes({waterTokenBridge}),                                             {eastOf(waterToken)},                                                                 false},
        Stage{waterCrystal,   {token},          changes({vuvedasSignStands, ruinsOpen}),                                 {water::exitGate.arrival},                                                            false},
        Stage{electric,       {waterCrystal},   changes({vuvedasStall, lavaCrossing}),                                   {electric::exitDoor.arrival, fromTheEast.to},                                         false},
        Stage{gateOfTwo,      {electric},       changes({socket(waterSocket), socket(electricSocket), passage(passageA), gateOfTwoOpen}),
                                                                                                                         {millToTheWell.to, wellToTheMill.to},                                                 false},
        Stage{wallKey,        {gateOfTwo},      changes({passage(passageD)}),                                            {},                                                                                   false},
        Stage{lockedWall,     {wallKey},        changes({passage(passageE)}),                                            {ice::ringArrival, ice::crackArrival, fromTheTower.to},                               false},
        Stage{bendBlock,      {lockedWall},     changes({one(bendBlockTaken), one(bendBlockSetIn)}),                     {},                                                                                   false},
        Stage{zuza,           {bendBlock},      changes({socket(iceSocket), zuzaFree}),                                  {insideTheVolcano, volcanoBack.to},                                                   false},
        Stage{fire,           {zuza},           changes({zuzaAtTheVine, socket(fireSocket)}),                            {fire::ringArrival},                                                                  false},
        Stage{sky,            {fire},           changes({rubbleCleared, socket(skySocket)}),                             {sky::vineArrival, sky::fallArrival},                                                 false},
        Stage{puzzle,         {sky},            changes({puzzleGateOpens}),                                              {},                                                                                   false},
        Stage{seven,          {puzzle},         changes({mountainOpens, socket(deadSocket), passage(passageC), socket(stormSocket), passage(passageB)}),
                                                                                                                         {dead::stairsArrival, storms::OverworldDoor, fromTheWest.to, shadows::OverworldDoor}, false},
        Stage{gateOfEight,    {seven},          changes({socket(shadowSocket), gateOfEightOpen}),                        {},                                                                                   false},
        Stage{secondCrystals, {gateOfEight},    changes({displayDoorsOpen}),                                             {},                                                                                   false},
        // Loading a save in room (9, 10) with the eight second crystals and no Lost Crystal.
        Stage{shelter,        {secondCrystals}, changes({shelterTrick}),                                                 {{9, 10, 61}},                                                                        false},
        Stage{lost,           {secondCrystals}, {},                                                                      {lostLevelBack},                                                                      false},
        Stage{turbo,          {lost},           changes({turboDoorOpens}),                                               {turboLevelBack},                                                                     false},
        Stage{skull,          {turbo},          changes({one(turboEyeFilled), one(lostEyeFilled), skullPath}),           {},                                                                                   false},
    };
    // clang-format on

    // The hero can still be anywhere he could be before: each stage also starts from the places of
    // the stages before it (the shelter's trick puts him into room (9, 10) alone).
    std::vector<Place> places;
    // Runs in list order, so the list must stay in the order of the story. Traced from the top:
    // arrival adds nothing, trapped keeps its trap, leaf gets leafSpot and the trap, switched gets
    // its own place by the door switch and then the trap and leafSpot. A stage without places of
    // its own, such as the rescue, still receives those gathered so far.
    for (Stage& stage : w.stages) {
        // Copied before the insert below. Taken afterwards it would hold the older places too, and
        // places would gather them again on every round: after leaf the trap would already be in
        // it twice.
        const std::vector<Place> own = stage.arrivals;
        // With the older places added to the shelter's stage, the check of the lost level's door
        // would no longer show that the door can be reached from the shelter. For arrival the test
        // changes nothing as long as it comes first, when places is still empty.
        if (stage.name != shelter && stage.name != arrival)
            stage.arrivals.insert(stage.arrivals.end(), places.begin(), places.end());
        // The shelter's cell is kept out of the common list as well. Otherwise the stages after it
        // would start from room (9, 10) too, though they do not follow from the shelter.
        if (stage.name != shelter) places.insert(places.end(), own.begin(), own.end());
    }

    // The edges the story opens or closes on one side only.
    // clang-format off
    w.oneSidedEdges = {
        {6, 7, 88}, {6, 7, 99}, {6, 7, 110},   // the trap
        {8, 8, 55}, {8, 8, 66},                 // the leaf's wall
        {9, 3, 77},                              // the bridge
        {2, 9, 89},                              // the rock before the mountain
        {3, 4, 113},                             // the rubble the Sky Crystal clears
        {2, 2, 116},                             // the skull's path
        {5, 10, 66},                             // the puzzle's gate
        {10, 1, 100},                            // the locked wall
        {9, 10, 6},  {9, 10, 44}, {9, 10, 110},  // the shelter's trick
    };
    // clang-format on
    for (int k = 2; k <= 10; ++k) w.oneSidedEdges.push_back({8, 3, 1 + 11 * (k - 1)});  // the straight run
    // Gives cells 34, 45, 56, 67 and 78, the first column of rows 4 to 8. This is the west side of
    // room (6, 6), towards room (5, 6), which is sealed until the gate opens.
    for (int k = 4; k <= 8; ++k) w.oneSidedEdges.push_back({6, 6, 1 + 11 * (k - 1)});   // the Gate of Two
    // Here k is the cell itself: cells 4 to 8 of the top row, the north side of the same room,
    // towards the crystal display in room (6, 5).
    for (int k = 4; k <= 8; ++k) w.oneSidedEdges.push_back({6, 6, k});                  // the Gate of Eight

    // clang-format off
    w.triggers = {
        //      what                             reach               place                         stage
        Trigger{"the trap",                      Reach::StandOn,     trap,                         arrival},
        Trigger{"the lone tree",                 Reach::WalkAgainst, loneTree,                     trapped},
        Trigger{"the leaf's spot",               Reach::StandOn,     leafSpot,                     trapped},
        Trigger{"the straight run's switch",     Reach::WalkAgainst, straightRunSwitch,            trapped},
        Trigger{"the switch of room (9, 3)",     Reach::WalkAgainst, doorSwitch,                   leaf},
        Trigger{"the end of the straight run",   Reach::StandOn,     straightRunEnd,               switched},
        Trigger{"Vuveda's laser switch",         Reach::WalkAgainst, vuvedasLaserSwitch,           run},
        Trigger{"the Water Token",               Reach::WalkAgainst, waterToken,                   rescued},
        Trigger{"the World of Water",            Reach::WalkAgainst, waterWorldDoor,               token},
        Trigger{"the World of Electricity",      Reach::WalkAgainst, electricWorldDoor,            token},
        Trigger{"Vuveda's sign",                 Reach::WalkAgainst, vuvedasSignPost,              waterCrystal},
        Trigger{"Lava Token Half A",             Reach::StandOn,     lavaTokenHalfA,               waterCrystal},
        Trigger{"the Water socket",              Reach::WalkAgainst, waterSocket.place,            waterCrystal},
        Trigger{"the Electric socket",           Reach::WalkAgainst, electricSocket.place,         electric},
        Trigger{"Vuveda's hint",                 Reach::WalkAgainst, gatesHintPost,                electric},
        Trigger{"the lava warp of room (10, 7)", Reach::WalkAgainst, fromTheEast.from,             electric},
        Trigger{"the warp back to room (10, 7)", Reach::WalkAgainst, backEast.from,                gateOfTwo},
        Trigger{"passage A",                     Reach::WalkAgainst, passageA.place,               electric},
        Trigger{"the Gate of Two",               Reach::WalkAgainst, overworld::gateOfTwo.place,   electric},
        Trigger{"the Wall Key",                  Reach::WalkAgainst, overworld::wallKey,           gateOfTwo},
        Trigger{"the warp of room (8, 9)",       Reach::WalkAgainst, millToTheWell.from,           gateOfTwo},
        Trigger{"the warp back to room (8, 9)",  Reach::WalkAgainst, wellToTheMill.from,           wallKey},
        Trigger{"passage D",                     Reach::WalkAgainst, passageD.place,               gateOfTwo},
        Trigger{"the Bend Block",                Reach::WalkAgainst, overworld::bendBlock,         gateOfTwo},
        Trigger{"the volcano",                   Reach::WalkAgainst, volcano,                      gateOfTwo},
        Trigger{"the picture puzzle",            Reach::EnterRoom,   picturePuzzle,                gateOfTwo},
        Trigger{"the puzzle's column lever",     Reach::WalkAgainst, puzzleLever(0),               gateOfTwo},
        Trigger{"the puzzle's row A lever",      Reach::WalkAgainst, puzzleLever(1),               gateOfTwo},
        Trigger{"the puzzle's row B lever",      Reach::WalkAgainst, puzzleLever(2),               gateOfTwo},
        Trigger{"the puzzle's row C lever",      Reach::WalkAgainst, puzzleLever(3),               gateOfTwo},
        Trigger{"the World of Storms",           Reach::WalkAgainst, entrances[3].door,            gateOfTwo},
        Trigger{"the warp of room (2, 8)",       Reach::WalkAgainst, fromTheWest.from,             gateOfTwo},
        Trigger{"the locked wall",               Reach::WalkAgainst, passageE.place,               wallKey},
        Trigger{"the World of Ice",              Reach::WalkAgainst, iceWorldDoor,                 lockedWall},
        Trigger{"the warp of room (4, 2)",       Reach::WalkAgainst, fromTheTower.from,            lockedWall},
        Trigger{"the warp back to room (4, 2)",  Reach::WalkAgainst, backToTower.from,             seven},
        Trigger{"passage B",                     Reach::WalkAgainst, passageB.place,               lockedWall},
        Trigger{"the World of Shadows",          Reach::WalkAgainst, entrances[4].door,            lockedWall},
        Trigger{"the laser of room (7, 2)",      Reach::WalkAgainst, zuzasLaser,                   lockedWall},
        Trigger{"the Bend Block's slot",         Reach::WalkAgainst, bendBlockSlot,                lockedWall},
        Trigger{"Zuza's cage",                   Reach::WalkAgainst, zuzasCage,                    lockedWall},
        Trigger{"Zuza",                          Reach::WalkAgainst, overworld::zuza,              zuza},
        Trigger{"the Ice socket",                Reach::WalkAgainst, iceSocket.place,              zuza},
        Trigger{"the way back from the volcano", Reach::WalkAgainst, volcanoBack.from,             zuza},
        Trigger{"the World of Fire",             Reach::WalkAgainst, entrances[0].door,            zuza},
        Trigger{"Zuza at the vine",              Reach::WalkAgainst, zuzaByTheVine,                fire},
        Trigger{"the Fire socket",               Reach::WalkAgainst, fireSocket.place,             fire},
        Trigger{"the World of The Sky",          Reach::WalkAgainst, entrances[1].door,            fire},
        Trigger{"the Sky socket",                Reach::WalkAgainst, skySocket.place,              sky},
        Trigger{"the World of The Dead",         Reach::WalkAgainst, entrances[2].door,            puzzle},
        Trigger{"the Death socket",              Reach::WalkAgainst, deadSocket.place,             puzzle},
        Trigger{"passage C",                     Reach::WalkAgainst, passageC.place,               seven},
        Trigger{"the warp back to room (2, 8)",  Reach::WalkAgainst, backWest.from,                seven},
        Trigger{"the Storm socket",              Reach::WalkAgainst, stormSocket.place,            seven},
        Trigger{"the Shadow socket",             Reach::WalkAgainst, shadowSocket.place,           seven},
        Trigger{"the Gate of Eight",             Reach::WalkAgainst, overworld::gateOfEight.place, seven},
        Trigger{"gold orb 1",                    Reach::WalkAgainst, orbAt(0),                     gateOfEight},
        Trigger{"gold orb 2",                    Reach::WalkAgainst, orbAt(1),                     gateOfEight},
        Trigger{"gold orb 3",                    Reach::WalkAgainst, orbAt(2),                     gateOfEight},
        Trigger{"gold orb 4",                    Reach::WalkAgainst, orbAt(3),                     gateOfEight},
        Trigger{"gold orb 5",                    Reach::WalkAgainst, orbAt(4),                     gateOfEight},
        Trigger{"the final puzzle",              Reach::StandOn,     finalPuzzleStairs,            secondCrystals},
        Trigger{"the lost level",                Reach::WalkAgainst, lostLevelDoor,                shelter},
        Trigger{"the Turbo level's door",        Reach::WalkAgainst, turboLevelDoor,               lost},
        Trigger{"the Turbo level",               Reach::WalkAgainst, turboLevelEntrance,           turbo},
        Trigger{"the skull's first eye",         Reach::WalkAgainst, lostEye,                      turbo},
        Trigger{"the skull's second eye",        Reach::WalkAgainst, turboEye,                     turbo},
        Trigger{"the RED SWORD",                 Reach::WalkAgainst, redSword,                     skull},
    };

    // Places that must be out of reach in the named stage. From the second entry on, that is the
    // last stage before the way opens: room (5, 6) is closed with the Electric Crystal and opens
    // with the Gate of Two. When a stage is put in between, the entry has to move to the new one.
    // Cells count from 1, so cell 0 stands for the room as a whole; for the final puzzle only cell
    // 17 is claimed to be shut.
    w.sealed = {
        {"the clearing after the trap",                 {7, 7, 0},   trapped},
        {"the east before the leaf",                    {9, 8, 0},   trapped},
        {"Vuveda's ruins before the straight run",      {7, 3, 0},   switched},
        {"the lake before the Water Token",             {10, 3, 0},  rescued},
        {"the west before the Gate of Two",             {5, 6, 0},   electric},
        {"the warp hub before the lava is crossed",     {10, 1, 0},  waterCrystal},
        {"the Ice door before the locked wall",         {9, 1, 0},   wallKey},
        {"the inside of the volcano before Zuza",       {10, 2, 0},  bendBlock},
        {"the graves before the picture puzzle",        {6, 10, 0},  sky},
        {"the mountain before seven crystals",          {1, 9, 0},   puzzle},
        {"the crystal display before the Gate of Eight", {6, 5, 0},  seven},
        {"the final puzzle before the second crystals", {6, 4, 17},  gateOfEight},
        {"the lost level's door before the shelter",    {9, 9, 0},   secondCrystals},
        {"the RED SWORD before the skull's path",       {2, 3, 0},   turbo},
    };

    // clang-format on

    w.exits = {
        into("the final puzzle", "VyFinal"),
        into("the World of Water", "Vywater"),
        WorldExit{"the World of Electricity",
                  "VyElectric.bgx",
                  "VyElectric.bbi",
                  {},
                  {"VyElectric.anm", "VyElectric.Exi", "VyElectric.bid"}},
        into("the World of Ice", "Vyice"),
        into("the lost level", "VyLost1"),
        into("the Turbo level", "VyLost2"),
        into("the World of Fire", "VyFire"),
        into("the World of The Sky", "VySky"),
        into("the World of The Dead", "VyDead"),
        into("the World of Storms", "VyStorm", "Vystorm.bgx"),
        into("the World of Shadows", "VyShadow", "Vyshadow.bgx"),
    };
    // Vy_Ex.bmp and Vy_ex.bmp differ only in a capital. Where the file system tells case apart
    // they are two names, so they should not be merged into one entry.
    w.pictures = {"Vy_Tarq.bmp", "Vy_Vuveda.bmp", "Vy_Zuza.bmp",  "Vy_Metabble.bmp",
                  "Vy_Ex.bmp",   "Vy_ex.bmp",     "Vy_Black.bmp", "Vy_Evil.bmp"};
    // The spelling counts here too: OhNo.mid and ohno.mid are separate entries. The list is not
    // limited to MIDI files, as TEV.wav shows.
    w.music = {"faxtown.mid", "s-wmill.mid",  "dq2world2.mid", "Smb2.mid",    "Adrenalin.mid",   "A-Tomb.mid",
               "S-Peak.mid",  "A-Btower.mid", "LaColorD.mid",  "Volcano.mid", "Divazudorev.mid", "OhNo.mid",
               "A-Tune1.mid", "A-Tune2.mid",  "Z4Clear.mid",   "TEV.wav",     "Ray_Theme.mid",   "Dw_ThemeStart.mid",
               "S-Clear.mid", "Scare.mid",    "S-Evil.mid",    "ohno.mid"};
    return w;
}

}  // namespace vy::validator
