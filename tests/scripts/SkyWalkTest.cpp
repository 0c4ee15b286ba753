// A walk through the World of the Sky on the shipped maps with the player's keys: up the sprout of
// overworld room (7, 6), the first flame and the first switch in the south, over the gold bridge to
// the second flame and the second switch, through the cloud arch to the temple, both flames set, the
// Sky Crystal, with the Lens the Second Sky Crystal, down through the hole in the clouds, and up once
// more to climb down the vine.
#include "scripts/StoryWalkRig.h"

namespace vy::test {
namespace {

// The cells that a trigger of the Sky watches: switches, flames, sockets, crystals, the hole and the
// vine.
const std::set<Place> skyTriggerCells{
    {4, 5, 72}, {4, 1, 29}, {5, 5, 72}, {3, 1, 75}, {1, 2, 70},
    {1, 2, 74}, {4, 1, 3},  {1, 5, 72}, {2, 5, 83}, {3, 5, 94},
};

TEST(SkyStoryWalk, FromTheSproutToBothCrystalsAndDownByBothWays) {
    StoryWalkRig rig;
    rig.avoid = skyTriggerCells;
    rig.setFlag(62);  // the sprout has been watered
    auto upTheSprout = [&rig] {
        rig.standAt(7, 6, 72);
        rig.answerBoxes(1);
        ASSERT_TRUE(rig.touch(7, 6, 61));
        ASSERT_EQ(rig.state.worldName, "VYSKY");
        EXPECT_TRUE(rig.frm.AtPosition(3, 5, 61));
    };
    upTheSprout();
    EXPECT_EQ(rig.story({"box"}), std::vector<std::string>{"box The World of The Sky"});

    ASSERT_TRUE(rig.touch(5, 5, 72));
    EXPECT_EQ(rig.state.flags2.item(21), 1);
    ASSERT_TRUE(rig.touch(4, 5, 72));
    rig.standStill();  // the bridge is laid at the next key
    ASSERT_TRUE(rig.touch(3, 1, 75));
    EXPECT_EQ(rig.state.flags2.item(22), 1);
    ASSERT_TRUE(rig.touch(4, 1, 29));
    rig.standStill();  // the bridge goes, the arch opens
    ASSERT_TRUE(rig.touch(1, 2, 70));
    ASSERT_TRUE(rig.touch(1, 2, 74));
    EXPECT_EQ(rig.tileAt(1, 2, 6, 8), "A0");
    ASSERT_TRUE(rig.touch(1, 5, 72));
    EXPECT_EQ(rig.state.flags2.item(23), 1);

    // The Lens of Truth, as the World of Shadows would hand it over; the next drawing opens the way.
    rig.setFlag(82);
    rig.press(ui::vk::Enter);
    ASSERT_TRUE(rig.touch(2, 5, 83));
    EXPECT_EQ(rig.state.flags2.item(41), 1);
    EXPECT_EQ(rig.state.inventory.items(),
              (std::vector<Value>{"Sacred Flame 1", "Sacred Flame 2", "SKY CRYSTAL", "2ND SKY CRYSTAL"}));

    // The bridge is gone: the way down is the hole in the clouds.
    ASSERT_TRUE(rig.touch(4, 1, 3));
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(5, 6, 23));
    EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");

    // Up again later in the same run: the arch is still open, the bridge still gone; the vine leads
    // down.
    upTheSprout();
    rig.standStill();
    EXPECT_EQ(rig.tileAt(3, 3, 5, 1), "F1");
    EXPECT_EQ(rig.tileAt(2, 2, 5, 6), "B0");
    ASSERT_TRUE(rig.touch(3, 5, 94));
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(7, 6, 61));
    EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
}

}  // namespace
}  // namespace vy::test
