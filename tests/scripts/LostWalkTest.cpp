// Walks through the two lost levels on the shipped worlds with the player's keys. The first: in by
// the overworld's door in room (9, 9), every switch, the lock, the eight marks, the straight run,
// and the Lost Crystal, which puts the hero back beside the Gate of Eight. The second: in by the
// mountain door, along the track to the Turbo Crystal and back to the exit ring.
#include <gtest/gtest.h>

#include "scripts/Lost1Tables.h"
#include "scripts/Lost2Tables.h"
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using story::flags::GateOfEightOpen;
using story::flags2::LostCrystal;
using story::flags2::ShadowSecondCrystal;
using story::flags2::TurboCrystal;

struct LostWalk : StoryWalkRig {
    // Every key the hero presses in the levels.
    int keys() { return stepRunsIn["VYLOST1"] + stepRunsIn["VYLOST2"]; }

    // Every cell of the first level that a rule watches and the hero can step onto: the teleport
    // cells, the floor switches, the door's plates, the marks and the crystal hall's switch.
    void avoidTheFirstLevelsTriggers() {
        using namespace lost1;
        avoid.clear();
        for (std::span<const MazeRule> rules :
             {std::span<const MazeRule>(firstMazeRules), std::span<const MazeRule>(secondMazeRules)}) {
            for (const MazeRule& rule : rules) avoid.insert({rule.x, rule.y, rule.target});
        }
        avoid.insert({DoorRoomX, DoorRoomY, DoorOpenCell});
        avoid.insert({DoorRoomX, DoorRoomY, DoorShutCell});
        for (const TrailMark& mark : trail) avoid.insert({mark.x, mark.y, mark.cell});
        avoid.insert({CrystalHallX, CrystalHallY, CrystalHallSwitch});
    }

    bool has(const std::string& item) const {
        const auto& items = state.inventory.items();
        return std::any_of(items.begin(), items.end(), [&](const Value& v) { return v == item; });
    }
    bool opened(std::span<const vy::TileChange> changes) const {
        return std::all_of(changes.begin(), changes.end(),
                           [&](const vy::TileChange& c) { return tileAt(c.xRoom, c.yRoom, c.xTile, c.yTile) == "M0"; });
    }
};

