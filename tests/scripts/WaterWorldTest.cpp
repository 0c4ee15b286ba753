// The World of Water on the shipped worlds: the door and its key, the rivers that take an object
// only from the jetty, the warp that does not bounce, the exit and what follows it in the same run,
// the entry rules on re-entry, the crystals taken once, and the hidden passage under the Lens.
#include "scripts/StoryWalkRig.h"
#include "scripts/WaterTables.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using namespace story::water;
using story::flags::LensHandedOver;
using story::flags2::LookingGlassGiven;
using story::flags2::MagicWater;

// Each test builds its own rig, so it begins inside the water world with the state no earlier test
// has touched. The helpers below read tiles as two characters, the tile code followed by the wall
// code, where '0' is floor and '1' blocks.
struct WaterRig : StoryWalkRig {
    WaterRig() { enterWater(); }

    // As the overworld's door does it: the world's files and tables, then a drawing.
    void enterWater() {
        // The order matters: the tables belong to the world just loaded, and the drawing comes
        // last, once both are in place. Clearing the recorded lines afterwards lets a test count
        // only the dialogue it causes itself.
        frm.LoadWorld("Vywater.bgx", "Vywater.bbi", "Vywater.anm", "Vywater.exi", "Vywater.bid", 0, 0, 0, "");
        frm.LoadWorldTables("Vywater.gab", "Vywater.gai", "scripts.aid");
        frm.DrawMap();
        said.clear();
    }
    // Out by the gate and in again: the tables come fresh from the files.
    void leaveAndComeBack() {
        // Flags live in the game state and outlast the trip, while the tiles are read anew. Any
        // change still visible afterwards must therefore have been put back from the flags. A
        // failed ASSERT leaves only this method, before the world is entered again.
        walkAgainst(1, 5, 90, Down);
        ASSERT_EQ(state.worldName, "VYOVERWORLD");
        enterWater();
    }
    std::string tileOf(const vy::TileChange& c) const { return tileAt(c.xRoom, c.yRoom, c.xTile, c.yTile); }
    // What a change leaves: its code (or the tile's own) and its wall code (or the tile's own).
    static std::string made(const vy::TileChange& c, const std::string& before) {
        // The expected tile is worked out from the one in the files, so tests need not repeat map
        // data. For example, code "2" with Floor over "A1" gives "20", while an empty code with
        // Floor over "A1" gives "A0". Any wall value other than Floor keeps the second character.
        std::string after = before;
        if (*c.code != '\0') after[0] = *c.code;
        if (c.wall == WallChange::Floor) after[1] = '0';
        return after;
    }
    // Counts the entries rather than looking for one, so an item given twice shows up as 2.
    int count(const std::string& item) const {
        const auto& items = state.inventory.items();
        return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const Value& v) { return v == item; }));
    }
};

TEST(WaterWorld, TheBlackDoorOpensOnlyWithTheKeyAndStaysOpen) {
    WaterRig rig;
    // Taken before the first attempt, so the test can tell that the locked door left the tile as
    // the files have it.
    const std::string shut = rig.tileOf(water::doorOpened);
    rig.walkAgainst(4, 5, 65, Right);
    EXPECT_EQ(rig.state.index, 65);
    EXPECT_EQ(rig.tileOf(water::doorOpened), shut);
    EXPECT_EQ(rig.state.flags.item(DoorOpened), 0);
    ASSERT_EQ(rig.said.size(), 1u) << "the door's own message point";

    rig.walkAgainst(1, 2, 49, Up);  // the key on its pedestal
    EXPECT_EQ(rig.state.flags2.item(CarriesBlackKey), 1);
    EXPECT_EQ(rig.tileOf(water::blackKeyTaken), "C1") << "the empty pedestal still blocks";

    // The same step as the failed one above, now with the key flag set, so the key is the only
    // thing that makes the difference.
    rig.walkAgainst(4, 5, 65, Right);
    EXPECT_EQ(rig.tileOf(water::doorOpened), "20");
    EXPECT_EQ(rig.state.flags.item(DoorOpened), "1");
    // Cell 65 is column 10 of row 6. The first press reaches the door in column 11, the second
    // crosses into the room to the right at column 1 of the same row, which is cell 56.
    rig.press(Right);
    rig.press(Right);
    EXPECT_TRUE(rig.frm.AtPosition(5, 5, 56)) << "through the door into the grotto";

    rig.leaveAndComeBack();
    EXPECT_EQ(rig.tileOf(water::doorOpened), "20");
    EXPECT_EQ(rig.tileOf(water::blackKeyTaken), "C1");
}

