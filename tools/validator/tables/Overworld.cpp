// The overworld: its story in the order the flags tell, from the arrival on cell 98 of room (7, 7)
// to the RED SWORD. Each stage holds the tile changes the story has made by then (the entry rules
// rebuild them from the flags) and the places where the hero comes back into the overworld.
#include <span>

#include "ShippedWorlds.h"
#include "scripts/OverworldTables.h"

namespace vy::validator {

namespace {

WorldExit into(const std::string& what, const std::string& base, const std::string& bgx = {}) {
    return WorldExit{
        what, bgx.empty() ? base + ".bgx" : bgx, base + ".bbi", {}, {base + ".anm", base + ".exi", base + ".bid"}};
}

}  // namespace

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
    w.messagePointsNamed = overworld::LastScriptedMessagePoint;
    // The Darkness world's portal brings the hero to cell 98 of room (7, 7).
    w.startFromEntryFile = false;
    w.start = {7, 7, 98};

    const std::string arrival = "on arrival";
    const std::string trapped = "after the trap";
    const std::string leaf = "after the leaf opened room (8, 8)";
    const std::string switched = "after the switch of room (9, 3)";
    const std::string run = "after the straight run";
    const std::string rescued = "after Vuveda's rescue";
    const std::string token = "with the Water Token";
    const std::string waterCrystal = "with the Water Crystal";
    const std::string electric = "with the Electric Crystal and both lava halves";
    const std::string gateOfTwo = "with the Gate of Two open";
    const std::string wallKey = "with the Wall Key's passage D open";
    const std::string lockedWall = "through the locked wall";
    const std::string bendBlock = "with the Bend Block set in";
    const std::string zuza = "with Zuza free";
    const std::string fire = "with the Fire Crystal";
    const std::string sky = "with the Sky Crystal";
    const std::string puzzle = "with the picture puzzle solved";
    const std::string seven = "with seven crystals";
    const std::string gateOfEight = "with the Gate of Eight open";
    const std::string secondCrystals = "with the eight second crystals";
    const std::string shelter = "after loading in the bomb shelter";
    const std::string lost = "back from the lost level";
    const std::string turbo = "with the Turbo level's door open";
    const std::string skull = "with the skull's path open";

    using namespace overworld;
    // The scripts' tables of a stage, in order.
    auto changes = [](std::initializer_list<std::span<const TileChange>> tables) {
        std::vector<TileChange> all;
        for (const auto& table : tables) all.insert(all.end(), table.begin(), table.end());
        return all;
    };
    auto one = [](const TileChange& change) { return std::span<const TileChange>(&change, 1); };
    auto passage = [](const Passage& p) { return std::span(p.tiles, static_cast<std::size_t>(p.tileCount)); };
    auto gate = [&](const Gate& g) { return changes({g.stage1, g.stage2, g.stage3}); };
    auto socket = [&](const Socket& s) { return one(s.fill); };

    const std::vector<TileChange> gateOfTwoOpen = gate(overworld::gateOfTwo);
    const std::vector<TileChange> gateOfEightOpen = gate(overworld::gateOfEight);

