// The World of the Dead on its shipped map: the two rooms of mist where the hero slides, the levers
// that choose a gate of the crossing, the teeth and the skulls that want them, the floor plates,
// the crystals, the hidden way and what a new entry keeps of it all.
#include "scripts/StoryWalkRig.h"

namespace vy::test {
namespace {

using Said = std::pair<std::string, std::string>;  // portrait, text
using Story = std::vector<std::string>;

// A case sets its flags first and calls enterDead afterwards, because the entry rules read them.
// Cells number the 11 by 11 view row by row from 1, column + 11 x (row - 1), so tile (4, 6) is
// cell 59. A tile's text is a picture character followed by a wall code, 0 meaning floor: "10" is
// open ground, "E1" a shut gate.
struct DeadRig : StoryWalkRig {
    // As the tomb door of overworld room (7, 10) sends the hero down.
    void enterDead() {
        frm.LoadWorld("VyDead.bgx", "VyDead.bbi", "VyDead.anm", "VyDead.exi", "VyDead.bid", 0, 0, 0, "");
        frm.LoadWorldTables("VyDead.gab", "VyDead.gai", "Scripts.aid");
        // The drawing comes last because the entry rules run with it and change the tables loaded
        // just before. Drawn any earlier, their changes would be overwritten by the load.
        frm.DrawMap();
        // Drops the trace of the entry itself, so that a story read later holds only what the
        // hero's own keys caused.
        traceLines.str("");
    }
    // Keys as letters: U, D, L, R.
    void keys(const std::string& letters) {
        // Each letter is one key press, whatever the distance: in a mist room that is a whole
        // slide, elsewhere a single step. A letter other than U, D or L counts as right.
        for (char k : letters) press(k == 'U' ? Up : k == 'D' ? Down : k == 'L' ? Left : Right);
    }
    // The left lever is tile (4, 6), cell 59, pushed from cell 58. The right one is tile (9, 6),
    // cell 64, pushed from cell 65 on its other side.
    void pullLeftLever() { walkAgainst(3, 2, 58, Right); }
    void pullRightLever() { walkAgainst(3, 2, 65, Left); }
    // Both gates are read from the tile table of room (4, 3), not from the drawn view, so they can
    // be checked while the hero still stands in the hall of levers.
    std::string westGate() const { return tileAt(4, 3, 1, 6); }
    std::string eastGate() const { return tileAt(4, 3, 11, 6); }
};

// Each case loads its own world, so no slide depends on an earlier one. In the first, the key
// leaves cell 6 of the top row, enters room (4, 1) at cell 116 and slides nine rows: 116 - 9 x 11
// = 17.
TEST(DeadWorld, InTheMistRoomsOneKeySlidesTheHeroOnUntilSomethingStopsHim) {
    struct Case {
        Place from;
        const char* keys;
        Place to;
        const char* what;
    };
    // The short cases pin down one stop each. The nine-key cases cross a whole room there and
    // back, where each key only works from the stop before it, so a single wrong stop ends in the
    // wrong cell.
    const std::vector<Case> cases = {
        {{4, 2, 6}, "U", {4, 1, 17}, "in from the entrance hall, on up to the wall"},
        {{4, 1, 17}, "L", {4, 1, 13}, "along the top row to the wall"},
        {{4, 1, 17}, "R", {4, 1, 17}, "a grave right beside him: no step at all"},
        {{1, 1, 15}, "R", {1, 1, 20}, "stopped by a coffin"},
        {{4, 1, 17}, "D", {4, 1, 116}, "down to the view's edge, still in the room"},
        {{4, 1, 43}, "L", {4, 1, 34}, "to the open edge on the west, still in the room"},
        {{4, 1, 116}, "D", {4, 2, 6}, "the next key leaves, into a room without mist"},
        {{4, 2, 6}, "ULDRURULL", {3, 1, 44}, "across to the way to the hall of levers"},
        {{3, 1, 44}, "RDLULURDD", {4, 2, 6}, "and back to the entrance hall"},
        {{1, 2, 4}, "URDLDRURR", {2, 1, 67}, "the second room: across to the shrine"},
        {{2, 1, 67}, "LDRDLURDD", {1, 2, 4}, "and back to the tunnel"},
        {{3, 1, 44}, "L", {3, 1, 43}, "beside the mist, one step"},
        {{1, 2, 4}, "D", {1, 2, 15}, "below the second room, one step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeadRig rig;
        rig.enterDead();
        rig.standAt(c.from.x, c.from.y, c.from.cell);
        rig.keys(c.keys);
        EXPECT_EQ(rig.here(), c.to) << "room (" << rig.here().x << ", " << rig.here().y << ") cell " << rig.here().cell;
        EXPECT_TRUE(rig.heroOn(rig.here().cell));
    }
}

// The pulls are played in order and the gates are read after the last one. With no pull both stay
// shut, and the pair R, R shows that a second pull of the same lever is no toggle.
TEST(DeadWorld, TheLastLeverPulledChoosesTheOpenGateOfTheCrossing) {
    enum Lever { L, R };
    struct Case {
        std::vector<Lever> pulls;
        const char* west;
        const char* east;
    };
    const std::vector<Case> cases = {
        {{}, "E1", "E1"},     {{L}, "10", "E1"},    {{R}, "E1", "10"},
        {{L, R}, "E1", "10"}, {{R, L}, "10", "E1"}, {{R, R}, "E1", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pulls.size()) + " pulls");
        DeadRig rig;
        rig.enterDead();
        for (Lever l : c.pulls) {
            // Each call puts the hero back beside the lever, so a repeated pull is a fresh walk
            // against it.
            l == L ? rig.pullLeftLever() : rig.pullRightLever();
            EXPECT_EQ(rig.tileAt(3, 2, l == L ? 4 : 9, 6), "41") << "the lever itself stays a lever";
        }
        EXPECT_EQ(rig.westGate(), c.west);
        EXPECT_EQ(rig.eastGate(), c.east);
    }

    // The crossing shows the choice when it is drawn, and the open gate leads on.
    DeadRig rig;
    rig.enterDead();
    rig.pullLeftLever();
    rig.pullRightLever();
    // Standing in the crossing brings its view up to date. The cells of Map belong to that view,
    // where the west gate is cell 56 and the east gate cell 66, while westGate and eastGate read
    // the table.
    rig.standAt(4, 3, 61);
    EXPECT_EQ(rig.frm.Map(66).tag(), "0");
    EXPECT_EQ(rig.frm.Map(56).tag(), "1");
    // There is no mist here, so each key is one step: five lead from cell 61 to the gate on cell
    // 66, and the sixth leaves by it into room (5, 3) at cell 56.
    rig.keys("RRRRRR");
    EXPECT_EQ(rig.here(), (Place{5, 3, 56}));
}

// One rig goes through the whole sequence: the hint without the tooth, the finding of the tooth,
// the burst, and the walk over the freed tile. The steps must stay in this order, because each one
// relies on the flags and tiles left by the one before.
TEST(DeadWorld, ASkullWithoutItsToothGivesTheHintEveryTimeAndWithItBurstsOnce) {
    struct Case {
        const char* colour;
        Place tooth;
        Place besideSkull;
        int towardsSkull;
        int skullTileX, skullTileY;
        int burstFlag, toothFlag;
        const char* hint;
    };
    const std::vector<Case> cases = {
        {"blue",
         {3, 4, 97},
         {5, 2, 64},
         Up,
         9,
         5,
         65,
         26,
         "It's a blue skull. It's blocking my way. It's missing a tooth!"},
        {"red",
         {3, 5, 31},
         {2, 4, 105},
         Down,
         6,
         11,
         67,
         27,
         "It's a red skull. It's blocking my way. It's missing a tooth!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        DeadRig rig;
        rig.enterDead();
        // The cell follows from the tile: the blue skull on tile (9, 5) is cell 9 + 11 x 4 = 53,
        // one row above the hero's cell 64.
        const Place skull{c.besideSkull.x, c.besideSkull.y, c.skullTileX + 11 * (c.skullTileY - 1)};
        const std::string skullTile = rig.tileAt(skull.x, skull.y, c.skullTileX, c.skullTileY);
        // Two rounds show that the hint is not used up. Each expects exactly one line, since a new
        // walk starts a new story.
        for (int time = 0; time < 2; ++time) {
            rig.walkAgainst(c.besideSkull.x, c.besideSkull.y, c.besideSkull.cell, c.towardsSkull);
            EXPECT_EQ(rig.story({"said", "scene"}), Story{std::string("Vy_Tarq.bmp: ") + c.hint});
            EXPECT_EQ(rig.here(), c.besideSkull);
        }
        EXPECT_EQ(rig.tileAt(skull.x, skull.y, c.skullTileX, c.skullTileY), skullTile);

        // The tooth is taken by standing on it; it changes no tile and is taken once.
        rig.standAt(c.tooth.x, c.tooth.y, c.tooth.cell - 1);
        // Both teeth lie in column 9, so only the row is worked out: cell 97 gives 96 / 11 + 1 = 9
        // and cell 31 gives 30 / 11 + 1 = 3. Taking one off first keeps a cell of column 11 in its
        // own row.
        const std::string toothTile = rig.tileAt(c.tooth.x, c.tooth.y, 9, (c.tooth.cell - 1) / 11 + 1);
        rig.press(Right);
        EXPECT_EQ(rig.state.flags2.item(c.toothFlag), 1);
        EXPECT_EQ(rig.said.back().second, std::string("I've found a ") + c.colour + " tooth on the ground.");
        EXPECT_EQ(rig.tileAt(c.tooth.x, c.tooth.y, 9, (c.tooth.cell - 1) / 11 + 1), toothTile);
        // Off the tooth's cell and onto it again; a second finding would make the count 2.
        rig.press(Left);
        rig.press(Right);
        EXPECT_EQ(rig.state.inventory.count(), 1);

        // With it the skull bursts: the tile opens, the room is drawn, the sound, then the words.
        rig.walkAgainst(c.besideSkull.x, c.besideSkull.y, c.besideSkull.cell, c.towardsSkull);
        // The entries come in the order in which they happened, not in the order of the kinds
        // asked for.
        EXPECT_EQ(rig.story({"said", "scene", "draw"}),
                  (Story{"draw " + std::to_string(skull.x) + "," + std::to_string(skull.y), "scene 11",
                         "Vy_Tarq.bmp: It exploded!"}));
        EXPECT_EQ(rig.tileAt(skull.x, skull.y, c.skullTileX, c.skullTileY), "10");
        EXPECT_EQ(rig.state.flags.item(c.burstFlag), 1);
        EXPECT_EQ(rig.state.flags2.item(c.toothFlag), 1) << "the tooth stays with him";
        EXPECT_EQ(rig.state.inventory.count(), 1);
        rig.walkAgainst(c.besideSkull.x, c.besideSkull.y, c.besideSkull.cell, c.towardsSkull);
        EXPECT_TRUE(rig.story({"said", "scene"}).empty());
        EXPECT_NE(rig.here(), c.besideSkull) << "he walks on where the skull stood";
    }
}

// The plate and its passage lie in different rooms. The tile table changes at the step onto the
// plate, and the view of the other room follows only when the hero gets there.
TEST(DeadWorld, AFloorPlateWorksWhenStoodOnAndItsPassageShowsWhenItsRoomIsDrawn) {
    struct Case {
        Place beside, plate;
        int key;
        int flag;
        Place passage;  // room and tile: x, y, then tile column + 11 x (row - 1)
        int tileX, tileY;
        Place through;   // stand here in the passage's room ...
        int throughKey;  // ... and walk through it
        Place beyond;
    };
    const std::vector<Case> cases = {
        {{5, 2, 90}, {5, 2, 101}, Down, 66, {3, 2, 56}, 1, 6, {3, 2, 57}, Left, {2, 2, 66}},
        {{2, 5, 19}, {2, 5, 20}, Right, 68, {3, 5, 66}, 11, 6, {3, 5, 65}, Right, {4, 5, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("the plate of room (" + std::to_string(c.plate.x) + ", " + std::to_string(c.plate.y) + ")");
        DeadRig rig;
        rig.enterDead();
        rig.standAt(c.beside.x, c.beside.y, c.beside.cell);
        // A run of the script beside the plate must leave the flag alone; only the step onto it
        // counts.
        rig.standStill();
        EXPECT_EQ(rig.state.flags.item(c.flag), 0);
        rig.press(c.key);
        ASSERT_EQ(rig.here(), c.plate);
        EXPECT_EQ(rig.state.flags.item(c.flag), 1);
        EXPECT_EQ(rig.story({"scene", "draw"}), Story{"scene 7"}) << "the other room is not drawn now";
        EXPECT_EQ(rig.tileAt(c.passage.x, c.passage.y, c.tileX, c.tileY), "10");
        // Steps back off the plate and onto it again, in the opposite direction and then the first
        // one.
        rig.press(c.key == Down ? Up : Left);
        rig.press(c.key);
        EXPECT_EQ(rig.story({"scene"}), Story{"scene 7"}) << "once";

        rig.standAt(c.through.x, c.through.y, c.through.cell);
        EXPECT_EQ(rig.frm.Map(c.passage.cell).tag(), "0");
        // The first key enters the passage and the second leaves the room through it: from cell 57
        // to 56, then to cell 66 on the east edge of room (2, 2).
        rig.press(c.throughKey);
        rig.press(c.throughKey);
        EXPECT_EQ(rig.here(), c.beyond);
    }
}

TEST(DeadWorld, EachCrystalIsTakenOnce) {
    struct Case {
        Place beside;
        int lens;
        int tileX, tileY;
        const char* item;
        const char* line;
    };
    const std::vector<Case> cases = {
        {{5, 4, 53}, 0, 9, 4, "DEATH CRYSTAL", "You got the Death Crystal! GOOD JOB!"},
        {{2, 1, 50}, 82, 6, 4, "2ND DEATH CRYSTAL", "You got the Second Death Crystal! GOOD JOB!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        DeadRig rig;
        // Zero stands for no flag. Where one is given it has to be set before the entry, which
        // applies it.
        if (c.lens) rig.setFlag(c.lens);
        rig.enterDead();
        rig.walkAgainst(c.beside.x, c.beside.y, c.beside.cell, Up);
        EXPECT_EQ(rig.tileAt(c.beside.x, c.beside.y, c.tileX, c.tileY), "B0");
        EXPECT_EQ(rig.story({"draw", "scene", "said"}),
                  (Story{"draw " + std::to_string(c.beside.x) + "," + std::to_string(c.beside.y), "scene 8",
                         std::string("Vy_Ex.bmp: ") + c.line}));
        // Onto the bare plinth and against it again: nothing more.
        rig.press(Up);
        // The taken crystal's tile has the floor code 0, so these keys leave the plinth and step
        // onto it once more.
        rig.press(Down);
        rig.press(Up);
        EXPECT_EQ(rig.state.inventory.items(), (std::vector<Value>{c.item}));
        EXPECT_EQ(rig.story({"scene"}), Story{"scene 8"});
    }
    // The first crystal leaves two marks, one in each flag list. The loop below sets them one at a
    // time to show that either alone is enough.
    DeadRig rig;
    rig.enterDead();
    rig.walkAgainst(5, 4, 53, Up);
    EXPECT_EQ(rig.state.flags.item(69), 1);
    EXPECT_EQ(rig.state.flags2.item(28), 1);

    // Whichever of the two marks is set already, the crystal is not given again.
    for (bool byFlags : {true, false}) {
        DeadRig again;
        byFlags ? again.setFlag(69) : again.setFlag2(28);
        again.enterDead();
        again.walkAgainst(5, 4, 53, Up);
        EXPECT_TRUE(again.state.inventory.items().empty()) << byFlags;
    }
}

// The fresh rig reads each tile as the files give it, the later one after a second entry with the
// flags set. Loading brings the tables back from the files, so a change lasts only if the entry
// rules make it again from a flag.
TEST(DeadWorld, EnteringAgainForgetsTheLeversButKeepsEveryOtherChange) {
    struct Change {
        int x, y, tileX, tileY;
        const char* before;
        const char* after;
    };
    const std::vector<Change> changes = {
        {5, 2, 9, 5, "51", "10"},   // the blue skull burst
        {3, 2, 1, 6, "D1", "10"},   // the passage the blue plate opens
        {2, 4, 6, 11, "61", "10"},  // the red skull burst
        {3, 5, 11, 6, "D1", "10"},  // the passage the red plate opens
        {5, 4, 9, 4, "91", "B0"},   // the Death Crystal taken
        {2, 1, 6, 4, "A1", "B0"},   // the Second Death Crystal taken
        {1, 4, 5, 2, "21", "20"},   // the hidden way: still a wall to look at
        {4, 3, 1, 6, "E1", "E1"},   // the gates as the files give them
        {4, 3, 11, 6, "E1", "E1"},
    };
    DeadRig fresh;
    fresh.enterDead();
    DeadRig later;
    later.setFlags({65, 66, 67, 68, 69, 82});
    later.setFlag2(42);
    later.enterDead();
    later.pullLeftLever();
    // Without this the shut gate found after the second entry would prove nothing, as it might
    // never have opened.
    ASSERT_EQ(later.westGate(), "10");
    later.walkAgainst(4, 2, 42, Up);  // up the stairs
    ASSERT_TRUE(later.frm.AtPosition(7, 10, 28));
    later.enterDead();
    for (const Change& c : changes) {
        SCOPED_TRACE("tile (" + std::to_string(c.tileX) + ", " + std::to_string(c.tileY) + ") of room (" +
                     std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        EXPECT_EQ(fresh.tileAt(c.x, c.y, c.tileX, c.tileY), c.before);
        EXPECT_EQ(later.tileAt(c.x, c.y, c.tileX, c.tileY), c.after);
    }
}

TEST(DeadWorld, TheLensShowsTheHiddenWayAsTheOneWallWithoutABorder) {
    DeadRig rig;
    rig.setFlag(82);
    rig.enterDead();
    // Switched on before the hero is placed, so that the view compared below is drawn with the
    // Lens in use.
    rig.state.lensOfTruth = On;
    rig.standAt(1, 4, 27);
    EXPECT_FALSE(rig.frm.Map(16).border());
    EXPECT_TRUE(rig.frm.Map(15).border());
    EXPECT_TRUE(rig.frm.Map(17).border());
    EXPECT_EQ(rig.state.cellPictures.text(16), rig.state.cellPictures.text(15)) << "it looks like the wall";
    // Up from cell 27 through the hidden way on cell 16 to cell 5, then over the edge to cell 115
    // in the bottom row of room (1, 3).
    rig.keys("UUU");
    EXPECT_EQ(rig.here(), (Place{1, 3, 115}));
}

TEST(DeadWorld, TheStairsLeadUpToTheTombDoor) {
    DeadRig rig;
    rig.enterDead();
    EXPECT_TRUE(rig.frm.AtPosition(4, 2, 61));
    EXPECT_EQ(rig.musicPlaying(), "A-Tomb.mid");
    // The world change and a single drawing of room (7, 10) are all that this one key may add to
    // the story.
    rig.walkAgainst(4, 2, 42, Up);
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(7, 10, 28));
    EXPECT_TRUE(rig.heroOn(28));
    EXPECT_EQ(rig.musicPlaying(), "A-Tomb.mid");
    EXPECT_EQ(rig.story({"world", "draw"}), (Story{"world VYOVERWORLD", "draw 7,10"}));
}

}  // namespace
}  // namespace vy::test