TEST(WaterWorld, ARiverTakesTheObjectOnlyFromItsJetty) {
    struct River {
        int x, y, jetty, from, key;
        int carries, filled;
        std::span<const vy::TileChange> bed;
    };
    const std::vector<River> rivers{
        {3, 5, 72, 83, Up, CarriesFirstObject, FirstRiverFilled, water::firstRiver},
        {3, 1, 74, 75, Left, CarriesSecondObject, SecondRiverFilled, water::secondRiver},
    };
    for (const River& river : rivers) {
        SCOPED_TRACE("the river of room (" + std::to_string(river.x) + ", " + std::to_string(river.y) + ")");
        // A new rig for each river keeps the flags and recorded scenes of one round out of the
        // next.
        WaterRig rig;
        rig.setFlag2(river.carries);
        // A step towards the jetty that is blocked names it as the target, but the hero is not on it.
        const int tx = (river.jetty - 1) % 11 + 1, ty = (river.jetty - 1) / 11 + 1;
        // The empty code keeps the tile's picture, so only the wall changes and the jetty merely
        // becomes impassable.
        rig.frm.ChangePicture(river.x, river.y, tx, ty, "", WallChange::Wall);
        rig.walkAgainst(river.x, river.y, river.from, river.key);
        // Target and position differ here. A river trigger that checked the target cell instead of
        // the hero's own would fill the bed, and the flag check below would catch it.
        EXPECT_EQ(rig.state.targetCell, river.jetty);
        EXPECT_EQ(rig.state.index, river.from);
        EXPECT_EQ(rig.state.flags.item(river.filled), 0);

        rig.frm.ChangePicture(river.x, river.y, tx, ty, "", WallChange::Floor);
        rig.walkAgainst(river.x, river.y, river.from, river.key);
        EXPECT_EQ(rig.state.index, river.jetty);
        EXPECT_EQ(rig.state.flags.item(river.filled), 1);
        for (const vy::TileChange& c : river.bed) EXPECT_EQ(rig.tileOf(c), "50") << c.xTile << ", " << c.yTile;
        // Exactly one scene in the whole round also proves that the blocked attempt played none.
        EXPECT_TRUE(rig.story({"scene"}) == std::vector<std::string>{"scene 6"});
    }
}

TEST(WaterWorld, ARiverNeedsItsObject) {
    WaterRig rig;
    rig.walkAgainst(3, 5, 83, Up);
    // The hero does reach the jetty, so the missing object is the only reason the river stays as
    // it was.
    EXPECT_EQ(rig.state.index, 72);
    EXPECT_EQ(rig.state.flags.item(FirstRiverFilled), 0);
    EXPECT_EQ(rig.tileAt(3, 5, 5, 4), "31");
}

TEST(WaterWorld, TheWarpDoesNotBounceWithinOneRunButAKeyThatDoesNotMoveSendsTheHeroBack) {
    WaterRig rig;
    // Cell 61 is both the pool stepped on and the arrival cell in the other room, so the target
    // cell matches the warp on either side.
    rig.walkAgainst(3, 4, 60, Right);
    EXPECT_TRUE(rig.frm.AtPosition(5, 1, 61));
    EXPECT_EQ(rig.state.targetCell, 61);
    rig.standStill();
    EXPECT_TRUE(rig.frm.AtPosition(3, 4, 61)) << "the target is still cell 61";

    // Stepping off and back onto the pool warps again.
    rig.press(Left);
    rig.press(Right);
    EXPECT_TRUE(rig.frm.AtPosition(5, 1, 61));
}