TEST(LostLevelWalk, FromTheOverworldDoorThroughEveryPuzzleToTheLostCrystalAndBack) {
    using namespace lost1;
    LostWalk rig;
    rig.setFlag(GateOfEightOpen);  // the way the crystal puts the hero back is open by then
    rig.frm.Teleport(9, 9, 50);
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(9, 9, 39));
    ASSERT_EQ(rig.state.worldName, "VYLOST1");
    EXPECT_TRUE(rig.frm.AtPosition(1, 1, 61));
    rig.avoidTheFirstLevelsTriggers();

    // Down into the quiet room and over to the start of the long hall, where both switches open
    // its walls; and back.
    ASSERT_TRUE(rig.touch(1, 2, 102));
    EXPECT_TRUE(rig.frm.AtPosition(3, 5, 21));
    ASSERT_TRUE(rig.touch(3, 5, 31));
    ASSERT_TRUE(rig.touch(3, 5, 97));
    EXPECT_TRUE(rig.opened(firstHallGate) && rig.opened(firstHallEnd));
    ASSERT_TRUE(rig.touch(3, 5, 21));
    EXPECT_TRUE(rig.frm.AtPosition(1, 2, 102));

    // East along the strip of halls: the switches of the nooks open the way south to the door and
    // the way down the east rooms, where the first three marks light.
    ASSERT_TRUE(rig.touch(4, 1, 21));
    EXPECT_TRUE(rig.opened(northWestGate));
    ASSERT_TRUE(rig.touch(5, 1, 13));
    EXPECT_TRUE(rig.opened(eastGate));
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(rig.walkTo({trail[k].x, trail[k].y, trail[k].cell})) << "mark " << k + 1;
        EXPECT_EQ(rig.state.trailSteps[k + 1], On) << "mark " << k + 1;
    }
    EXPECT_TRUE(rig.opened(hubGateD));

    // Over to the hub's upper hall and its two switches, and back to the strip.
    ASSERT_TRUE(rig.touch(6, 3, 31));
    EXPECT_TRUE(rig.frm.AtPosition(4, 5, 15));
    ASSERT_TRUE(rig.touch(4, 5, 32));
    ASSERT_TRUE(rig.touch(4, 5, 24));
    ASSERT_TRUE(rig.touch(4, 5, 19));
    EXPECT_TRUE(rig.frm.AtPosition(4, 1, 65));

    // From the end of the strip to the hub's lower hall and its two switches, then to the humming
    // stone, which wakes the lock; the switch next door opens the lock room's upper gate.
    ASSERT_TRUE(rig.touch(6, 1, 17));
    EXPECT_TRUE(rig.frm.AtPosition(4, 5, 103));
    ASSERT_TRUE(rig.touch(4, 5, 90));
    ASSERT_TRUE(rig.touch(4, 5, 98));
    ASSERT_TRUE(rig.touch(4, 5, 107));
    EXPECT_TRUE(rig.frm.AtPosition(5, 4, 51));
    rig.standStill();
    EXPECT_EQ(rig.state.lockArmed, On);
    ASSERT_TRUE(rig.touch(4, 4, 19));
    EXPECT_TRUE(rig.opened(lockRoomUpper));

    // Down to the last hall's upper room and its two switches: the long hall is open end to end.
    ASSERT_TRUE(rig.touch(5, 5, 13));
    ASSERT_TRUE(rig.touch(5, 5, 31));
    EXPECT_TRUE(rig.opened(lastHallGateB) && rig.opened(lastHallGateC) && rig.opened(hubGateE));

    // Back to the strip by the hub and up to the lock: its three marked stones in their order.
    ASSERT_TRUE(rig.touch(5, 4, 51));
    ASSERT_TRUE(rig.touch(4, 5, 103));
    EXPECT_TRUE(rig.frm.AtPosition(6, 1, 17));
    for (int stone : {LockFirst, LockSecond, LockThird}) ASSERT_TRUE(rig.touch(LockRoomX, LockRoomY, stone));
    EXPECT_TRUE(rig.opened(lockRoomLower));
    EXPECT_EQ(rig.state.lockOpened, On);

    // West to the hall of marks four to six, then south through the opened way to the door.
    for (std::size_t k = 3; k < 6; ++k) {
        ASSERT_TRUE(rig.walkTo({trail[k].x, trail[k].y, trail[k].cell})) << "mark " << k + 1;
        EXPECT_EQ(rig.state.trailSteps[k + 1], On) << "mark " << k + 1;
    }
    ASSERT_TRUE(rig.touch(DoorRoomX, DoorRoomY, DoorOpenCell));
    EXPECT_EQ(rig.tileAt(1, 5, 7, 4), "D0");
    for (std::size_t k = 6; k < 8; ++k) {
        ASSERT_TRUE(rig.walkTo({trail[k].x, trail[k].y, trail[k].cell})) << "mark " << k + 1;
        EXPECT_EQ(rig.state.trailSteps[k + 1], On) << "mark " << k + 1;
    }
    EXPECT_EQ(rig.tileAt(5, 6, 6, 6), "50") << "the seal is broken";

    // Back through the door and up to the quiet room, over to the long hall's start, and east along
    // it with nothing but Right until it comes out.
    ASSERT_TRUE(rig.touch(1, 2, 102));
    ASSERT_TRUE(rig.walkTo({3, 5, 58}));
    rig.standStill();
    ASSERT_EQ(rig.state.eastRunArmed, On);
    for (int presses = 0; !(rig.state.mapPosX == 6 && rig.state.mapPosY == 5) && presses < 40; ++presses)
        rig.press(Right);
    EXPECT_EQ(rig.state.trailSteps[0], On) << "the straight run's reward";
    EXPECT_TRUE(rig.opened(runRewardWay));

    // South to the crystal hall: its switch opens the west wall; past the broken seal to the crystal.
    ASSERT_TRUE(rig.touch(CrystalHallX, CrystalHallY, CrystalHallSwitch));
    EXPECT_TRUE(rig.opened(crystalHallGate));
    ASSERT_TRUE(rig.touch(CrystalRoomX, CrystalRoomY, CrystalCell));

    EXPECT_EQ(rig.state.flags2.item(LostCrystal), 1);
    EXPECT_TRUE(rig.has("LOST CRYSTAL"));
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(6, 6, 6));
    EXPECT_TRUE(rig.heroOn(6));
    EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
    rig.avoid.clear();
    EXPECT_TRUE(rig.walkTo({6, 6, 61})) << "out of the gateway into the hall of the gates";
    testing::Test::RecordProperty("keys", rig.keys());
}

TEST(TurboLevelWalk, FromTheMountainDoorAlongTheTrackToTheCrystalAndOutByTheRing) {
    using namespace lost2;
    LostWalk rig;
    rig.setFlag2(ShadowSecondCrystal);  // the eighth second crystal: the mountain door opens
    rig.frm.Teleport(1, 3, 93);
    ASSERT_TRUE(rig.touch(1, 3, 82));
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(1, 3, 71));
    ASSERT_EQ(rig.state.worldName, "VYLOST2");
    rig.avoid = {{ExitRoomX, ExitRoomY, ExitCell}};

    ASSERT_TRUE(rig.touch(CrystalRoomX, CrystalRoomY, CrystalCell));
    EXPECT_EQ(rig.state.flags2.item(TurboCrystal), 1);
    EXPECT_TRUE(rig.has("TURBO CRYSTAL"));
    ASSERT_TRUE(rig.touch(ExitRoomX, ExitRoomY, ExitCell));

    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(BackX, BackY, BackCell));
    EXPECT_TRUE(rig.heroOn(BackCell));
    EXPECT_EQ(rig.musicPlaying(), "S-Peak.mid");
    testing::Test::RecordProperty("keys", rig.keys());
}

}  // namespace
}  // namespace vy::test
