// A walk through the World of Ice on the shipped map with the player's keys: in by the door of
// overworld room (9, 1), west by a rune, up the two frozen lakes to Hot Object B, east over the third
// lake to the shrine's cube and the switch, through the gate to Hot Object A and the snowflake, back
// to the risen Ice Crystal, home through the doorway and north through the first cube; with the Lens
// to the Second Ice Crystal, out by the ring of light. Then in again and round the runes to the crack.
#include "data/TextOps.h"
#include "scripts/IceTables.h"
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using Story = std::vector<std::string>;

Place at(const vy::Place& s) { return {s.x, s.y, s.cell}; }

// The cells of the world that a trigger watches.
std::set<Place> iceTriggerCells() {
    std::set<Place> cells{at(ice::doorway),       at(ice::iceSwitch), at(ice::revealSpot), at(ice::crystal),
                          at(ice::secondCrystal), at(ice::crack),     at(ice::ring)};
    for (const ice::HotObject& h : ice::hotObjects) cells.insert(at(h.spot));
    for (const ice::IceCube& c : ice::iceCubes) cells.insert(at(c.spot));
    for (const ice::Teleporter& t : ice::teleporters) cells.insert(at(t.from));
    return cells;
}

struct IceWalkRig : StoryWalkRig {
    IceWalkRig() {
        avoid = iceTriggerCells();
        auto inIce = [this] { return data::upper(state.worldName) == "VYICE"; };
        auto slideRoom = [](int x, int y) { return (x == 1 && y == 1) || (x == 1 && y == 2) || (x == 3 && y == 2); };
        slides = [inIce, slideRoom](int x, int y) { return inIce() && slideRoom(x, y); };
        stepsOntoWall = [inIce, slideRoom](const Place& from, int key) {
            return inIce() && slideRoom(from.x, from.y) && key == Down && (from.cell == 102 || from.cell == 113);
        };
    }

    // In by the door of overworld room (9, 1); the title box comes after the first drawing.
    void enterIce() {
        standAt(9, 1, 39);
        answerBoxes(1);
        press(Up);
    }

    // The story since the last key, without the signposts' words.
    Story told() const {
        Story out;
        for (const std::string& line : story({"scene", "said", "box", "world"})) {
            if (line.find("A signpost") == std::string::npos) out.push_back(line);
        }
        return out;
    }
};

TEST(IceStoryWalk, FromTheDoorToBothCrystalsAndOutByTheRing) {
    IceWalkRig rig;
    rig.enterIce();
    ASSERT_EQ(rig.state.worldName, "VYICE");
    EXPECT_EQ(rig.here(), (Place{5, 5, 94}));

    // West by the rune of the clearing, then up the frozen lakes to Hot Object B.
    ASSERT_TRUE(rig.touch(2, 5, 105));
    EXPECT_EQ(rig.here(), (Place{1, 4, 17}));
    ASSERT_TRUE(rig.touch(2, 3, 57));
    EXPECT_EQ(rig.told(), (Story{"Vy_Tarq.bmp: Wow! This object is very hot!!"}));
    EXPECT_EQ(rig.state.flags2.item(story::ice::CarriesHotObjectB), 1);

    // East over the third lake: the shrine's cube melts, the switch opens the gate next door.
    ASSERT_TRUE(rig.touch(5, 2, 15));
    EXPECT_EQ(rig.told(), (Story{"Vy_Tarq.bmp: Maybe I can melt this ice cube with this hot object.", "scene 7"}));
    rig.avoid.erase(at(ice::iceCubes[1].spot));
    ASSERT_TRUE(rig.touch(5, 2, 97));
    EXPECT_EQ(rig.told(), (Story{"scene 7", "Vy_Tarq.bmp: I wonder what that did!"}));

    // Through the gate: Hot Object A, then the snowflake raises the crystal in the shrine.
    ASSERT_TRUE(rig.touch(4, 3, 82));
    EXPECT_EQ(rig.told(), (Story{"Vy_Tarq.bmp: Wow! This object is very hot!!"}));
    rig.traceLines.str("");
    ASSERT_TRUE(rig.walkTo({4, 3, 40}));
    EXPECT_EQ(rig.told(), (Story{"Vy_Tarq.bmp: A great snowflake is carved into the floor here.", "scene 7"}));
    ASSERT_TRUE(rig.touch(5, 1, 51));
    EXPECT_EQ(rig.told(), (Story{"scene 8", "Vy_Ex.bmp: You got the Ice Crystal! GOOD JOB!"}));
    EXPECT_EQ(rig.state.flags.item(story::flags::IceCrystalTaken), 1);
    EXPECT_EQ(rig.state.flags2.item(story::flags2::IceCrystal), 1);

    // Home through the doorway, and north through the first cube with Hot Object A.
    ASSERT_TRUE(rig.touch(5, 3, 116));
    EXPECT_EQ(rig.told(), (Story{"scene 7"}));
    rig.avoid.erase(at(ice::doorway));
    ASSERT_TRUE(rig.touch(4, 5, 7));
    EXPECT_EQ(rig.told(), (Story{"Vy_Tarq.bmp: Maybe I can melt this ice cube with this hot object.", "scene 7"}));
    rig.avoid.erase(at(ice::iceCubes[0].spot));

    // With the Lens of Truth the thin wall of room (3, 4) lets the hero through.
    EXPECT_TRUE(rig.way({3, 3, 72}).empty());
    rig.setFlag(story::flags::LensHandedOver);
    rig.press(ui::vk::Enter);
    ASSERT_TRUE(rig.touch(3, 3, 61));
    EXPECT_EQ(rig.told(), (Story{"scene 8", "Vy_Ex.bmp: You got the Second Ice Crystal! GOOD JOB!"}));
    EXPECT_EQ(rig.state.inventory.count(), 4);

    // Out by the ring of light onto the door of overworld room (9, 1).
    ASSERT_TRUE(rig.touch(5, 5, 61));
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(9, 1, 28));
    EXPECT_EQ(rig.musicPlaying(), "LaColord.mid");
    RecordProperty("keys", rig.keysPressed);
    RecordProperty("virtualMs", static_cast<int>(rig.platform.nowMs()));
}

TEST(IceStoryWalk, RoundTheRunesToTheCrackAndOutInRoomThreeThree) {
    IceWalkRig rig;
    rig.enterIce();
    // The rune of the clearing, the rune of room (1, 3) to the grotto, the grotto's rune to the cave.
    ASSERT_TRUE(rig.touch(2, 5, 105));
    ASSERT_TRUE(rig.touch(1, 3, 101));
    EXPECT_EQ(rig.here(), (Place{1, 5, 105}));
    ASSERT_TRUE(rig.walkTo({1, 5, 94}));
    ASSERT_TRUE(rig.touch(1, 5, 105));
    EXPECT_EQ(rig.here(), (Place{2, 4, 17}));
    ASSERT_TRUE(rig.touch(2, 4, 99));
    EXPECT_EQ(rig.told(), (Story{"Vy_Tarq.bmp: A dark crack in the ice wall. A warm wind blows out of it...",
                                 "world VYOVERWORLD", "Vy_Tarq.bmp: Huh?! How did I get HERE!?"}));
    EXPECT_TRUE(rig.frm.AtPosition(3, 3, 52));
    EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
}

}  // namespace
}  // namespace vy::test
