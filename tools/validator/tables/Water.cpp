// The World of Water: the key and its door, the two strange objects and their rivers, the warp, the
// Water Crystal, the Magic Water and, after the Lens of Truth, the hidden way to the second crystal.
// The tile changes are the script's own tables.
#include <initializer_list>
#include <span>

#include "ShippedWorlds.h"
#include "scripts/WaterTables.h"

namespace vy::validator {

// Describes the world as one chain of stages, each adding its tile changes to the stage named
// before it. From the black door onward every stage follows another, so a stage put in the middle
// must be linked on both sides: its own predecessor, and the stage that follows it. Single changes
// pass through one() so that joined() can take them just as it takes whole tables such as
// water::firstRiver.
WorldCheck waterTables() {
    WorldCheck w;
    w.name = "Vywater";
    w.bgx = "Vywater.bgx";
    w.bbi = "Vywater.bbi";
    w.anm = "Vywater.anm";
    w.exi = "Vywater.exi";
    w.bid = "Vywater.bid";
    w.gab = "Vywater.gab";
    w.gai = "Vywater.gai";

    // The names serve as keys for the stage links, the triggers and the sealed places, so rows
    // should use these constants. They stand in the order of the story, which is also the order of
    // the chain below.
    const std::string start = "at the start";
    const std::string door = "with the black door open";
    const std::string objectA = "with the first strange object";
    const std::string riverA = "with the first river filled";
    const std::string objectB = "with the second strange object";
    const std::string riverB = "with the second river filled";
    const std::string crystal = "with the Water Crystal";
    const std::string magic = "with the Magic Water asked for";
    const std::string lens = "with the Lens of Truth";
    const std::string second = "with the Second Water Crystal";

    // The warp works in both directions as soon as its first pool can be reached.
    const Place overTheWarp = water::warpOut.to;
    // clang-format off
    w.stages = {
        //     stage    after      changes                                                       arrivals        from the start
        Stage{start,    {},        {},                                                           {},             true},
        Stage{door,     {},        joined({one(water::blackKeyTaken), one(water::doorOpened)}), {},             true},
        Stage{objectA,  {door},    joined({one(water::firstObjectTaken)}),                      {},             true},
        Stage{riverA,   {objectA}, joined({water::firstRiver}),                                 {overTheWarp},  true},
        Stage{objectB,  {riverA},  joined({one(water::secondObjectTaken)}),                     {overTheWarp},  true},
        Stage{riverB,   {objectB}, joined({water::secondRiver}),                                {overTheWarp},  true},
        Stage{crystal,  {riverB},  joined({one(water::crystalTaken)}),                          {overTheWarp},  true},
        Stage{magic,    {crystal}, joined({one(water::magicWaterShown)}),                       {overTheWarp},  true},
        Stage{lens,     {magic},   joined({one(water::magicWaterTaken), one(water::hiddenPassage)}), {overTheWarp}, true},
        Stage{second,   {lens},    joined({one(water::secondCrystalTaken)}),                    {overTheWarp},  true},
    };

    // The gate, the hero's arrival on the overworld and the music of the way back all come from
    // the one exitGate record, here and further down, so the three cannot drift apart.
    const Place exitGate = water::exitGate.gate;
    // A trigger is paired with the stage in which the hero first needs it. The key and the door
    // both belong to the start, because the door stage already contains the key taken and the door
    // opened. The second object is listed with the first river filled, the stage from which the
    // far end of the warp counts as an arrival. The two jetties use StandOn, since the hero steps
    // onto them, while the other places are walked against. The exit gate returns at three stages,
    // so that no later change shuts the hero in.
    w.triggers = {
        //      what                                    reach               place                            stage
        Trigger{"the way back to the overworld",        Reach::WalkAgainst, exitGate,                        start},
        Trigger{"the black key",                        Reach::WalkAgainst, water::blackKey,                 start},
        Trigger{"the black door",                       Reach::WalkAgainst, water::blackDoor,                start},
        Trigger{"the first strange object",             Reach::WalkAgainst, water::firstObject,              door},
        Trigger{"the jetty of the first river",         Reach::StandOn,     water::firstJetty,               objectA},
        Trigger{"the warp out",                         Reach::WalkAgainst, water::warpOut.from,             riverA},
        Trigger{"the warp back",                        Reach::WalkAgainst, water::warpBack.from,            riverA},
        Trigger{"the second strange object",            Reach::WalkAgainst, water::secondObject,             riverA},
        Trigger{"the jetty of the second river",        Reach::StandOn,     water::secondJetty,              objectB},
        Trigger{"the Water Crystal",                    Reach::WalkAgainst, water::waterCrystal.place,       riverB},
        Trigger{"the way back with the Water Crystal",  Reach::WalkAgainst, exitGate,                        crystal},
        Trigger{"the Magic Water",                      Reach::WalkAgainst, water::magicSpring,              magic},
        Trigger{"the Second Water Crystal",             Reach::WalkAgainst, water::secondWaterCrystal.place, lens},
        Trigger{"the way back with the second crystal", Reach::WalkAgainst, exitGate,                        second},
    };
    // Each place is tied to the last stage before its way opens. For example, the crystal isle is
    // sealed with the second object in hand, and the next stage, riverB, fills the river that
    // leads there. The warp is sealed at objectA, which is why overTheWarp appears as an arrival
    // only from riverA on; giving it to an earlier stage would contradict this row. The last two
    // rows share the magic stage because the Lens stage opens the hidden passage.
    w.sealed = {
        {"the grotto behind the black door",            {5, 5, 0},  start},
        {"the north of the lagoon before the river",    {2, 5, 33}, objectA},
        {"the warp before the first river",             {3, 4, 0},  objectA},
        {"the crystal isle before the second river",    {1, 1, 0},  objectB},
        {"the hidden tunnel before the Lens",           {5, 4, 0},  magic},
        {"the second crystal's shrine before the Lens", {3, 3, 0},  magic},
    };
    // clang-format on
    // The door and the river's mouth open one side of a room edge.
    w.oneSidedEdges = {{4, 5, 66}, {3, 5, 23}};
    w.exits = {
        WorldExit{"the way back",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  water::exitGate.arrival,
                  {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}},
    };
    w.pictures = {"Vy_Tarq.bmp", "Vy_Ex.bmp"};
    // The first piece is read from the script's exit record and follows any change there. The
    // other three are written out by name, so a piece renamed in the script has to be renamed here
    // as well.
    w.music = {water::exitGate.music, "A-Tune1.mid", "Openin.mid", "S-Clear.mid"};
    return w;
}

}  // namespace vy::validator