TEST(WaterWorld, AfterTheExitTheRestOfTheRunLooksAtTheOverworld) {
    WaterRig rig;
    // Everything a later trigger of the same run would need, but for the place.
    rig.setFlag2(CarriesSecondObject);
    // Copies taken before the exit, compared afterwards as whole lists, so a change to any flag is
    // noticed and not just to the ones this world uses.
    const List flags = rig.state.flags;
    const List flags2 = rig.state.flags2;
    rig.walkAgainst(1, 5, 90, Down);
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(10, 3, 18));
    EXPECT_EQ(rig.musicPlaying(), "dq2world2.mid");
    EXPECT_TRUE(rig.state.inventory.items().empty());
    EXPECT_EQ(rig.state.flags.items(), flags.items());
    EXPECT_EQ(rig.state.flags2.items(), flags2.items());
    // A second entry here would mean that the same run had gone on to load another world after the
    // exit.
    EXPECT_TRUE(rig.story({"world"}) == std::vector<std::string>{"world VYOVERWORLD"}) << "the lake's door stays shut";
}

TEST(WaterWorld, ReEntryRestoresEveryChangeFromTheFlagsAsNumbersOrAsLoadedText) {
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "flags as a loaded game has them" : "flags as the script sets them");
        WaterRig rig;
        const std::vector<vy::TileChange> all{water::blackKeyTaken,     water::doorOpened,   water::firstObjectTaken,
                                              water::secondObjectTaken, water::crystalTaken, water::hiddenPassage,
                                              water::secondCrystalTaken};
        std::vector<std::string> before;
        // The tiles must be read before leaving, because they are the starting point from which
        // made() derives each expected result.
        for (const vy::TileChange& c : all) before.push_back(rig.tileOf(c));
        // A flag may hold the number 1 or the text "1", and restoring must accept both kinds.
        const Value one = loaded ? Value("1") : Value(1);
        for (int n :
             {FirstObjectTaken, FirstRiverFilled, SecondObjectTaken, SecondRiverFilled, CrystalTaken, LensHandedOver})
            rig.setFlag(n, one);
        // These two are text in both rounds; the door's own script also leaves "1" as text, as the
        // first test checks.
        rig.setFlag(BlackKeyTaken, "1");
        rig.setFlag(DoorOpened, "1");
        rig.setFlag2(SecondCrystal, one);
        rig.leaveAndComeBack();

        for (std::size_t k = 0; k < all.size(); ++k) {
            const vy::TileChange& c = all[k];
            EXPECT_EQ(rig.tileOf(c), WaterRig::made(c, before[k]))
                << "room (" << c.xRoom << ", " << c.yRoom << ") tile (" << c.xTile << ", " << c.yTile << ")";
        }
        for (const vy::TileChange& c : water::firstRiver) EXPECT_EQ(rig.tileOf(c), "50");
        for (const vy::TileChange& c : water::secondRiver) EXPECT_EQ(rig.tileOf(c), "50");
        // LookingGlassGiven is not set in this test, so this tile must keep its plain look even
        // though everything else is restored.
        EXPECT_EQ(rig.tileOf(water::magicWaterShown), "31") << "the Magic Water is not asked for";
    }
}

