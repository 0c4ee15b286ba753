// The World of Ice on its shipped map with the real engine and scripts: where a slide stops, the
// title box after the first drawing, the hot objects and the cubes they melt (and those they do not),
// the tile of Hot Object A that turns to floor only at the next drawing, the crystal that rises in
// another room, the runes that never bounce, re-entry restoring every change, the Lens's passage,
// and the remark that follows the overworld's drawing.
#include "data/TextOps.h"
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using Story = std::vector<std::string>;
namespace ice = story::ice;

struct IceRig : StoryWalkRig {
    IceRig() { enterIce(); }
    // The world as its entrance loads it: the files, the tables, one drawing.
    void enterIce() {
        frm.LoadWorld("Vyice.bgx", "Vyice.bbi", "Vyice.anm", "Vyice.exi", "Vyice.bid", 0, 0, 0, "");
        frm.LoadWorldTables("Vyice.gab", "Vyice.gai", "Scripts.aid");
        frm.DrawMap();
    }
    // The picture and wall code of a tile, as two characters.
    std::string at(int x, int y, int tileX, int tileY) const { return tileAt(x, y, tileX, tileY); }
};

TEST(IceWorld, OneKeySlidesTheHeroUntilARockAWallOrTheViewsEdgeStopsHim) {
    struct Slide {
        const char* what;
        Place from;
        int key;
        Place stop;
    };
    const std::vector<Slide> slides{
        {"onto the lake of room (3, 2) from the west, across the room edge, to a rock", {2, 2, 66}, Right, {3, 2, 58}},
        {"up into the lake of room (1, 2) from the south, across the room edge", {1, 3, 8}, Up, {1, 2, 96}},
        {"from the rune's landing in room (1, 1) to a rock", {1, 1, 13}, Right, {1, 1, 18}},
        {"down room (1, 1) to a rock", {1, 1, 13}, Down, {1, 1, 46}},
        {"east along row 5 of room (1, 1), stopping on the view's edge", {1, 1, 51}, Right, {1, 1, 55}},
        {"west to the edge of room (3, 2), not through it", {3, 2, 58}, Left, {3, 2, 56}},
        {"down column 3 over the ledge's lip, stopping on the ledge", {3, 2, 58}, Down, {3, 2, 113}},
        {"off the ledge into room (3, 3), which does not slide", {3, 2, 113}, Down, {3, 3, 3}},
        {"on snow: one cell", {2, 2, 64}, Right, {2, 2, 65}},
    };
    IceRig rig;
    for (const Slide& s : slides) {
        SCOPED_TRACE(s.what);
        rig.standAt(s.from.x, s.from.y, s.from.cell);
        rig.press(s.key);
        EXPECT_EQ(rig.here(), s.stop);
        EXPECT_TRUE(rig.heroOn(s.stop.cell));
    }
}

TEST(IceWorld, TheTitleBoxComesAfterTheFirstDrawing) {
    StoryWalkRig rig;
    rig.standAt(9, 1, 39);
    rig.answerBoxes(1);
    rig.press(Up);
    EXPECT_EQ(rig.story({"world", "draw", "box"}), (Story{"world VYICE", "draw 5,5", "box The World of Ice"}));
    EXPECT_TRUE(rig.frm.AtPosition(5, 5, 94));
}

