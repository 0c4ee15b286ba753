// The World of Storms on its shipped data with the real scripts: the lightning from the door to the
// way out, each floor plate once and its bridge restored on every entry, the crystals taken once,
// and the thin rock that the Lens shows.
#include "scripts/StormTables.h"
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using namespace story;

struct StormRig : StoryWalkRig {
    // The flashing at each drawing of the overworld, in order.
    std::vector<int> flashingAtOverworldDrawings;

    StormRig() {
        state.screenFlashing = Off;
        auto run = game.runWorldScript;
        game.runWorldScript = [this, run](ScriptMode mode) {
            if (mode != ScriptMode::Step && data::upper(state.worldName) == "VYOVERWORLD")
                flashingAtOverworldDrawings.push_back(state.screenFlashing);
            run(mode);
        };
    }
    // In by the overworld's door of room (3, 10), as the player walks against it.
    void enterByTheDoor() {
        standAt(3, 10, 92);
        answerBoxes(1);
        press(Up);
    }
    // The world loaded and drawn as the door does it, without its title box and lightning.
    void enterStorms() {
        frm.LoadWorld("Vystorm.bgx", "VyStorm.bbi", "VyStorm.anm", "VyStorm.exi", "VyStorm.bid", 0, 0, 0, "");
        frm.LoadWorldTables("VyStorm.gab", "VyStorm.gai", "Scripts.aid");
        frm.DrawMap();
    }
    // Steps onto (or against) a cell from its west neighbour; forgets what came before.
    void stepEast(int x, int y, int cell) {
        said.clear();
        walkAgainst(x, y, cell - 1, Right);
    }
    int held(const std::string& item) const {
        int n = 0;
        for (const Value& v : state.inventory.items()) n += v == Value(item);
        return n;
    }
};

TEST(StormWorld, TheLightningFlashesFromTheDoorAndStopsBeforeTheOverworldIsDrawnAgain) {
    StormRig rig;
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        rig.enterByTheDoor();
        ASSERT_EQ(rig.state.worldName, "VYSTORM");
        EXPECT_EQ(rig.story({"box"}), std::vector<std::string>{"box The World of Storms"});
        EXPECT_EQ(rig.state.screenFlashing, On);
        EXPECT_TRUE(rig.frm.AtPosition(1, 2, 64)) << "the entry file's start";

        // The debug key F puts the lightning out for this visit only; the door lights it again.
        if (visit == 1) rig.state.screenFlashing = Off;

        rig.flashingAtOverworldDrawings.clear();
        rig.walkAgainst(1, 2, 58, Left);
        EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
        EXPECT_TRUE(rig.frm.AtPosition(3, 10, 81));
        EXPECT_TRUE(rig.heroOn(81));
        EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
        EXPECT_EQ(rig.state.screenFlashing, Off);
        EXPECT_EQ(rig.flashingAtOverworldDrawings, std::vector<int>{Off});
    }
}

// With the flashing reduced the storm still shows, as a dim pulse: the view never inverts while he
// is in the world, and the way out leaves it clear.
TEST(StormWorld, WithTheFlashingReducedTheLightningIsADimPulseUntilTheWayOut) {
    StormRig rig;
    rig.game.reduceFlashing = true;
    rig.enterByTheDoor();
    ASSERT_EQ(rig.state.worldName, "VYSTORM");
    int pulses = 0;
    bool dimmed = rig.frm.FlashDim.visible();
    for (int tick = 0; tick < 40; ++tick) {
        rig.frm.Timer3.onTick();
        EXPECT_FALSE(rig.frm.Shape1.visible()) << tick;
        pulses += rig.frm.FlashDim.visible() != dimmed;
        dimmed = rig.frm.FlashDim.visible();
    }
    EXPECT_GE(pulses, 4);
    rig.walkAgainst(1, 2, 58, Left);
    ASSERT_EQ(rig.state.worldName, "VYOVERWORLD");
    rig.frm.Timer3.onTick();
    EXPECT_FALSE(rig.frm.FlashDim.visible());
    EXPECT_FALSE(rig.frm.Shape1.visible());
}

TEST(StormWorld, EachPlateLetsDownItsBridgeOnceAndDrawsNothing) {
    for (std::size_t k = 0; k < storms::Plates.size(); ++k) {
        const storms::Plate& plate = storms::Plates.at(k);
        SCOPED_TRACE("plate " + std::to_string(k + 1));
        StormRig rig;
        rig.enterStorms();
        rig.stepEast(plate.spot.x, plate.spot.y, plate.spot.cell);
        EXPECT_TRUE(rig.frm.AtPosition(plate.spot.x, plate.spot.y, plate.spot.cell)) << "a plate is floor";
        EXPECT_EQ(rig.story({"scene", "draw"}), std::vector<std::string>{"scene 7"});
        EXPECT_EQ(rig.state.flags.item(plate.pressed), 1);
        for (int t = 0; t < plate.bridgeTiles; ++t) {
            const TileChange& c = plate.bridge.at(static_cast<std::size_t>(t));
            EXPECT_EQ(rig.tileAt(c.xRoom, c.yRoom, c.xTile, c.yTile), "40");
        }
        for (std::size_t other = 0; other < storms::Plates.size(); ++other) {
            if (other != k) {
                EXPECT_EQ(rig.state.flags.item(storms::Plates.at(other).pressed), 0);
            }
        }
        rig.stepEast(plate.spot.x, plate.spot.y, plate.spot.cell);
        EXPECT_TRUE(rig.story({"scene"}).empty()) << "a second time";
    }
}

