// The World of Fire on its shipped map with the real engine and scripts: the gates of the hall that
// shut each other in every order of their levers and show only at the next drawing, the levers that
// put out their curtains once and for good, re-entry forgetting the gates but keeping the curtains
// and crystals, both crystals given once, the rune that never leaves the hero on it, and the ring
// home.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "scripts/FireTables.h"
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using Story = std::vector<std::string>;
namespace fire_flags = story::fire;

struct FireRig : StoryWalkRig {
    FireRig() { enterFire(); }
    // The world as its entrance loads it: the files, the tables, one drawing.
    void enterFire() {
        frm.LoadWorld("VyFire.bgx", "VyFire.bbi", "VyFire.anm", "VyFire.exi", "VyFire.bid", 0, 0, 0, "");
        frm.LoadWorldTables("VyFire.gab", "VyFire.gai", "Scripts.aid");
        frm.DrawMap();
    }
    // Stands beside a lever (or anything else to walk against) and walks against it.
    void pull(const Place& from, int key) {
        standAt(from.x, from.y, from.cell);
        press(key);
    }
    // Which gates are open in the world tables: all four tiles of a gate open, or all four shut;
    // a gate half open fails the test.
    std::array<bool, 4> gatesOpen() const {
        std::array<bool, 4> open{};
        for (std::size_t g = 0; g < fire::gateTiles.size(); ++g) {
            int openTiles = 0;
            for (const auto& [x, y, tileX, tileY] : fire::gateTiles[g]) {
                const std::string t = tileAt(x, y, tileX, tileY);
                EXPECT_TRUE(t == "70" || t == "E1") << "gate " << g + 1 << " tile " << t;
                openTiles += t == "70";
            }
            EXPECT_TRUE(openTiles == 0 || openTiles == 4) << "gate " << g + 1 << " half open";
            open[g] = openTiles == 4;
        }
        return open;
    }
};

// Where the hero stands to walk against each lever of the gates, in the order of fire::gateLevers.
struct LeverApproach {
    Place from;
    int key;
};
const std::array<LeverApproach, 4> gateLeverApproach{{
    {{1, 3, 93}, Right},  // gate 2
    {{2, 3, 31}, Right},  // gate 1
    {{4, 1, 60}, Right},  // gate 3
    {{2, 3, 73}, Left},   // gate 4
}};

