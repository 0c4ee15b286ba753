// A walk through the World of Electricity on the shipped worlds with the player's keys: in by its
// door on the overworld, to the relay room's switch and wire A in the store room, along line A to the
// cable halls, wire B to the generator, the gate's switch, the blue key in the vault and its door,
// wire C to the teleporter, the Lava Token half, the junction box and the Electric Crystal, and out;
// later, with the Lens of Truth, through the walled-in teleporter to the second crystal.
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using namespace story::electric;

// The cells an electric trigger watches that the hero can stand on: the switches, the wires, the
// key, the cut ends of the lines, the teleporter pads and the scrap heap. The rest (the lift, the
// blue door, the junction box, the crystals) are walls.
const std::set<Place> electricTriggerCells{
    {5, 2, 86}, {5, 3, 72}, {5, 1, 72}, {4, 3, 109}, {3, 2, 52}, {2, 4, 97}, {1, 1, 57},
    {5, 4, 48}, {3, 4, 68}, {3, 4, 24}, {1, 4, 41},  {2, 3, 48}, {1, 2, 96}, {2, 5, 48},
};

struct ElectricWalk : StoryWalkRig {
    ElectricWalk() {
        // The Water Token has been taken: the overworld's way to the plant is open.
        setFlags({1, 2, 3, 4, 5, 6, story::flags::WaterTokenTaken});
    }

    // From the overworld's room (10, 10), in by the door on cell 61.
    void enterByTheDoor() {
        if (state.mapPosX != 10 || state.mapPosY != 10) frm.Teleport(10, 10, 50);
        answerBoxes(1);
        avoid = {{10, 10, 61}};
        ASSERT_TRUE(touch(10, 10, 61));
        ASSERT_EQ(state.worldName, "VYELECTRIC");
        EXPECT_TRUE(frm.AtPosition(5, 1, 61));
        avoid = electricTriggerCells;
    }

    // Out by the lift in the corner of the first hall: onto the overworld's door.
    void leave() {
        ASSERT_TRUE(touch(5, 1, 21));
        EXPECT_EQ(state.worldName, "VYOVERWORLD");
        EXPECT_TRUE(frm.AtPosition(10, 10, 61));
        EXPECT_EQ(musicPlaying(), "SMB2.mid");
    }

    bool has(const std::string& item) const {
        const auto& items = state.inventory.items();
        return std::any_of(items.begin(), items.end(), [&](const Value& v) { return v == item; });
    }
};

TEST(ElectricStoryWalk, FromTheOverworldDoorToEveryCrystalAndItemAndOut) {
    ElectricWalk rig;
    rig.enterByTheDoor();

    // The relay room's switch opens the store room, where wire A lies.
    ASSERT_TRUE(rig.walkTo({5, 2, 86}));
    EXPECT_EQ(rig.state.flags.item(StoreRoomOpen), 1);
    ASSERT_TRUE(rig.walkTo({5, 3, 72}));
    EXPECT_TRUE(rig.has("Wire A"));

    // Line A mended opens the west door to the cable halls.
    ASSERT_TRUE(rig.touch(5, 1, 72));
    EXPECT_EQ(rig.state.flags.item(story::flags::WireAConnected), 1);

    // Wire B from the rack hall to the generator's cut end; the gate's switch in the south.
    ASSERT_TRUE(rig.walkTo({4, 3, 109}));
    EXPECT_TRUE(rig.has("Wire B"));
    ASSERT_TRUE(rig.walkTo({3, 2, 52}));
    EXPECT_EQ(rig.state.flags.item(WireBConnected), 1);
    ASSERT_TRUE(rig.walkTo({2, 4, 97}));
    EXPECT_EQ(rig.state.flags.item(GateSwitchUsed), 1);

    // Through the gate along the line to the vault, and the blue key to the blue door.
    ASSERT_TRUE(rig.walkTo({1, 1, 57}));
    EXPECT_TRUE(rig.has("Blue Key"));
    ASSERT_TRUE(rig.touch(4, 3, 116));
    EXPECT_EQ(rig.state.flags.item(BlueDoorOpened), 1);

    // Wire C to the cable below the teleporter, which then carries the hero to the scrap yards.
    ASSERT_TRUE(rig.walkTo({5, 4, 48}));
    EXPECT_TRUE(rig.has("Wire C"));
    ASSERT_TRUE(rig.walkTo({3, 4, 68}));
    EXPECT_EQ(rig.state.flags.item(WireCConnected), 1);
    ASSERT_TRUE(rig.touch(3, 4, 24));
    EXPECT_TRUE(rig.frm.AtPosition(1, 4, 41));

    // Half of the Lava Token on the scrap heap; a kick to the junction box; the Electric Crystal.
    ASSERT_TRUE(rig.walkTo({2, 5, 48}));
    EXPECT_TRUE(rig.has("Lava Token Half B"));
    ASSERT_TRUE(rig.touch(3, 5, 20));
    EXPECT_EQ(rig.state.flags.item(LineKicked), 1);
    ASSERT_TRUE(rig.touch(5, 5, 61));
    EXPECT_TRUE(rig.has("ELECTRIC CRYSTAL"));
    EXPECT_EQ(rig.state.flags2.item(story::flags2::ElectricCrystal), 1);

    // Back over the teleporter and out.
    ASSERT_TRUE(rig.touch(1, 4, 41));
    EXPECT_TRUE(rig.frm.AtPosition(3, 4, 24));
    rig.leave();

    // With the Lens of Truth the humming wall lets the hero through to the walled-in teleporter.
    rig.setFlag(story::flags::LensHandedOver);
    rig.enterByTheDoor();
    ASSERT_TRUE(rig.touch(2, 3, 48));
    EXPECT_TRUE(rig.frm.AtPosition(1, 2, 96));
    ASSERT_TRUE(rig.touch(1, 2, 60));
    EXPECT_TRUE(rig.has("2ND ELECTRIC CRYSTAL"));
    EXPECT_EQ(rig.state.flags2.item(SecondCrystal), 1);
    ASSERT_TRUE(rig.touch(1, 2, 96));
    EXPECT_TRUE(rig.frm.AtPosition(2, 3, 48));
    rig.leave();

    std::cout << "electric walk: " << rig.stepRuns() << " keys, " << rig.platform.nowMs() << " ms of virtual time\n";
}

}  // namespace
}  // namespace vy::test
