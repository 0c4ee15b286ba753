// The Turbo Level: one track from the start to the Turbo Crystal and back to the exit ring.
#include "ShippedWorlds.h"
#include "scripts/Lost2Tables.h"

namespace vy::validator {

WorldCheck lost2Tables() {
    using namespace vy::lost2;
    WorldCheck w;
    w.name = "VyLost2";
    w.bgx = "VyLost2.bgx";
    w.bbi = "VyLost2.bbi";
    w.anm = "VyLost2.anm";
    w.exi = "VyLost2.exi";
    w.bid = "VyLost2.bid";
    // The extension is in capitals here, unlike the others. On a file system that tells case
    // apart, changing it would name a different file.
    w.gab = "VyLost2.GAB";
    w.gai = "VyLost2.gai";
    const std::string start = "at the start";
    const std::string taken = "with the crystal taken";
    // The second stage follows the first and adds a single tile change, copied field by field from
    // the script's crystalTaken.
    w.stages = {
        Stage{start, {}, {}, {}, true},
        Stage{taken,
              {start},
              {{crystalTaken.xRoom, crystalTaken.yRoom, crystalTaken.xTile, crystalTaken.yTile, crystalTaken.code,
                crystalTaken.wall}},
              {},
              true},
    };
    // The exit ring is listed for both stages, so it has to be within reach whether or not the
    // crystal has been taken.
    w.triggers = {
        {"the Turbo Crystal", Reach::WalkAgainst, {CrystalRoomX, CrystalRoomY, CrystalCell}, start},
        {"the exit ring", Reach::StandOn, {ExitRoomX, ExitRoomY, ExitCell}, start},
        {"the exit ring after the crystal", Reach::StandOn, {ExitRoomX, ExitRoomY, ExitCell}, taken},
    };
    // Both exits lead into the overworld but to different cells. The second lists no further
    // files, since the first already names them.
    w.exits = {
        WorldExit{"the exit ring",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  {BackX, BackY, BackCell},
                  {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}},
        WorldExit{"the exit ring's arrival before the move",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  {LoadX, LoadY, LoadCell},
                  {}}};
    w.pictures = {"Vy_Ex.bmp"};
    w.music = {LoadMusic};
    return w;
}

}  // namespace vy::validator