TEST(FireWorld, EachGateLeverShutsEveryGateAndOpensItsOwnInEveryOrder) {
    FireRig rig;
    std::array<std::size_t, 4> order{0, 1, 2, 3};
    do {
        rig.enterFire();
        std::string pulled;
        for (std::size_t k : order) {
            pulled += std::to_string(fire::gateLevers.at(k).gate);
            SCOPED_TRACE("levers of gates " + pulled);
            rig.pull(gateLeverApproach.at(k).from, gateLeverApproach.at(k).key);
            EXPECT_EQ(rig.story({"scene", "draw"}), (Story{"scene 11"}));
            std::array<bool, 4> expected{};
            expected.at(static_cast<std::size_t>(fire::gateLevers.at(k).gate - 1)) = true;
            EXPECT_EQ(rig.gatesOpen(), expected);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(FireWorld, TheSameGateLeverTwiceLeavesItsGateOpen) {
    FireRig rig;
    for (int time = 1; time <= 2; ++time) {
        rig.pull(gateLeverApproach[3].from, gateLeverApproach[3].key);
        EXPECT_EQ(rig.story(), (Story{"scene 11"})) << "the lever works every time";
        EXPECT_EQ(rig.gatesOpen(), (std::array<bool, 4>{false, false, false, true}));
    }
}

TEST(FireWorld, AGateOpensOnScreenAndUnderfootWhenItsHallIsNextDrawn) {
    FireRig rig;
    // Gate 4 is opened from the lever hall; the hall of the gates (3, 2) is drawn later.
    rig.pull(gateLeverApproach[3].from, gateLeverApproach[3].key);
    EXPECT_EQ(rig.state.mapPosX, 2) << "the lever hall was not left or drawn again";
    rig.standAt(3, 2, 76);
    const int gateCell = 77;  // tile (11, 7) of the hall
    EXPECT_EQ(rig.frm.Map(gateCell).tag(), "0");
    EXPECT_EQ(rig.frm.Map(gateCell - 44).tag(), "1") << "gate 3 above stays shut";
    rig.press(Right);
    EXPECT_EQ(rig.here(), (Place{3, 2, gateCell}));
    rig.press(Right);
    EXPECT_EQ(rig.here(), (Place{4, 2, 67})) << "and through the far half of the gate";
}

TEST(FireWorld, EachCurtainLeverPutsOutItsCurtainOnceAndForGood) {
    struct Curtain {
        const char* what;
        Place from;
        int key;
    };
    const std::array<Curtain, 4> curtains{{
        {"the spine of room (1, 3), from its own room", {1, 3, 27}, Right},
        {"the south passage of room (2, 4), from room (1, 1)", {1, 1, 28}, Up},
        {"room (4, 1), from room (4, 2)", {4, 2, 85}, Right},
        {"before the shrine, from below it", {5, 2, 84}, Right},
    }};
    for (std::size_t k = 0; k < curtains.size(); ++k) {
        const Curtain& c = curtains.at(k);
        const fire::Curtain& table = fire::curtains.at(k);
        SCOPED_TRACE(c.what);
        FireRig rig;
        std::vector<std::string> before;
        fire::forEachCurtainTile(
            table, [&](const TileChange& t) { before.push_back(rig.tileAt(t.xRoom, t.yRoom, t.xTile, t.yTile)); });
        EXPECT_EQ(before, std::vector<std::string>(before.size(), "61"));
        rig.pull(c.from, c.key);
        EXPECT_EQ(rig.story({"scene", "draw"}),
                  (Story{"draw " + std::to_string(c.from.x) + "," + std::to_string(c.from.y), "scene 12"}));
        EXPECT_EQ(rig.state.flags.item(table.outFlag), 1);
        fire::forEachCurtainTile(
            table, [&](const TileChange& t) { EXPECT_EQ(rig.tileAt(t.xRoom, t.yRoom, t.xTile, t.yTile), "70"); });
        rig.pull(c.from, c.key);
        EXPECT_TRUE(rig.story({"scene", "draw", "said"}).empty()) << "the lever works once";
    }
}

TEST(FireWorld, EnteringAgainForgetsTheGatesAndKeepsCurtainsAndCrystals) {
    FireRig rig;
    rig.pull(gateLeverApproach[0].from, gateLeverApproach[0].key);
    EXPECT_EQ(rig.gatesOpen(), (std::array<bool, 4>{false, true, false, false}));
    rig.setFlags({fire_flags::FirstCurtainOut, fire_flags::SecondCurtainOut, fire_flags::ThirdCurtainOut,
                  fire_flags::FourthCurtainOut, fire_flags::CrystalTaken});
    rig.setFlag2(fire_flags::SecondCrystal);
    rig.comeBack(40, 8, 2, "Volcano.mid");
    rig.enterFire();
    EXPECT_EQ(rig.gatesOpen(), (std::array<bool, 4>{})) << "as the data files give them";
    for (const fire::Curtain& c : fire::curtains) {
        fire::forEachCurtainTile(
            c, [&](const TileChange& t) { EXPECT_EQ(rig.tileAt(t.xRoom, t.yRoom, t.xTile, t.yTile), "70"); });
    }
    EXPECT_EQ(rig.tileAt(5, 1, 6, 5), "G0");
    EXPECT_EQ(rig.tileAt(4, 3, 5, 6), "G0");
    EXPECT_EQ(rig.tileAt(5, 2, 5, 9), "11") << "the rock before the Second Fire Crystal, without the Lens";
}

TEST(FireWorld, TheFireCrystalIsGivenOnceInItsShrine) {
    FireRig rig;
    rig.pull({5, 1, 49}, Right);
    EXPECT_EQ(rig.story({"scene", "said", "draw"}),
              (Story{"draw 5,1", "scene 8", "Vy_Ex.bmp: You got the Fire Crystal! GOOD JOB!"}));
    EXPECT_EQ(rig.state.flags.item(fire_flags::CrystalTaken), 1);
    EXPECT_EQ(rig.state.flags2.item(story::flags2::FireCrystal), 1);
    EXPECT_EQ(rig.state.inventory.text(rig.state.inventory.count()), "FIRE CRYSTAL");
    EXPECT_EQ(rig.tileAt(5, 1, 6, 5), "G0");
    const int items = rig.state.inventory.count();
    rig.traceLines.str("");
    rig.press(Right);
    EXPECT_EQ(rig.here(), (Place{5, 1, 50})) << "the bare pedestal is walked onto";
    EXPECT_TRUE(rig.story().empty());
    EXPECT_EQ(rig.state.inventory.count(), items);
}

TEST(FireWorld, TheSecondFireCrystalWaitsForTheLensAndIsGivenOnce) {
    FireRig rig;
    // Without the Lens the rock of room (5, 2) stands.
    rig.pull({5, 2, 82}, Down);
    EXPECT_EQ(rig.here(), (Place{5, 2, 82}));
    rig.setFlag(story::flags::LensHandedOver);
    rig.enterFire();
    EXPECT_EQ(rig.tileAt(5, 2, 5, 9), "70");
    rig.pull({5, 2, 82}, Down);
    EXPECT_EQ(rig.here(), (Place{5, 2, 93}));

    rig.pull({4, 3, 61}, Left);
    EXPECT_EQ(rig.story({"scene", "said"}),
              (Story{"scene 8", "Vy_Ex.bmp: You got the Second Fire Crystal! GOOD JOB!"}));
    EXPECT_EQ(rig.state.flags2.item(fire_flags::SecondCrystal), 1);
    EXPECT_EQ(rig.state.inventory.text(rig.state.inventory.count()), "2ND FIRE CRYSTAL");

    // Entered again: the pedestal stands bare and passable, and walking against it gives nothing.
    rig.enterFire();
    EXPECT_EQ(rig.tileAt(4, 3, 5, 6), "G0");
    const int items = rig.state.inventory.count();
    rig.pull({4, 3, 61}, Left);
    EXPECT_TRUE(rig.story().empty());
    EXPECT_EQ(rig.here(), (Place{4, 3, 60}));
    EXPECT_EQ(rig.state.inventory.count(), items);
}

TEST(FireWorld, TheRuneSendsTheHeroSouthAtOnceWithNoWayBack) {
    FireRig rig;
    rig.pull({3, 1, 80}, Right);
    EXPECT_EQ(rig.here(), (Place{3, 5, 53}));
    EXPECT_TRUE(rig.heroOn(53));
    rig.standStill();
    EXPECT_EQ(rig.here(), (Place{3, 5, 53})) << "the landing is no rune";
}

TEST(FireWorld, TheCoolRingLeadsBackToTheDoorInsideTheVolcano) {
    FireRig rig;
    rig.pull({1, 5, 60}, Right);
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(8, 2, 40));
    EXPECT_EQ(rig.musicPlaying(), "Volcano.mid");
}

}  // namespace
}  // namespace vy::test
