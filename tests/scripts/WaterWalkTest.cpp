// A walk through the World of Water on the shipped worlds with the player's keys: in by its door on
// the overworld, to the key, the door, both strange objects and their rivers, over the warp to the
// Water Crystal and out; later back for the Magic Water and, with the Lens of Truth, the second
// crystal behind the hidden passage.
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using namespace story::water;

// The cells a water trigger watches that the hero can stand on: the two jetties and the two pools
// of the warp. The rest (key, door, objects, crystals, the exit gate) are walls until taken.
const std::set<Place> waterTriggerCells{{3, 5, 72}, {3, 1, 74}, {3, 4, 61}, {5, 1, 61}};

struct WaterWalk : StoryWalkRig {
    WaterWalk() {
        // The Water Token has been taken: the overworld's way to the lake is open.
        setFlags({1, 2, 3, 4, 5, 6, story::flags::WaterTokenTaken});
    }

    // From the shore of the overworld's lake in room (10, 3), in by the door on cell 18.
    void enterByTheDoor() {
        if (!frm.AtPosition(10, 3, 18)) frm.Teleport(10, 3, 40);
        answerBoxes(1);
        avoid.clear();
        ASSERT_TRUE(touch(10, 3, 18));
        ASSERT_EQ(state.worldName, "VYWATER");
        EXPECT_TRUE(frm.AtPosition(1, 5, 61));
        avoid = waterTriggerCells;
    }

    // Out by the gate in the corner of the landing: onto the door of the overworld's lake.
    void leave() {
        ASSERT_TRUE(touch(1, 5, 101));
        EXPECT_EQ(state.worldName, "VYOVERWORLD");
        EXPECT_TRUE(frm.AtPosition(10, 3, 18));
        EXPECT_TRUE(heroOnCell(18));
        EXPECT_EQ(musicPlaying(), "dq2world2.mid");
    }

    bool heroOnCell(int cell) const {
        return frm.imgHero.left() == FrmGame::cellLeft(cell) && frm.imgHero.top() == FrmGame::cellTop(cell);
    }
    bool has(const std::string& item) const {
        const auto& items = state.inventory.items();
        return std::any_of(items.begin(), items.end(), [&](const Value& v) { return v == item; });
    }
};

TEST(WaterStoryWalk, FromTheLakeDoorToEveryCrystalAndItemAndOut) {
    WaterWalk rig;
    rig.enterByTheDoor();

    // The black key in the grotto up the west shore, and the black door it opens.
    ASSERT_TRUE(rig.touch(1, 2, 38));
    EXPECT_TRUE(rig.has("Black Key"));
    EXPECT_EQ(rig.state.flags.item(BlackKeyTaken), "1");
    ASSERT_TRUE(rig.touch(4, 5, 66));
    EXPECT_EQ(rig.state.flags.item(DoorOpened), "1");

    // The first strange object behind the door, thrown into the first river from its jetty.
    ASSERT_TRUE(rig.touch(5, 5, 17));
    EXPECT_TRUE(rig.has("StrangeObjectA"));
    ASSERT_TRUE(rig.walkTo({3, 5, 72}));
    EXPECT_EQ(rig.state.flags.item(FirstRiverFilled), 1);

    // Across the ford to the whirlpool, which carries the hero to the isle in the north-east.
    ASSERT_TRUE(rig.touch(3, 4, 61));
    EXPECT_TRUE(rig.frm.AtPosition(5, 1, 61));

    // The second strange object in the cove, thrown into the second river.
    ASSERT_TRUE(rig.touch(3, 2, 75));
    EXPECT_TRUE(rig.has("StrangeObjectB"));
    ASSERT_TRUE(rig.walkTo({3, 1, 74}));
    EXPECT_EQ(rig.state.flags.item(SecondRiverFilled), 1);

    // The Water Crystal on its isle.
    ASSERT_TRUE(rig.touch(1, 1, 72));
    EXPECT_TRUE(rig.has("WATER CRYSTAL"));
    EXPECT_EQ(rig.state.flags2.item(story::flags2::WaterCrystal), 1);

    // Home over the warp and the ford.
    ASSERT_TRUE(rig.touch(5, 1, 61));
    EXPECT_TRUE(rig.frm.AtPosition(3, 4, 61));
    rig.leave();

    // Much later Zuza asks for the Magic Water; the spring of room (4, 2) shines with it.
    rig.setFlag2(story::flags2::LookingGlassGiven);
    rig.enterByTheDoor();
    ASSERT_TRUE(rig.touch(3, 4, 61));
    ASSERT_TRUE(rig.touch(4, 2, 67));
    EXPECT_TRUE(rig.has("Magic Water"));
    EXPECT_EQ(rig.state.flags2.item(story::flags2::MagicWater), 1);
    ASSERT_TRUE(rig.touch(5, 1, 61));
    rig.leave();

    // With the Lens of Truth the hollow rock of the grotto lets the hero through to the shrine.
    rig.setFlag(story::flags::LensHandedOver);
    rig.enterByTheDoor();
    ASSERT_TRUE(rig.touch(3, 3, 61));
    EXPECT_TRUE(rig.has("2ND WATER CRYSTAL"));
    EXPECT_EQ(rig.state.flags2.item(SecondCrystal), 1);
    rig.leave();

    std::cout << "water walk: " << rig.stepRuns() << " keys, " << rig.platform.nowMs() << " ms of virtual time\n";
}

}  // namespace
}  // namespace vy::test
