// The overworld's entry rules: what every drawing rebuilds from the story flags, the music of the room
// groups, the chain of gold orbs and the gates after loading a save.
#include "scripts/OverworldRig.h"

namespace vy::test {
namespace {

struct EntryCase {
    const char* what;
    std::vector<int> flags;
    std::vector<int> flags2;
    TileAt tile;
    const char* expected;  // picture code and wall code; "21" is the tile as it stood before
};

// Every tile under test stands as picture "2", a wall, before the drawing; a rule that leaves the
// wall alone keeps the "1".
const std::vector<EntryCase> entryCases{
    {"the skull's second eye", {84}, {}, {2, 2, 6, 5}, "f1"},
    {"the path below the skull", {85}, {}, {2, 2, 6, 11}, "X0"},
    {"the trap's walls", {1}, {}, {6, 7, 11, 10}, "J1"},
    {"the switch pressed", {4}, {}, {9, 3, 8, 2}, "U1"},
    {"the switch's door in room (8, 3)", {4}, {}, {8, 3, 10, 4}, "I1"},
    {"the straight run's doors", {5}, {}, {8, 3, 1, 10}, "H0"},
    {"Vuveda rescued", {6}, {}, {7, 3, 2, 7}, "V1"},
    {"the Water Token taken", {7}, {}, {9, 3, 11, 7}, "P0"},
    {"Vuveda's sign", {}, {6}, {10, 4, 7, 10}, "B1"},
    {"Vuveda's room opened", {}, {6}, {7, 3, 3, 3}, "H0"},
    {"half a Lava Token is not enough", {}, {7}, {10, 7, 8, 8}, "21"},
    {"both halves of the Lava Token", {}, {7, 12}, {10, 7, 8, 8}, "20"},
    {"socket T", {15}, {}, {6, 6, 4, 8}, "T1"},
    {"socket backquote", {77}, {}, {6, 6, 8, 5}, "`1"},
    {"socket c", {80}, {}, {6, 6, 10, 4}, "c1"},
    {"passage A", {30}, {}, {10, 1, 8, 6}, "G0"},
    {"passage C", {71}, {}, {10, 1, 4, 6}, "G0"},
    {"passage B", {78}, {}, {10, 1, 6, 4}, "G0"},
    {"seven crystals, without the Shadow Crystal", {}, {6, 13, 18, 19, 28, 29, 23}, {2, 9, 1, 9}, "40"},
    {"six crystals", {}, {6, 13, 18, 19, 28, 29}, {2, 9, 1, 9}, "21"},
    {"the RED SWORD taken", {}, {47}, {2, 3, 3, 10}, "40"},
    {"the Sky Crystal's way", {}, {23}, {3, 4, 3, 11}, "80"},
    {"the Bend Block set in", {45}, {}, {7, 2, 5, 6}, "\\1"},
    {"the eighth second crystal shown", {}, {44}, {6, 4, 10, 9}, "c1"},
    {"all eight second crystals open the display", {}, {37, 38, 39, 40, 41, 42, 43, 44}, {6, 4, 6, 3}, "50"},
    {"seven second crystals do not", {}, {37, 38, 39, 40, 41, 42, 43}, {6, 4, 6, 3}, "21"},
    {"the Gate of Two open", {31}, {}, {6, 6, 2, 8}, "80"},
    {"the Electric Crystal alone", {28}, {}, {10, 8, 8, 2}, "21"},
    {"Vuveda's second sign", {28, 7}, {}, {10, 8, 8, 2}, "B1"},
    {"passage D", {33}, {}, {10, 1, 6, 8}, "G0"},
    {"passage E", {34}, {}, {10, 1, 1, 10}, "G0"},
    {"Zuza freed", {52}, {}, {7, 2, 6, 3}, "Y1"},
    {"Zuza gone to the vine: the later rule wins", {52}, {19}, {7, 2, 6, 3}, "80"},
    {"Zuza at the vine", {}, {19}, {7, 6, 9, 6}, "Y1"},
    {"the Bend Block taken", {44}, {}, {8, 10, 8, 3}, "80"},
    {"the picture puzzle solved", {64}, {}, {5, 10, 11, 6}, "80"},
    {"the Gate of Eight open", {81}, {}, {6, 6, 8, 1}, "80"},
};

// Each case with the flags as numbers, as a game in progress holds them, and as text, as a loaded
// game does.
TEST(OverworldEntryRules, RebuildTheStoryFromTheFlags) {
    for (const Value& one : {Value(1), Value("1")}) {
        for (const EntryCase& c : entryCases) {
            OverworldRig rig;
            for (int n : c.flags) rig.setFlag(n, one);
            for (int n : c.flags2) rig.setFlag2(n, one);
            rig.loadOverworld();
            rig.frm.ChangePicture(c.tile.xRoom, c.tile.yRoom, c.tile.xTile, c.tile.yTile, "2", WallChange::Wall);
            rig.frm.DrawMap();
            EXPECT_EQ(rig.tileAt(c.tile.xRoom, c.tile.yRoom, c.tile.xTile, c.tile.yTile), c.expected)
                << c.what << (one.isText() ? " (text)" : " (number)");
        }
    }
}

TEST(OverworldEntryRules, NoFlagsChangeNothing) {
    OverworldRig rig;
    const List before = [&] {
        rig.loadOverworld();
        return rig.state.tileRows;
    }();
    rig.frm.DrawMap();
    EXPECT_EQ(rig.state.tileRows.items(), before.items());
}

// Vuveda's rescue wakes her trail of message points; the Water Token silences all but the last;
// the Water Crystal replaces the last. The sixth character (shown once) stays as it was.
TEST(OverworldEntryRules, MessagePointsFollowVuvedasStory) {
    struct PointsCase {
        std::vector<int> flags, flags2;
        const char* point13;
        const char* points15to24Active;
        const char* point25;
    };
    const std::vector<PointsCase> cases{
        {{}, {}, "111201", "0", "111201"},
        {{6}, {}, "73P100", "1", "111211"},
        {{6, 7}, {}, "73P100", "0", "111211"},
        {{6, 7}, {6}, "73P100", "0", "73E600"},
    };
    for (const PointsCase& c : cases) {
        OverworldRig rig;
        for (int n : c.flags) rig.setFlag(n);
        for (int n : c.flags2) rig.setFlag2(n);
        rig.enterOverworld();
        const List& points = rig.state.messagePoints;
        EXPECT_EQ(points.text(13), c.point13);
        for (int k = 15; k <= 24; ++k) {
            EXPECT_EQ(points.text(k), std::string("1112") + c.points15to24Active + (k % 2 ? "1" : "0")) << k;
        }
        EXPECT_EQ(points.text(25), c.point25);
        EXPECT_EQ(points.count(), 25);
    }
    OverworldRig rig;
    rig.setFlag(2);
    rig.enterOverworld();
    EXPECT_EQ(rig.state.messagePoints.item(6), "68a701");
}

// Orb k + 1 shows as a wall only once orb k is taken; a taken orb's place is floor.
TEST(OverworldEntryRules, GoldOrbsShowOneAtATime) {
    const std::vector<TileAt> places{{9, 4, 5, 7}, {10, 8, 6, 9}, {7, 9, 6, 6}, {6, 2, 2, 2}, {1, 10, 2, 6}};
    struct OrbCase {
        bool gateOpen;
        int taken;  // orbs 1 to taken have been taken
        const char* expected[5];
    };
    const std::vector<OrbCase> cases{
        {false, 0, {"11", "11", "11", "11", "11"}}, {true, 0, {"d1", "11", "11", "11", "11"}},
        {true, 1, {"80", "d1", "11", "11", "11"}},  {true, 2, {"11", "80", "d1", "11", "11"}},
        {true, 4, {"11", "11", "11", "80", "d1"}},  {true, 5, {"11", "11", "11", "80", "80"}},
    };
    for (const OrbCase& c : cases) {
        OverworldRig rig;
        if (c.gateOpen) rig.setFlag(81);
        for (int k = 1; k <= c.taken; ++k) rig.setFlag2(30 + k);
        rig.loadOverworld();
        for (const TileAt& p : places) rig.frm.ChangePicture(p.xRoom, p.yRoom, p.xTile, p.yTile, "1", WallChange::Wall);
        rig.frm.DrawMap();
        for (int k = 0; k < 5; ++k) {
            const TileAt& p = places[static_cast<std::size_t>(k)];
            EXPECT_EQ(rig.tileAt(p.xRoom, p.yRoom, p.xTile, p.yTile), c.expected[k])
                << "orb " << k + 1 << " with " << c.taken << " taken";
        }
    }
}

TEST(OverworldMusic, EachRoomGroupPlaysItsPiece) {
    struct RoomMusic {
        int x, y;
        const char* music;
    };
    const std::vector<RoomMusic> rooms{
        {10, 9, "s-wmill.mid"},
        {7, 9, "s-wmill.mid"},
        {10, 8, "dq2world2.mid"},
        {2, 9, "dq2world2.mid"},
        {10, 10, "Smb2.mid"},
        {5, 10, "Adrenalin.mid"},
        {6, 10, "A-Tomb.mid"},
        {1, 3, "S-Peak.mid"},
        {1, 9, "S-Peak.mid"},
        {1, 2, "A-Btower.mid"},
        // No group: the music of the way in goes on.
        {7, 7, "faxtown.mid"},
        {9, 9, "faxtown.mid"},
    };
    for (const RoomMusic& r : rooms) {
        OverworldRig rig;
        rig.enterOverworld(r.x, r.y, 61);
        EXPECT_EQ(rig.musicPlaying(), r.music) << r.x << ", " << r.y;
    }
}

TEST(OverworldMusic, WalkingWithinAGroupKeepsThePieceGoing) {
    OverworldRig rig;
    rig.enterOverworld(7, 9, 61);
    rig.standAt(7, 9, 66);
    rig.press(ui::vk::Right);
    EXPECT_EQ(rig.state.mapPosX, 8);
    EXPECT_EQ(rig.story({"music"}), std::vector<std::string>{});
    EXPECT_EQ(rig.musicPlaying(), "s-wmill.mid");
}

// Once the Gate of Two is open (a number or, after a load, text) the field music is the other piece.
TEST(OverworldMusic, TheOpenGateOfTwoChangesTheFieldMusic) {
    for (const Value& open : {Value(1), Value("1")}) {
        OverworldRig rig;
        rig.setFlag(31, open);
        rig.enterOverworld(8, 8, 61);
        EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
    }
}

data::SaveData savedIn(int x, int y, const std::vector<int>& flags2Set) {
    data::SaveData save;
    save.mapPosX = x;
    save.mapPosY = y;
    save.index = 50;
    for (int k = 1; k <= 100; ++k) {
        save.flags.append("0");
        save.flags2.append("0");
    }
    for (int k : flags2Set) save.flags2.replaceItem(k, "1");
    return save;
}

// A save made in room (9, 10) with the eight second crystals but not the Lost Crystal closes the
// room's east side and opens its north door.
TEST(OverworldLoad, RepairsTheGatesOfRoom9_10) {
    struct RepairCase {
        int x, y;
        std::vector<int> flags2;
        bool repaired;
    };
    const std::vector<int> eight{37, 38, 39, 40, 41, 42, 43, 44};
    std::vector<int> withLost = eight;
    withLost.push_back(45);
    const std::vector<RepairCase> cases{
        {9, 10, eight, true},
        {9, 10, withLost, false},
        {9, 10, {37, 38, 39, 40, 41, 42, 43}, false},
        {9, 9, eight, false},
    };
    for (const RepairCase& c : cases) {
        data::SaveData save = savedIn(c.x, c.y, c.flags2);
        OverworldRig rig(&save);
        ASSERT_EQ(rig.state.worldName, "VYOVERWORLD");
        const bool repaired =
            rig.tileAt(9, 10, 11, 4) == "J1" && rig.tileAt(9, 10, 11, 10) == "J1" && rig.tileAt(9, 10, 6, 1) == "G0";
        EXPECT_EQ(repaired, c.repaired) << c.x << ", " << c.y << " with " << c.flags2.size() << " crystals";
        if (c.repaired) {
            // The repair is drawn: the view's cell of tile (11, 4) is a wall.
            EXPECT_EQ(rig.frm.Map(44).tag(), "1");
        }
    }
}

// After a load every flag is text; the entry rules rebuild the world from it as from numbers.
TEST(OverworldLoad, TextFlagsRebuildTheWorld) {
    data::SaveData save = savedIn(6, 6, {37, 44});
    save.flags.replaceItem(31, "1");
    save.flags.replaceItem(15, "1");
    OverworldRig rig(&save);
    EXPECT_TRUE(rig.state.flags.item(31).isText());
    EXPECT_EQ(rig.tileAt(6, 6, 1, 6), "80");
    EXPECT_EQ(rig.tileAt(6, 6, 4, 8), "T0");
    EXPECT_EQ(rig.tileAt(6, 4, 2, 3), "T0");
    EXPECT_EQ(rig.tileAt(6, 4, 10, 9), "c0");
    EXPECT_EQ(rig.frm.Map(56).tag(), "0");  // drawn open
}

}  // namespace
}  // namespace vy::test