TEST(WaterWorld, TheMagicWaterShinesOnlyWhileItIsAskedForAndNotTaken) {
    struct Case {
        int asked, taken;
        const char* tile;
    };
    // All four combinations of the two flags. Only asked and not yet taken shows "D1" and yields
    // the item; with both set the inventory stays empty, because the flag was set without giving
    // anything.
    for (const Case& c : {Case{0, 0, "31"}, Case{1, 0, "D1"}, Case{1, 1, "31"}, Case{0, 1, "31"}}) {
        SCOPED_TRACE("asked " + std::to_string(c.asked) + ", taken " + std::to_string(c.taken));
        WaterRig rig;
        rig.setFlag2(LookingGlassGiven, c.asked);
        rig.setFlag2(MagicWater, c.taken);
        // The flags are set after the rig has already drawn the world, so it has to be entered
        // again for the spring to follow them.
        rig.leaveAndComeBack();
        EXPECT_EQ(rig.tileOf(water::magicWaterShown), c.tile);
        rig.walkAgainst(4, 2, 68, Left);
        EXPECT_EQ(rig.count("Magic Water"), c.asked == 1 && c.taken == 0 ? 1 : 0);
    }
    // Once taken, the spring stays plain water at every later drawing.
    WaterRig rig;
    rig.setFlag2(LookingGlassGiven);
    rig.leaveAndComeBack();
    rig.walkAgainst(4, 2, 68, Left);
    EXPECT_EQ(rig.tileOf(water::magicWaterShown), "31");
    rig.press(ui::vk::Enter);
    EXPECT_EQ(rig.tileOf(water::magicWaterShown), "31");
    // Cell 67 is the one the step left from cell 68 aims at. The picture is checked as well as the
    // tile code, since the two are stored separately.
    EXPECT_NE(rig.state.cellPictures.text(67).find("Wa_Water"), std::string::npos) << "not the gold of the Magic Water";
    EXPECT_EQ(rig.state.flags.item(MagicWaterFound), 1);
    EXPECT_TRUE(rig.story({"scene", "said"}) ==
                (std::vector<std::string>{"scene 7", "Vy_Tarq.bmp: I've gotten the Magic Water!"}));
}

TEST(WaterWorld, EachCrystalIsTakenOnce) {
    struct Case {
        int x, y, from, key;
        const char* item;
        int flag2;
    };
    for (const Case& c : {Case{1, 1, 61, Down, "WATER CRYSTAL", story::flags2::WaterCrystal},
                          Case{3, 3, 62, Left, "2ND WATER CRYSTAL", SecondCrystal}}) {
        SCOPED_TRACE(c.item);
        WaterRig rig;
        rig.setFlag(LensHandedOver);
        rig.walkAgainst(c.x, c.y, c.from, c.key);
        EXPECT_EQ(rig.count(c.item), 1);
        EXPECT_EQ(rig.state.flags2.item(c.flag2), 1);
        EXPECT_EQ(rig.story({"scene"}), std::vector<std::string>{"scene 8"});
        // Onto the empty dais, off and on again.
        rig.press(c.key);
        // Leaving the starting cell shows that the dais can be walked on once it is empty;
        // otherwise the steps below would test nothing.
        EXPECT_NE(rig.state.index, c.from);
        // The opposite direction for each case: Up undoes Down, and Right undoes Left.
        rig.press(c.key == Down ? Up : Right);
        rig.press(c.key);
        rig.standStill();
        EXPECT_EQ(rig.count(c.item), 1);
        EXPECT_EQ(rig.story({"scene"}), std::vector<std::string>{"scene 8"});
    }
}

TEST(WaterWorld, TheLensShowsTheHollowRockOfTheGrottoOnceTheWayIsOpen) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "with the Lens handed over" : "before");
        WaterRig rig;
        if (open) rig.setFlag(LensHandedOver);
        rig.leaveAndComeBack();
        // The Lens is on in both rounds, so the flag alone decides whether the rock can be passed.
        rig.state.lensOfTruth = On;
        rig.standAt(5, 5, 61);
        const int hollow = 75;  // tile (9, 7)
        EXPECT_EQ(rig.frm.Map(hollow).border(), !open);
        EXPECT_EQ(rig.frm.Map(hollow).tag(), open ? "0" : "1");
        // The cells above (64), below (86) and diagonally below to the right (87) must go on
        // blocking, so the passage opens at the hollow cell only.
        for (int rock : {hollow - 11, hollow + 11, hollow + 1 + 11}) EXPECT_TRUE(rig.frm.Map(rock).border()) << rock;
        EXPECT_EQ(rig.state.cellPictures.text(hollow), rig.state.cellPictures.text(hollow - 11))
            << "it looks like the rock";
    }
}

}  // namespace
}  // namespace vy::test