    // clang-format off
    w.stages = {
        Stage{arrival,        {},               {},                                                                      {},                                                     true},
        // Cut-scene 1 closes the way back east.
        Stage{trapped,        {},               changes({trapWalls}),                                                    {{6, 7, 105}},                                          false},
        // Cut-scene 2 opens the ruin wall of room (8, 8).
        Stage{leaf,           {trapped},        changes({eastSide}),                                                     {{8, 8, 76}},                                           false},
        Stage{switched,       {leaf},           changes({switchChanges}),                                                {{9, 3, 18}},                                           false},
        // Cut-scene 4 opens the west edge of room (8, 3).
        Stage{run,            {switched},       changes({straightRunDoors}),                                             {{8, 3, 16}},                                           false},
        Stage{rescued,        {run},            changes({vuvedaFree}),                                                   {},                                                     false},
        Stage{token,          {rescued},        changes({waterTokenBridge}),                                             {{7, 3, 15}},                                           false},
        Stage{waterCrystal,   {token},          changes({vuvedasSignStands, ruinsOpen}),                                 {{10, 3, 18}},                                          false},
        Stage{electric,       {waterCrystal},   changes({vuvedasStall, lavaCrossing}),                                   {{10, 10, 61}, {10, 1, 65}},                            false},
        Stage{gateOfTwo,      {electric},       changes({socket(waterSocket), socket(electricSocket), passage(passageA), gateOfTwoOpen}),
                                                                                                                         {{10, 1, 105}, {8, 9, 113}},                            false},
        Stage{wallKey,        {gateOfTwo},      changes({passage(passageD)}),                                            {},                                                     false},
        Stage{lockedWall,     {wallKey},        changes({passage(passageE)}),                                            {{9, 1, 28}, {3, 3, 52}, {10, 1, 17}},                  false},
        Stage{bendBlock,      {lockedWall},     changes({one(bendBlockTaken), one(bendBlockSetIn)}),                     {},                                                     false},
        Stage{zuza,           {bendBlock},      changes({socket(iceSocket), zuzaFree}),                                  {{10, 2, 109}, {8, 10, 101}},                           false},
        Stage{fire,           {zuza},           changes({zuzaAtTheVine, socket(fireSocket)}),                            {{8, 2, 40}},                                           false},
        Stage{sky,            {fire},           changes({rubbleCleared, socket(skySocket)}),                             {{7, 6, 61}, {5, 6, 23}},                               false},
        Stage{puzzle,         {sky},            changes({puzzleGateOpens}),                                              {},                                                     false},
        Stage{seven,          {puzzle},         changes({mountainOpens, socket(deadSocket), passage(passageC), socket(stormSocket), passage(passageB)}),
                                                                                                                         {{7, 10, 28}, {3, 10, 81}, {10, 1, 57}, {4, 1, 83}},    false},
        Stage{gateOfEight,    {seven},          changes({socket(shadowSocket), gateOfEightOpen}),                        {},                                                     false},
        Stage{secondCrystals, {gateOfEight},    changes({displayDoorsOpen}),                                             {},                                                     false},
        // Loading a save in room (9, 10) with the eight second crystals and no Lost Crystal.
        Stage{shelter,        {secondCrystals}, changes({shelterTrick}),                                                 {{9, 10, 61}},                                          false},
        Stage{lost,           {secondCrystals}, {},                                                                      {{6, 6, 6}},                                            false},
        Stage{turbo,          {lost},           changes({turboDoorOpens}),                                               {{1, 3, 82}},                                           false},
        Stage{skull,          {turbo},          changes({one(turboEyeFilled), one(lostEyeFilled), skullPath}),           {},                                                     false},
    };
    // clang-format on