TEST(StormWorld, EnteringAgainRestoresEachChangeFromItsOwnFlag) {
    struct Case {
        const char* what;
        int flagsPosition, flags2Position;
        std::vector<TileChange> changed;
    };
    std::vector<Case> cases = {
        {"nothing done", 0, 0, {}},
        {"the Storm Crystal taken", storm::CrystalTaken, 0, {storms::CrystalCleared}},
        {"the Second Storm Crystal taken", 0, storm::SecondCrystal, {storms::SecondCrystalCleared}},
        {"the Lens handed over", shadow::LensHandedOver, 0, {storms::HiddenWayOpen}},
    };
    for (const storms::Plate& plate : storms::Plates) {
        Case c{"a plate pressed", plate.pressed, 0, {}};
        for (int t = 0; t < plate.bridgeTiles; ++t) c.changed.push_back(plate.bridge.at(static_cast<std::size_t>(t)));
        cases.push_back(c);
    }
    // Every tile the story changes, with its code and wall code in the data files.
    struct Watched {
        TileChange change;
        std::string before;
    };
    std::vector<Watched> watched = {
        {storms::CrystalCleared, "91"}, {storms::SecondCrystalCleared, "A1"}, {storms::HiddenWayOpen, "11"}};
    for (const storms::Plate& plate : storms::Plates) {
        for (int t = 0; t < plate.bridgeTiles; ++t)
            watched.push_back({plate.bridge.at(static_cast<std::size_t>(t)), "51"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.flagsPosition));
        StormRig rig;
        if (c.flagsPosition) rig.setFlag(c.flagsPosition, "1");
        if (c.flags2Position) rig.setFlag2(c.flags2Position, "1");
        rig.enterStorms();
        for (const Watched& w : watched) {
            const TileChange& t = w.change;
            const bool changed = std::any_of(c.changed.begin(), c.changed.end(), [&t](const TileChange& u) {
                return u.xRoom == t.xRoom && u.yRoom == t.yRoom && u.xTile == t.xTile && u.yTile == t.yTile;
            });
            const std::string after = std::string(1, *t.code ? t.code[0] : w.before[0]) + "0";
            EXPECT_EQ(rig.tileAt(t.xRoom, t.yRoom, t.xTile, t.yTile), changed ? after : w.before)
                << "tile (" << t.xTile << ", " << t.yTile << ") of room (" << t.xRoom << ", " << t.yRoom << ")";
        }
    }
}

TEST(StormWorld, EachCrystalIsTakenOnceAndTheSecondNeedsOnlyItsOwnFlag) {
    struct Crystal {
        vy::Place spot;
        const char* item;
        int flagsPosition, flags2Position;
        const char* line;
    };
    for (const Crystal& c : {Crystal{storms::CrystalSpot, "STORM CRYSTAL", storm::CrystalTaken, flags2::StormCrystal,
                                     "Vy_Ex.bmp: You got the Storm Crystal! GOOD JOB!"},
                             Crystal{storms::SecondCrystalSpot, "2ND STORM CRYSTAL", 0, storm::SecondCrystal,
                                     "Vy_Ex.bmp: You got the Second Storm Crystal! GOOD JOB!"}}) {
        SCOPED_TRACE(c.item);
        StormRig rig;  // without the Lens: the second crystal is reached here by hand
        rig.enterStorms();
        rig.stepEast(c.spot.x, c.spot.y, c.spot.cell);
        EXPECT_EQ(rig.held(c.item), 1);
        EXPECT_EQ(rig.state.flags2.item(c.flags2Position), 1);
        if (c.flagsPosition) {
            EXPECT_EQ(rig.state.flags.item(c.flagsPosition), 1);
        }
        EXPECT_EQ(rig.story({"scene", "said"}), (std::vector<std::string>{"scene 8", c.line}));
        EXPECT_EQ(rig.frm.Map(c.spot.cell).tag(), "0") << "drawn as floor at once";

        for (bool reentered : {false, true}) {
            if (reentered) rig.enterStorms();
            rig.stepEast(c.spot.x, c.spot.y, c.spot.cell);
            EXPECT_TRUE(rig.frm.AtPosition(c.spot.x, c.spot.y, c.spot.cell)) << "onto the empty dais";
            EXPECT_TRUE(rig.story({"scene", "said"}).empty());
            EXPECT_EQ(rig.held(c.item), 1);
        }
    }
}

TEST(StormWorld, TheLensShowsTheThinRockBesideTheCrystal) {
    StormRig rig;
    rig.setFlag2(flags2::CarriesLens);
    rig.setFlag(shadow::LensHandedOver);
    rig.enterStorms();
    rig.standAt(5, 3, 46);
    rig.answerBoxes(1);
    rig.press('L');
    ASSERT_EQ(rig.state.lensOfTruth, On);
    EXPECT_EQ(rig.state.cellPictures.text(35), rig.state.cellPictures.text(37)) << "it looks like the rock beside it";
    EXPECT_FALSE(rig.frm.Map(35).border());
    EXPECT_TRUE(rig.frm.Map(37).border());
    rig.press(Up);
    EXPECT_TRUE(rig.frm.AtPosition(5, 3, 35));
}

}  // namespace
}  // namespace vy::test
