// A walk through the World of Storms on the shipped data, with the player's keys: in by the door of
// overworld room (3, 10), over the four floor plates in the order their bridges need, to the Storm
// Crystal and out by the swirl on the landing; then, with the Lens of Truth handed over (as the World
// of Shadows does), in again over the bridges that the entry rules let down, through the thin rock to
// the Second Storm Crystal, and out.
#include <iostream>

#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using namespace story;

TEST(StormStoryWalk, FromTheDoorOverThePlatesToBothCrystalsAndOut) {
    StoryWalkRig rig;
    rig.state.screenFlashing = Off;
    rig.avoid = {{1, 3, 20}, {2, 1, 21}, {3, 3, 31}, {3, 2, 90}, {5, 3, 50}, {5, 1, 36}, {1, 2, 57}, {3, 10, 81}};
    const int keysBefore = rig.keysPressed;
    const std::int64_t timeBefore = rig.platform.nowMs();

    auto inAtTheDoor = [&rig] {
        rig.frm.Teleport(3, 10, 61);
        rig.answerBoxes(1);
        ASSERT_TRUE(rig.touch(3, 10, 81));
        ASSERT_EQ(rig.state.worldName, "VYSTORM");
        EXPECT_EQ(rig.state.screenFlashing, On);
    };
    auto outAtTheDoor = [&rig] {
        ASSERT_TRUE(rig.touch(1, 2, 57));
        EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
        EXPECT_TRUE(rig.frm.AtPosition(3, 10, 81));
        EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
        EXPECT_EQ(rig.state.screenFlashing, Off);
    };

    inAtTheDoor();
    // The plates, in the order the way needs their bridges.
    const std::vector<std::pair<Place, int>> plates{
        {{1, 3, 20}, storm::FirstPlate},
        {{2, 1, 21}, storm::SecondPlate},
        {{3, 3, 31}, storm::ThirdPlate},
        {{3, 2, 90}, storm::FourthPlate},
    };
    for (const auto& [plate, pressed] : plates) {
        ASSERT_TRUE(rig.touch(plate.x, plate.y, plate.cell)) << "plate " << pressed;
        EXPECT_EQ(rig.state.flags.item(pressed), 1);
    }
    ASSERT_TRUE(rig.touch(5, 3, 50));
    EXPECT_EQ(rig.state.flags2.item(flags2::StormCrystal), 1);
    EXPECT_EQ(rig.state.screenFlashing, On) << "the lightning lasts the whole visit";
    outAtTheDoor();

    rig.setFlag(shadow::LensHandedOver);
    inAtTheDoor();
    ASSERT_TRUE(rig.touch(5, 1, 36));
    EXPECT_EQ(rig.state.flags2.item(storm::SecondCrystal), 1);
    outAtTheDoor();
    std::cout << "storm walk: " << rig.keysPressed - keysBefore << " keys, " << rig.platform.nowMs() - timeBefore
              << " ms of virtual time\n";
}

}  // namespace
}  // namespace vy::test