TEST(IceWorld, EachCubeMeltsOnlyWithItsOwnHotObject) {
    struct Case {
        const char* what;
        int carried;  // Flags2 position set by hand, 0 for none
        Place below;  // walked against upwards from here
        int meltedFlag;
        bool melts;
    };
    const std::vector<Case> cases{
        {"the first cube with nothing", 0, {4, 5, 18}, ice::FirstCubeMelted, false},
        {"the first cube with Hot Object B", ice::CarriesHotObjectB, {4, 5, 18}, ice::FirstCubeMelted, false},
        {"the first cube with Hot Object A", ice::CarriesHotObjectA, {4, 5, 18}, ice::FirstCubeMelted, true},
        {"the shrine's cube with Hot Object A", ice::CarriesHotObjectA, {5, 2, 26}, ice::SecondCubeMelted, false},
        {"the shrine's cube with Hot Object B", ice::CarriesHotObjectB, {5, 2, 26}, ice::SecondCubeMelted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IceRig rig;
        if (c.carried) rig.setFlag2(c.carried);
        rig.standAt(c.below.x, c.below.y, c.below.cell);
        rig.press(Up);
        const int cube = c.below.cell - 11;
        const int tileX = (cube - 1) % 11 + 1, tileY = (cube - 1) / 11 + 1;
        if (c.melts) {
            EXPECT_EQ(rig.story(),
                      (Story{"Vy_Tarq.bmp: Maybe I can melt this ice cube with this hot object.", "scene 7"}));
            EXPECT_EQ(rig.at(c.below.x, c.below.y, tileX, tileY), "20");
            EXPECT_EQ(rig.state.flags.item(c.meltedFlag), 1);
            // The redraw shows the way open: the next key walks through.
            rig.press(Up);
            EXPECT_EQ(rig.here(), (Place{c.below.x, c.below.y, cube}));
        } else {
            EXPECT_TRUE(rig.story().empty());
            EXPECT_EQ(rig.at(c.below.x, c.below.y, tileX, tileY), "51");
            EXPECT_EQ(rig.state.flags.item(c.meltedFlag), 0);
            EXPECT_EQ(rig.here(), c.below);
        }
    }
}

TEST(IceWorld, HotObjectAsGroundIsFloorOnlyFromTheNextDrawingAndBsAtOnce) {
    IceRig rig;
    rig.standAt(4, 3, 83);
    rig.press(Left);
    EXPECT_EQ(rig.story(), (Story{"Vy_Tarq.bmp: Wow! This object is very hot!!"}));
    EXPECT_EQ(rig.state.flags.item(ice::HotObjectATaken), 1);
    EXPECT_EQ(rig.state.flags2.item(ice::CarriesHotObjectA), 1);
    EXPECT_EQ(rig.state.inventory.text(rig.state.inventory.count()), "Hot Object A");
    // The pick-up's own drawing read the wall before the entry rules opened it.
    EXPECT_EQ(rig.at(4, 3, 5, 8), "20");
    EXPECT_EQ(rig.frm.Map(82).tag(), "1");
    rig.traceLines.str("");
    rig.press(Left);
    EXPECT_EQ(rig.state.index, 83);
    EXPECT_TRUE(rig.story().empty()) << "taken once";
    rig.press(ui::vk::Enter);
    rig.press(Left);
    EXPECT_EQ(rig.state.index, 82);

    rig.standAt(2, 3, 58);
    rig.press(Left);
    EXPECT_EQ(rig.story(), (Story{"Vy_Tarq.bmp: Wow! This object is very hot!!"}));
    rig.press(Left);
    EXPECT_EQ(rig.state.index, 57);
}

TEST(IceWorld, TheSnowflakeRaisesTheCrystalInTheShrineWhichGivesItOnce) {
    IceRig rig;
    // Before the snowflake the shrine's pedestal is bare floor, and nothing happens on it.
    rig.standAt(5, 1, 52);
    rig.press(Left);
    EXPECT_TRUE(rig.story().empty());
    EXPECT_EQ(rig.state.index, 51);

    rig.standAt(4, 3, 29);
    rig.press(Down);
    EXPECT_EQ(rig.story(), (Story{"Vy_Tarq.bmp: A great snowflake is carved into the floor here.", "scene 7"}));
    EXPECT_EQ(rig.state.flags.item(ice::CrystalRevealed), 1);
    EXPECT_EQ(rig.at(5, 1, 7, 5), "I1");
    rig.press(ui::vk::Enter);
    EXPECT_TRUE(rig.story({"scene"}) == (Story{"scene 7"})) << "the snowflake fires once";

    rig.standAt(5, 1, 52);
    rig.press(Left);
    EXPECT_EQ(rig.story(), (Story{"scene 8", "Vy_Ex.bmp: You got the Ice Crystal! GOOD JOB!"}));
    // The crystal's own drawing shows the bare pedestal; its entry rules ran before the taken flag
    // was set and raised the crystal in the tables again, until the next drawing clears it for good.
    EXPECT_EQ(rig.frm.Map(51).tag(), "0");
    EXPECT_EQ(rig.at(5, 1, 7, 5), "I1");
    rig.press(ui::vk::Enter);
    EXPECT_EQ(rig.at(5, 1, 7, 5), "D0");
    EXPECT_EQ(rig.state.flags2.item(story::flags2::IceCrystal), 1);
    EXPECT_EQ(rig.state.inventory.text(rig.state.inventory.count()), "ICE CRYSTAL");
    rig.standAt(5, 1, 52);
    rig.press(Left);
    EXPECT_TRUE(rig.story().empty());
}

TEST(IceWorld, EachRuneSendsTheHeroOnceAndNeverBounces) {
    struct Rune {
        Place from;  // next to the rune
        int key;     // onto it
        Place lands;
    };
    const std::vector<Rune> runes{
        {{4, 3, 85}, Left, {1, 1, 13}}, {{2, 4, 28}, Up, {1, 5, 105}},   {{1, 3, 102}, Left, {1, 5, 105}},
        {{2, 5, 94}, Down, {1, 4, 17}}, {{1, 4, 18}, Left, {2, 5, 105}}, {{1, 5, 94}, Down, {2, 4, 17}},
    };
    IceRig rig;
    for (const Rune& r : runes) {
        SCOPED_TRACE("rune of room (" + std::to_string(r.from.x) + ", " + std::to_string(r.from.y) + ")");
        rig.standAt(r.from.x, r.from.y, r.from.cell);
        rig.press(r.key);
        EXPECT_EQ(rig.here(), r.lands);
        rig.standStill();
        EXPECT_EQ(rig.here(), r.lands);
    }
}

TEST(IceWorld, EnteringAgainRestoresEveryChangeTheStoryMade) {
    struct Restored {
        const char* what;
        std::vector<int> flags, flags2;
        TileAt tile;
        std::string before, after;  // picture and wall code
    };
    const std::vector<Restored> table{
        {"Hot Object A's ground", {ice::HotObjectATaken}, {}, {4, 3, 5, 8}, "61", "20"},
        {"the first cube", {ice::FirstCubeMelted}, {}, {4, 5, 7, 1}, "51", "20"},
        {"Hot Object B's ground", {ice::HotObjectBTaken}, {}, {2, 3, 2, 6}, "61", "20"},
        {"the shrine's cube", {ice::SecondCubeMelted}, {}, {5, 2, 4, 2}, "51", "20"},
        {"the doorway, north side", {ice::DoorwayOpen}, {}, {5, 3, 6, 11}, "71", "20"},
        {"the doorway, south side", {ice::DoorwayOpen}, {}, {5, 4, 6, 1}, "71", "20"},
        {"the gate next to the switch", {ice::SwitchUsed}, {}, {4, 2, 7, 11}, "71", "20"},
        {"the switch, down", {ice::SwitchUsed}, {}, {5, 2, 9, 9}, "81", "91"},
        {"the risen crystal", {ice::CrystalRevealed}, {}, {5, 1, 7, 5}, "D0", "I1"},
        {"the taken crystal", {ice::CrystalRevealed, ice::CrystalTaken}, {}, {5, 1, 7, 5}, "D0", "D0"},
        {"the second crystal", {}, {ice::SecondCrystal}, {3, 3, 6, 6}, "I1", "D0"},
        {"the Lens's passage", {story::flags::LensHandedOver}, {}, {3, 4, 9, 1}, "11", "10"},
    };
    for (const Restored& r : table) {
        SCOPED_TRACE(r.what);
        IceRig rig;
        EXPECT_EQ(rig.at(r.tile.xRoom, r.tile.yRoom, r.tile.xTile, r.tile.yTile), r.before);
        for (int n : r.flags) rig.setFlag(n);
        for (int n : r.flags2) rig.setFlag2(n);
        rig.enterIce();
        EXPECT_EQ(rig.at(r.tile.xRoom, r.tile.yRoom, r.tile.xTile, r.tile.yTile), r.after);
    }
}

TEST(IceWorld, TheSecondCrystalsChamberOpensOnlyWithTheLensAndGivesOnce) {
    IceRig rig;
    rig.standAt(3, 4, 20);
    rig.press(Up);
    EXPECT_EQ(rig.state.index, 20);
    // The Lens is handed over in another world: the next entry opens the wall, and room (3, 4) lets
    // the hero through from its next drawing.
    rig.setFlag(story::flags::LensHandedOver);
    rig.enterIce();
    rig.standAt(3, 4, 20);
    rig.press(Up);
    EXPECT_EQ(rig.state.index, 9);
    rig.standAt(3, 3, 72);
    rig.press(Up);
    EXPECT_EQ(rig.story(), (Story{"scene 8", "Vy_Ex.bmp: You got the Second Ice Crystal! GOOD JOB!"}));
    rig.enterIce();
    EXPECT_EQ(rig.at(3, 3, 6, 6), "D0");
    rig.standAt(3, 3, 72);
    rig.press(Up);
    EXPECT_TRUE(rig.story().empty());
    EXPECT_EQ(rig.state.index, 61);
}

TEST(IceWorld, TheCracksRemarkFollowsTheOverworldsDrawing) {
    IceRig rig;
    rig.standAt(2, 4, 98);
    rig.press(Right);
    EXPECT_EQ(rig.story({"world", "draw", "said"}),
              (Story{"Vy_Tarq.bmp: A dark crack in the ice wall. A warm wind blows out of it...", "world VYOVERWORLD",
                     "draw 3,3", "Vy_Tarq.bmp: Huh?! How did I get HERE!?"}));
    EXPECT_TRUE(rig.frm.AtPosition(3, 3, 52));
}

}  // namespace
}  // namespace vy::test
