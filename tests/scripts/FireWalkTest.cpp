// A walk through the World of Fire on the shipped map with the player's keys: in by the door inside
// the volcano, overworld room (8, 2); north to the spine's lever, up to the lever that puts out the
// south passage's curtain; gate 4 opened, round the south loop and through the hall to the lever of
// room (4, 2); gate 1 opened, north through the hall's upper way to the lever of gate 3, east to the
// lever before the shrine and the Fire Crystal; home by the rune and out by the cool ring. With the
// Lens of Truth in again, through gates 1 and 3 and the opened rock to the Second Fire Crystal, and
// out once more.
#include "data/TextOps.h"
#include "scripts/FireTables.h"
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using Story = std::vector<std::string>;

Place at(const vy::Place& s) { return {s.x, s.y, s.cell}; }

// The cells of the world that a trigger watches.
std::set<Place> fireTriggerCells() {
    std::set<Place> cells{at(fire::crystal), at(fire::secondCrystal), at(fire::rune), at(fire::ring)};
    for (const fire::Curtain& c : fire::curtains) cells.insert(at(c.lever));
    for (const fire::GateLever& g : fire::gateLevers) cells.insert(at(g.lever));
    return cells;
}

struct FireWalkRig : StoryWalkRig {
    FireWalkRig() { avoid = fireTriggerCells(); }

    // In by the door inside the volcano; the title box comes with the entrance.
    void enterFire() {
        answerBoxes(1);
        ASSERT_TRUE(touch(8, 2, 40));
        ASSERT_EQ(state.worldName, "VYFIRE");
    }

    // The story since the last key, without the signposts' words.
    Story told() const {
        Story out;
        for (const std::string& line : story({"scene", "said", "box", "world"})) {
            if (line.find("A signpost") == std::string::npos) out.push_back(line);
        }
        return out;
    }

    // Walks against a lever of the gates or of a curtain and reads what it did.
    Story pull(const vy::Place& lever) {
        EXPECT_TRUE(touch(lever.x, lever.y, lever.cell));
        return told();
    }
};

const Story gateSound{"scene 11"};
const Story curtainOut{"scene 12"};

TEST(FireStoryWalk, FromTheVolcanoDoorToBothCrystalsAndOutByTheRing) {
    FireWalkRig rig;
    rig.standAt(8, 2, 51);
    rig.enterFire();
    EXPECT_EQ(rig.told(), (Story{"world VYFIRE", "box The World of Fire"}));
    EXPECT_EQ(rig.here(), (Place{1, 5, 93}));

    // The two curtains of the west, then the lower gate of the east side of the hall.
    EXPECT_EQ(rig.pull(fire::curtains[0].lever), curtainOut);
    EXPECT_EQ(rig.pull(fire::curtains[1].lever), curtainOut);
    EXPECT_EQ(rig.pull(fire::gateLevers[3].lever), gateSound);
    EXPECT_EQ(rig.pull(fire::curtains[2].lever), curtainOut);
    // The upper west gate, then the lever of gate 3 behind the curtain just put out.
    EXPECT_EQ(rig.pull(fire::gateLevers[1].lever), gateSound);
    EXPECT_EQ(rig.pull(fire::gateLevers[2].lever), gateSound);
    EXPECT_EQ(rig.pull(fire::curtains[3].lever), curtainOut);
    for (const fire::Curtain& c : fire::curtains) EXPECT_EQ(rig.state.flags.item(c.outFlag), 1);

    ASSERT_TRUE(rig.touch(5, 1, fire::crystal.cell));
    EXPECT_EQ(rig.told(), (Story{"scene 8", "Vy_Ex.bmp: You got the Fire Crystal! GOOD JOB!"}));
    EXPECT_EQ(rig.state.flags2.item(story::flags2::FireCrystal), 1);
    EXPECT_TRUE(rig.way(at(fire::secondCrystal)).empty()) << "the Second Fire Crystal waits for the Lens";

    // Home by the rune, which lands the hero in the south, and out by the ring.
    ASSERT_TRUE(rig.touch(3, 1, fire::rune.cell));
    EXPECT_EQ(rig.here(), at(fire::runeLanding));
    ASSERT_TRUE(rig.touch(1, 5, fire::ring.cell));
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(8, 2, 40));
    EXPECT_EQ(rig.musicPlaying(), "Volcano.mid");

    // With the Lens of Truth: in again, where the gates are shut once more.
    rig.setFlag(story::flags::LensHandedOver);
    rig.enterFire();
    EXPECT_TRUE(rig.way({5, 2, 82}).empty()) << "the gates were forgotten";
    EXPECT_EQ(rig.pull(fire::gateLevers[1].lever), gateSound);
    EXPECT_EQ(rig.pull(fire::gateLevers[2].lever), gateSound);
    ASSERT_TRUE(rig.touch(4, 3, fire::secondCrystal.cell));
    EXPECT_EQ(rig.told(), (Story{"scene 8", "Vy_Ex.bmp: You got the Second Fire Crystal! GOOD JOB!"}));
    EXPECT_EQ(rig.state.flags2.item(story::fire::SecondCrystal), 1);

    ASSERT_TRUE(rig.touch(3, 1, fire::rune.cell));
    EXPECT_EQ(rig.here(), at(fire::runeLanding));
    ASSERT_TRUE(rig.touch(1, 5, fire::ring.cell));
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(8, 2, 40));
    RecordProperty("keys", rig.keysPressed);
    RecordProperty("virtualMs", static_cast<int>(rig.platform.nowMs()));
}

}  // namespace
}  // namespace vy::test