    // The hero can still be anywhere he could be before: each stage also starts from the places of
    // the stages before it (the shelter's trick puts him into room (9, 10) alone).
    std::vector<Place> places;
    for (Stage& stage : w.stages) {
        const std::vector<Place> own = stage.arrivals;
        if (stage.name != shelter && stage.name != arrival)
            stage.arrivals.insert(stage.arrivals.end(), places.begin(), places.end());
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
    for (int k = 4; k <= 8; ++k) w.oneSidedEdges.push_back({6, 6, 1 + 11 * (k - 1)});   // the Gate of Two
    for (int k = 4; k <= 8; ++k) w.oneSidedEdges.push_back({6, 6, k});                  // the Gate of Eight

    // clang-format off
    w.triggers = {
        //       what                                          reach                place            stage
        Trigger{"the trap",                                     Reach::StandOn,     {6, 7, 105},     arrival},
        Trigger{"the lone tree",                                Reach::WalkAgainst, {6, 8, 42},      trapped},
        Trigger{"the leaf's spot",                              Reach::StandOn,     {8, 8, 76},      trapped},
        Trigger{"the straight run's switch",                    Reach::WalkAgainst, {8, 8, 48},      trapped},
        Trigger{"the switch of room (9, 3)",                    Reach::WalkAgainst, {9, 3, 19},      leaf},
        Trigger{"the end of the straight run",                  Reach::StandOn,     {8, 3, 16},      switched},
        Trigger{"Vuveda's laser switch",                        Reach::WalkAgainst, {7, 3, 68},      run},
        Trigger{"the Water Token",                              Reach::WalkAgainst, {7, 3, 14},      rescued},
        Trigger{"the World of Water",                           Reach::WalkAgainst, {10, 3, 18},     token},
        Trigger{"the World of Electricity",                     Reach::WalkAgainst, {10, 10, 61},    token},
        Trigger{"Vuveda's sign",                                Reach::WalkAgainst, {10, 4, 106},    waterCrystal},
        Trigger{"Lava Token Half A",                            Reach::StandOn,     {6, 8, 86},      waterCrystal},
        Trigger{"the Water socket",                             Reach::WalkAgainst, {6, 6, 81},      waterCrystal},
        Trigger{"the Electric socket",                          Reach::WalkAgainst, {6, 6, 72},      electric},
        Trigger{"Vuveda's hint",                                Reach::WalkAgainst, {10, 8, 19},     electric},
        Trigger{"the lava warp of room (10, 7)",                Reach::WalkAgainst, {10, 7, 63},     electric},
        Trigger{"the warp back to room (10, 7)",                Reach::WalkAgainst, {10, 1, 65},     gateOfTwo},
        Trigger{"passage A",                                    Reach::WalkAgainst, {10, 1, 64},     electric},
        Trigger{"the Gate of Two",                              Reach::WalkAgainst, {6, 6, 56},      electric},
        Trigger{"the Wall Key",                                 Reach::WalkAgainst, {4, 7, 107},     gateOfTwo},
        Trigger{"the warp of room (8, 9)",                      Reach::WalkAgainst, {8, 9, 113},     gateOfTwo},
        Trigger{"the warp back to room (8, 9)",                 Reach::WalkAgainst, {10, 1, 105},    wallKey},
        Trigger{"passage D",                                    Reach::WalkAgainst, {10, 1, 94},     gateOfTwo},
        Trigger{"the Bend Block",                               Reach::WalkAgainst, {8, 10, 30},     gateOfTwo},
        Trigger{"the volcano",                                  Reach::WalkAgainst, {8, 10, 101},    gateOfTwo},
        Trigger{"the picture puzzle",                           Reach::EnterRoom,   {5, 10, 0},      gateOfTwo},
        Trigger{"the puzzle's column lever",                    Reach::WalkAgainst, {5, 10, 6},      gateOfTwo},
        Trigger{"the puzzle's row A lever",                     Reach::WalkAgainst, {5, 10, 33},     gateOfTwo},
        Trigger{"the puzzle's row B lever",                     Reach::WalkAgainst, {5, 10, 56},     gateOfTwo},
        Trigger{"the puzzle's row C lever",                     Reach::WalkAgainst, {5, 10, 99},     gateOfTwo},
        Trigger{"the World of Storms",                          Reach::WalkAgainst, {3, 10, 81},     gateOfTwo},
        Trigger{"the warp of room (2, 8)",                      Reach::WalkAgainst, {2, 8, 60},      gateOfTwo},
        Trigger{"the locked wall",                              Reach::WalkAgainst, {10, 1, 100},    wallKey},
        Trigger{"the World of Ice",                             Reach::WalkAgainst, {9, 1, 28},      lockedWall},
        Trigger{"the warp of room (4, 2)",                      Reach::WalkAgainst, {4, 2, 43},      lockedWall},
        Trigger{"the warp back to room (4, 2)",                 Reach::WalkAgainst, {10, 1, 17},     seven},
        Trigger{"passage B",                                    Reach::WalkAgainst, {10, 1, 28},     lockedWall},
        Trigger{"the World of Shadows",                         Reach::WalkAgainst, {4, 1, 83},      lockedWall},
        Trigger{"the laser of room (7, 2)",                     Reach::WalkAgainst, {7, 2, 97},      lockedWall},
        Trigger{"the Bend Block's slot",                        Reach::WalkAgainst, {7, 2, 60},      lockedWall},
        Trigger{"Zuza's cage",                                  Reach::WalkAgainst, {7, 2, 27},      lockedWall},
        Trigger{"Zuza",                                         Reach::WalkAgainst, {7, 2, 28},      zuza},
        Trigger{"the Ice socket",                               Reach::WalkAgainst, {6, 6, 85},      zuza},
        Trigger{"the way back from the volcano",                Reach::WalkAgainst, {10, 2, 109},    zuza},
        Trigger{"the World of Fire",                            Reach::WalkAgainst, {8, 2, 40},      zuza},
        Trigger{"Zuza at the vine",                             Reach::WalkAgainst, {7, 6, 64},      fire},
        Trigger{"the Fire socket",                              Reach::WalkAgainst, {6, 6, 76},      fire},
        Trigger{"the World of The Sky",                         Reach::WalkAgainst, {7, 6, 61},      fire},
        Trigger{"the Sky socket",                               Reach::WalkAgainst, {6, 6, 48},      sky},
        Trigger{"the World of The Dead",                        Reach::WalkAgainst, {7, 10, 28},     puzzle},
        Trigger{"the Death socket",                             Reach::WalkAgainst, {6, 6, 39},      puzzle},
        Trigger{"passage C",                                    Reach::WalkAgainst, {10, 1, 58},     seven},
        Trigger{"the warp back to room (2, 8)",                 Reach::WalkAgainst, {10, 1, 57},     seven},
        Trigger{"the Storm socket",                             Reach::WalkAgainst, {6, 6, 52},      seven},
        Trigger{"the Shadow socket",                            Reach::WalkAgainst, {6, 6, 43},      seven},
        Trigger{"the Gate of Eight",                            Reach::WalkAgainst, {6, 6, 6},       seven},
        Trigger{"gold orb 1",                                   Reach::WalkAgainst, {9, 4, 71},      gateOfEight},
        Trigger{"gold orb 2",                                   Reach::WalkAgainst, {10, 8, 94},     gateOfEight},
        Trigger{"gold orb 3",                                   Reach::WalkAgainst, {7, 9, 61},      gateOfEight},
        Trigger{"gold orb 4",                                   Reach::WalkAgainst, {6, 2, 13},      gateOfEight},
        Trigger{"gold orb 5",                                   Reach::WalkAgainst, {1, 10, 57},     gateOfEight},
        Trigger{"the final puzzle",                             Reach::StandOn,     {6, 4, 17},      secondCrystals},
        Trigger{"the lost level",                               Reach::WalkAgainst, {9, 9, 39},      shelter},
        Trigger{"the Turbo level's door",                       Reach::WalkAgainst, {1, 3, 82},      lost},
        Trigger{"the Turbo level",                              Reach::WalkAgainst, {1, 3, 71},      turbo},
        Trigger{"the skull's first eye",                        Reach::WalkAgainst, {2, 2, 81},      turbo},
        Trigger{"the skull's second eye",                       Reach::WalkAgainst, {2, 2, 83},      turbo},
        Trigger{"the RED SWORD",                                Reach::WalkAgainst, {2, 3, 91},      skull},
    };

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
    w.pictures = {"Vy_Tarq.bmp", "Vy_Vuveda.bmp", "Vy_Zuza.bmp",  "Vy_Metabble.bmp",
                  "Vy_Ex.bmp",   "Vy_ex.bmp",     "Vy_Black.bmp", "Vy_Evil.bmp"};
    w.music = {"faxtown.mid", "s-wmill.mid",  "dq2world2.mid", "Smb2.mid",    "Adrenalin.mid",   "A-Tomb.mid",
               "S-Peak.mid",  "A-Btower.mid", "LaColorD.mid",  "Volcano.mid", "Divazudorev.mid", "OhNo.mid",
               "A-Tune1.mid", "A-Tune2.mid",  "Z4Clear.mid",   "TEV.wav",     "Ray_Theme.mid",   "Dw_ThemeStart.mid",
               "S-Clear.mid", "Scare.mid",    "S-Evil.mid",    "ohno.mid"};
    return w;
}

}  // namespace vy::validator
