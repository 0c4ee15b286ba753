// The World of Storms: the four floor plates and their bridges in the order the way needs them, the
// Storm Crystal past the last bridge, and after the Lens of Truth the climb to the Second Storm
// Crystal.
#include <algorithm>

#include "ShippedWorlds.h"
#include "scripts/StormTables.h"

namespace vy::validator {

namespace {

// Turns one plate's bridge into the list of tile changes a stage takes. The script's table holds
// the bridge tiles together with a separate count, so just the first bridgeTiles entries are
// copied, in table order. A plate with a count of 0 gives an empty list, and a stage built from it
// would change nothing.
std::vector<TileChange> bridgeOf(int plate) {
    // The index counts from 0, so bridgeOf(2) is the third plate. A negative index becomes a huge
    // unsigned number in the cast, and at() then throws instead of reading outside the table.
    const storms::Plate& p = storms::Plates.at(static_cast<std::size_t>(plate));
    std::vector<TileChange> changes;
    // The clamp to 0 matters because a negative count cast to size_t would ask for an enormous
    // reservation and throw. With it, a negative count ends as an empty list, since the loop below
    // does not run either.
    changes.reserve(static_cast<std::size_t>(std::max(p.bridgeTiles, 0)));
    // A count larger than the bridge table makes at() throw here, so a mismatch between the two
    // stops the build of the table.
    for (int k = 0; k < p.bridgeTiles; ++k) changes.push_back(p.bridge.at(static_cast<std::size_t>(k)));
    return changes;
}

}  // namespace

// Fills one record for the world, with the stages as its backbone: triggers and sealed places
// refer to a stage by name, and a later stage names the one it follows. Bridge tiles, plate spots
// and crystal changes come from the script's own tables, so a change there reaches this check
// without an edit here.
WorldCheck stormTables() {
    using namespace storms;
    WorldCheck w;
    w.name = "VyStorm";
    w.bgx = "Vystorm.bgx";
    w.bbi = "VyStorm.bbi";
    w.anm = "VyStorm.anm";
    w.exi = "VyStorm.exi";
    w.bid = "VyStorm.bid";
    w.gab = "VyStorm.gab";
    w.gai = "VyStorm.gai";

    // These strings are the keys that tie the lists below together. Use the constants in new rows
    // instead of retyping the text, so that a reworded name stays the same everywhere.
    const std::string arrival = "on arrival";
    const std::string firstOnly = "with only the first bridge";
    const std::string secondOnly = "with only the second bridge";
    const std::string twoBridges = "with the first two bridges";
    const std::string threeBridges = "with three bridges";
    const std::string fourBridges = "with all four bridges";
    const std::string crystal = "after the Storm Crystal";
    const std::string lens = "with the Lens of Truth";
    const std::string second = "after the Second Storm Crystal";
    // clang-format off
    w.stages = {
        //     stage          after            changes                                arrivals  from the start
        Stage{arrival,       {},              {},                                    {},       true},
        Stage{firstOnly,     {},              bridgeOf(0),                           {},       true},
        Stage{secondOnly,    {},              bridgeOf(1),                           {},       true},
        Stage{twoBridges,    {firstOnly},     bridgeOf(1),                           {},       true},
        Stage{threeBridges,  {twoBridges},    bridgeOf(2),                           {},       true},
        Stage{fourBridges,   {threeBridges},  bridgeOf(3),                           {},       true},
        Stage{crystal,       {fourBridges},   {CrystalCleared},           {},       true},
        Stage{lens,          {crystal},       {HiddenWayOpen},            {},       true},
        Stage{second,        {lens},          {SecondCrystalCleared},     {},       true},
    };
    // Each plate is listed under the stage in which its way has just opened. The first two need no
    // bridge, so both belong to the arrival; the third needs bridges one and two, the fourth also
    // needs the third. The way out is listed twice, at the first and the last stage, because the
    // tile changes in between could cut it off.
    w.triggers = {
        //       what                         reach                place                        stage
        Trigger{"the first plate",             Reach::WalkAgainst, Plates[0].spot,     arrival},
        Trigger{"the second plate",            Reach::WalkAgainst, Plates[1].spot,     arrival},
        Trigger{"the third plate",             Reach::WalkAgainst, Plates[2].spot,     twoBridges},
        Trigger{"the fourth plate",            Reach::WalkAgainst, Plates[3].spot,     threeBridges},
        Trigger{"the Storm Crystal",           Reach::WalkAgainst, CrystalSpot,        fourBridges},
        Trigger{"the Second Storm Crystal",    Reach::WalkAgainst, SecondCrystalSpot,  lens},
        Trigger{"the way out",                 Reach::WalkAgainst, ExitSpot,           arrival},
        Trigger{"the way out",                 Reach::WalkAgainst, ExitSpot,           second},
    };
    // Counterpart of the triggers: places that must stay out of reach, each tied to a stage just
    // before the one that opens it. The third plate's terrace needs two rows, one per single
    // bridge, because either bridge alone must not be enough. If a bridge is moved to another
    // stage, its row here has to move too.
    w.sealed = {
        {"the third plate's terrace, which needs both first bridges", {3, 3, 0},  firstOnly},
        {"the third plate's terrace, which needs both first bridges", {3, 3, 0},  secondOnly},
        {"the fourth plate, before its bridge",                      {3, 2, 90}, twoBridges},
        {"the crystal's approach, before the last bridge",           {4, 3, 0},  threeBridges},
        {"the climb to the second crystal, before the Lens",         {5, 2, 0},  crystal},
    };
    // clang-format on
    // The bridges of the second and fourth plates lie on room edges.
    w.oneSidedEdges = {{2, 2, 112}, {2, 2, 113}, {2, 3, 2}, {2, 3, 3}, {3, 3, 22}, {3, 3, 33}, {4, 3, 12}, {4, 3, 23}};
    w.exits = {
        WorldExit{"the way back",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  OverworldDoor,
                  {"VyOverWorld.anm", "VyOverWorld.exi", "vyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}},
    };
    w.pictures = {"Vy_Ex.bmp"};
    w.music = {OverworldMusic};
    return w;
}

}  // namespace vy::validator
