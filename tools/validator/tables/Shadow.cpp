// The World of Shadows: the way from the entrance hall to the Shadow Crystal, and after the Lens of
// Truth the hidden way of the cold hall to the Second Shadow Crystal.
#include "ShippedWorlds.h"
#include "scripts/ShadowTables.h"

namespace vy::validator {

WorldCheck shadowTables() {
    using namespace shadows;
    WorldCheck w;
    w.name = "VyShadow";
    w.bgx = "Vyshadow.bgx";
    w.bbi = "VyShadow.bbi";
    w.anm = "VyShadow.anm";
    w.exi = "VyShadow.exi";
    w.bid = "VyShadow.bid";
    w.gab = "VyShadow.gab";
    w.gai = "VyShadow.gai";

    const std::string firstVisit = "on the first visit";
    const std::string crystalTaken = "after the Shadow Crystal";
    const std::string lens = "with the Lens of Truth";
    const std::string secondTaken = "after the Second Shadow Crystal";
    // clang-format off
    w.stages = {
        //     stage          after            changes                             arrivals  from the start
        Stage{firstVisit,    {},              {},                                 {},       true},
        Stage{crystalTaken,  {},              {CrystalCleared},        {},       true},
        Stage{lens,          {crystalTaken},  {HiddenWayOpen},         {},       true},
        Stage{secondTaken,   {lens},          {SecondCrystalCleared},  {},       true},
    };
    w.triggers = {
        //       what                                      reach                place                         stage
        Trigger{"the Shadow Crystal wakes the Guardian",    Reach::WalkAgainst, CrystalSpot,        firstVisit},
        Trigger{"the Guardian hands over the Lens",         Reach::WalkAgainst, CrystalSpot,        crystalTaken},
        Trigger{"the Second Shadow Crystal",                Reach::WalkAgainst, SecondCrystalSpot,  lens},
        Trigger{"the way out",                              Reach::WalkAgainst, ExitSpot,           firstVisit},
        Trigger{"the way out",                              Reach::WalkAgainst, ExitSpot,           secondTaken},
    };
    // clang-format on
    // The hidden way opens the east wall of the cold hall onto the passage beyond.
    w.oneSidedEdges = {{1, 3, 66}, {2, 3, 56}};
    // Until the Lens the rooms beyond the hidden way stay out of reach.
    for (Place room : {Place{2, 3, 0}, Place{3, 3, 0}, Place{4, 3, 0}, Place{4, 2, 0}, Place{5, 2, 0}}) {
        w.sealed.push_back({"the rooms beyond the hidden way", room, crystalTaken});
    }
    w.exits = {
        WorldExit{"the way back",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  OverworldDoor,
                  {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}},
    };
    for (const Line& line : CrystalScene) w.pictures.push_back(line.portrait);
    for (const Line& line : LensScene) w.pictures.push_back(line.portrait);
    w.pictures.push_back(SecondCrystalLine.portrait);
    w.music = {OverworldMusic};
    return w;
}

}  // namespace vy::validator
