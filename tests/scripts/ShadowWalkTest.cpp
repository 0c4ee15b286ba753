// A walk through the World of Shadows on the shipped data, with the player's keys: in by the door of
// overworld room (4, 1), to the Shadow Crystal (which ends the visit outside), in again with the five
// gold orbs for the Lens of Truth, through the hidden way to the Second Shadow Crystal and out by the
// silver ring.
#include <iostream>

#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using namespace story;

TEST(ShadowStoryWalk, FromTheDoorToBothCrystalsAndTheLensAndOut) {
    StoryWalkRig rig;
    rig.state.screenFlashing = Off;
    rig.avoid = {{5, 1, 60}, {5, 2, 61}, {3, 5, 105}, {4, 1, 83}};
    auto inAtTheDoor = [&rig] {
        rig.frm.Teleport(4, 1, 61);
        rig.answerBoxes(1);
        ASSERT_TRUE(rig.touch(4, 1, 83));
        ASSERT_EQ(rig.state.worldName, "VYSHADOW");
        EXPECT_EQ(rig.story({"box"}), std::vector<std::string>{"box The World of Shadows"});
        EXPECT_TRUE(rig.frm.AtPosition(3, 5, 39));
    };
    auto outAtTheDoor = [&rig] {
        EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
        EXPECT_TRUE(rig.frm.AtPosition(4, 1, 83));
        EXPECT_EQ(rig.musicPlaying(), "A-Btower.mid");
    };
    const int keysBefore = rig.keysPressed;
    const std::int64_t timeBefore = rig.platform.nowMs();

    // First visit: the Shadow Crystal wakes the Guardian, who puts the hero outside.
    inAtTheDoor();
    ASSERT_TRUE(rig.touch(5, 1, 60));
    EXPECT_EQ(rig.state.flags2.item(flags2::ShadowCrystal), 1);
    outAtTheDoor();

    // With the five gold orbs (the overworld's), the Lens; then through the hidden way.
    for (int k = flags2::FirstGoldOrb; k <= flags2::FirstGoldOrb + 4; ++k) rig.setFlag2(k);
    inAtTheDoor();
    ASSERT_TRUE(rig.touch(5, 1, 60));
    EXPECT_EQ(rig.state.flags2.item(flags2::CarriesLens), 1);
    EXPECT_EQ(rig.state.flags.item(shadow::LensHandedOver), 1);
    ASSERT_TRUE(rig.touch(5, 2, 61));
    EXPECT_EQ(rig.state.flags2.item(flags2::ShadowSecondCrystal), 1);

    ASSERT_TRUE(rig.touch(3, 5, 105));
    outAtTheDoor();
    std::cout << "shadow walk: " << rig.keysPressed - keysBefore << " keys, " << rig.platform.nowMs() - timeBefore
              << " ms of virtual time\n";
}

}  // namespace
}  // namespace vy::test
