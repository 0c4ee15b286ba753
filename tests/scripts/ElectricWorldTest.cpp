// The World of Electricity on the shipped worlds: line A and its door, the wires taken once, line B's
// continuation in either order, the store room opened without a drawing, the teleporters (powered,
// always working, not bouncing), the Lava Token half, the exit and what follows it in the same run,
// the entry rules on re-entry, the crystals taken once, and the walled-in teleporter under the Lens.
#include <map>
#include <tuple>

#include "scripts/ElectricTables.h"
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using namespace story::electric;
using story::flags::ElectricCrystalTaken;
using story::flags::LensHandedOver;
using story::flags::WireAConnected;
using story::flags2::CarriesLavaTokenHalfB;
using story::flags2::ElectricCrystal;
using Story = std::vector<std::string>;

// Story entries for speech are the portrait, a colon and the text, so the portrait belongs to the
// comparison.
const char* const connectText = "Vy_Tarq.bmp: I will connect these two wires, using the one I am holding.";

// The constructor already enters the world, so flags set by a test come after the first entry.
// Entry rules see them at a later drawing, or on tables fresh from the files after
// leaveAndComeBack.
struct ElectricRig : StoryWalkRig {
    ElectricRig() { enterElectric(); }

    // As the overworld's door does it: the world's files and tables, then a drawing.
    void enterElectric() {
        frm.LoadWorld("VyElectric.bgx", "VyElectric.bbi", "VyElectric.anm", "VyElectric.Exi", "VyElectric.bid", 0, 0, 0,
                      "");
        frm.LoadWorldTables("VyElectric.gab", "VyElectric.gai", "Scripts.aid");
        frm.DrawMap();
        said.clear();
    }
    // Out by the lift and in again: the tables come fresh from the files.
    void leaveAndComeBack() {
        // From cell 32 the step up meets the lift on cell 21. A failed check ends only this
        // method, not the test that called it, and the world is then not entered again.
        walkAgainst(5, 1, 32, Up);
        ASSERT_EQ(state.worldName, "VYOVERWORLD");
        enterElectric();
    }
    std::string tileOf(const vy::TileChange& c) const { return tileAt(c.xRoom, c.yRoom, c.xTile, c.yTile); }
    // Counts instead of merely finding, so that an item given twice is noticed.
    int count(const std::string& item) const {
        const auto& items = state.inventory.items();
        return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const Value& v) { return v == item; }));
    }
};

// Every tile of a line carries its cable picture, over the wall code the tile had.
void expectDrawn(const ElectricRig& rig, std::span<const vy::TileChange> line) {
    // The first character of a tile is its picture and the second its wall code. The wall is
    // checked only where the change makes floor; other tiles keep the code they had. Each change
    // of the line must name a picture, since its first character is compared as it stands.
    for (const vy::TileChange& c : line) {
        const std::string tile = rig.tileOf(c);
        EXPECT_EQ(tile[0], *c.code) << "room (" << c.xRoom << ", " << c.yRoom << ") tile (" << c.xTile << ", "
                                    << c.yTile << ")";
        if (c.wall == vy::WallChange::Floor) {
            EXPECT_EQ(tile[1], '0');
        }
    }
}

// The loop value serves both as the carry flag and as the expected connection flag, 0 or 1. The
// store room is never visited: the flag alone stands for the wire in hand.
TEST(ElectricWorld, LineAOpensTheWestDoorOnlyWithWireA) {
    for (int carrying : {0, 1}) {
        SCOPED_TRACE(carrying ? "carrying wire A" : "without wire A");
        ElectricRig rig;
        rig.setFlag2(CarriesWireA, carrying);
        // Read before the walk, so that the case without the wire can show the cut end unchanged.
        const std::string cut = rig.tileOf(electric::lineA[0]);
        rig.walkAgainst(5, 1, 61, Down);  // onto the cut end of the line
        EXPECT_EQ(rig.state.flags.item(WireAConnected), carrying);
        if (!carrying) {
            EXPECT_EQ(rig.tileOf(electric::lineA[0]), cut);
            EXPECT_EQ(rig.tileAt(5, 1, 1, 5), "91");
            EXPECT_TRUE(rig.story({"said", "scene"}).empty());
            continue;
        }
        expectDrawn(rig, electric::lineA);
        EXPECT_EQ(rig.tileAt(5, 1, 1, 5), "10");
        EXPECT_EQ(rig.tileAt(5, 1, 1, 6), "10");
        EXPECT_EQ(rig.story({"said", "scene"}), (Story{connectText, "scene 7"}));
        // Through the open door into the next hall.
        rig.standAt(5, 1, 46);
        // The doorway is tile (1, 5), cell 45: the first step from cell 46 enters it, the second
        // arrives at cell 55 on the east edge of room (4, 1).
        rig.press(Left, 2);
        EXPECT_TRUE(rig.frm.AtPosition(4, 1, 55));
    }
}

// Every wire has two marks: one among flags2 for carrying it and one among flags for having taken
// it. The start cell and key of a case lead onto the wire in one step, for example from 61 down to
// 72 for wire A.
TEST(ElectricWorld, EachWireIsPickedUpOnceAndItsTileBecomesFloor) {
    struct Case {
        electric::Wire wire;
        int from, key;
    };
    for (const Case& c :
         {Case{electric::wireA, 61, Down}, Case{electric::wireB, 98, Down}, Case{electric::wireC, 49, Left}}) {
        SCOPED_TRACE(c.wire.item);
        ElectricRig rig;
        rig.walkAgainst(c.wire.place.x, c.wire.place.y, c.from, c.key);
        EXPECT_EQ(rig.state.index, c.wire.place.cell);
        EXPECT_EQ(rig.count(c.wire.item), 1);
        EXPECT_EQ(rig.state.flags2.item(c.wire.carryFlag2), 1);
        EXPECT_EQ(rig.state.flags.item(c.wire.takenFlag), 1);
        EXPECT_EQ(rig.tileOf(c.wire.taken), "10");
        EXPECT_EQ(rig.story({"scene", "said"}),
                  (Story{"scene 9", "Vy_Tarq.bmp: Hmm. It's a wire. I wonder what it will do."}));
        // Off the spot and onto it again.
        rig.press(c.key == Down ? Up : Right);
        // The item must still be there exactly once after the second step onto the spot.
        rig.press(c.key);
        EXPECT_EQ(rig.count(c.wire.item), 1);
    }
}

// The rest of line B needs both the switch's flag and the connection's flag at the moment of a
// drawing. If the switch comes last, its own drawing already finds both. If the wire comes last,
// its drawing runs before its flag is set, and the rest has to wait for another one.
TEST(ElectricWorld, LineBRunsOnThroughTheGateWhicheverIsDoneFirstAtTheNextDrawingAfterBoth) {
    for (bool switchFirst : {true, false}) {
        SCOPED_TRACE(switchFirst ? "the gate's switch first" : "wire B first");
        ElectricRig rig;
        // Puts wire B in the hero's hands without the walk to it.
        rig.setFlag2(CarriesWireB);
        const auto useSwitch = [&rig] { rig.walkAgainst(2, 4, 86, Down); };
        const auto connectWire = [&rig] { rig.walkAgainst(3, 2, 53, Left); };
        switchFirst ? useSwitch() : connectWire();
        EXPECT_EQ(rig.tileAt(2, 1, 1, 7), "91") << "the vault door stays shut with one of the two";
        switchFirst ? connectWire() : useSwitch();
        EXPECT_EQ(rig.state.flags.item(GateSwitchUsed), 1);
        EXPECT_EQ(rig.state.flags.item(WireBConnected), 1);
        expectDrawn(rig, electric::lineB);
        if (switchFirst) {
            // The connection's own drawing comes before its flag: the next one puts the rest in place.
            EXPECT_EQ(rig.tileAt(2, 1, 1, 7), "91");
            // The opened gate shows picture 7 until the continuation lays the cable over it with
            // picture 8; the floor code 0 stays, so the way remains open.
            EXPECT_EQ(rig.tileOf(electric::gateOpened), "70");
            rig.press(ui::vk::Enter);
        }
        expectDrawn(rig, electric::lineBContinuation);
        EXPECT_EQ(rig.tileOf(electric::gateOpened), "80") << "the cable runs through the open gate";
        EXPECT_EQ(rig.tileAt(2, 1, 1, 7), "10");
    }
}

// The doors change in the tile table at once, while the story holds the sound and no drawing. The
// walk at the end shows that the opened way can really be used.
TEST(ElectricWorld, TheRelayRoomsSwitchOpensTheStoreRoomWithoutADrawing) {
    ElectricRig rig;
    rig.walkAgainst(5, 2, 75, Down);
    EXPECT_EQ(rig.state.flags.item(StoreRoomOpen), 1);
    for (const vy::TileChange& c : electric::storeRoomDoors) EXPECT_EQ(rig.tileOf(c), "10");
    EXPECT_EQ(rig.story({"scene", "draw"}), Story{"scene 7"});
    rig.press(Up);
    rig.press(Down);
    EXPECT_EQ(rig.story({"scene"}), Story{"scene 7"}) << "once";
    // Down the passage into the store room.
    rig.standAt(5, 2, 113);
    // From cell 113 in the bottom row the first key crosses into room (5, 3) at cell 3, and three
    // more lead by cells 14 and 25 to 36.
    rig.press(Down, 4);
    EXPECT_TRUE(rig.frm.AtPosition(5, 3, 36));
}

// The pair between cells 24 and 41 depends on the flag of wire C, the pair between cells 96 and 48
// on no flag of its own. Each arrival is on the partner's pad, which is why a jump must not set
// off the next one.
TEST(ElectricWorld, TeleportersWorkAsPoweredAndDoNotBounceWithinOneRun) {
    ElectricRig rig;
    rig.walkAgainst(3, 4, 25, Left);
    EXPECT_TRUE(rig.frm.AtPosition(3, 4, 24)) << "unpowered, the pad is only floor";

    rig.setFlag(WireCConnected);
    rig.walkAgainst(3, 4, 25, Left);
    EXPECT_TRUE(rig.frm.AtPosition(1, 4, 41));
    // The target is still the pad that was stepped on, not the cell of arrival, 41.
    EXPECT_EQ(rig.state.targetCell, 24);
    rig.standStill();
    EXPECT_TRUE(rig.frm.AtPosition(1, 4, 41)) << "the pad he landed on waits for a step onto it";
    // Off the pad to cell 40 and back onto 41: only this new step carries him back.
    rig.press(Left);
    rig.press(Right);
    EXPECT_TRUE(rig.frm.AtPosition(3, 4, 24));

    // The pair between the shrine and the walled-in pad works without any power.
    rig.walkAgainst(1, 2, 95, Right);
    EXPECT_TRUE(rig.frm.AtPosition(2, 3, 48));
    // The start below, cell 49, is the tile of the hidden way, which this flag opens.
    rig.setFlag(LensHandedOver);
    rig.walkAgainst(2, 3, 49, Left);
    EXPECT_TRUE(rig.frm.AtPosition(1, 2, 96));
}

// The hero steps onto the heap twice. The second guard stays 0 all along, so the carry flag is
// what keeps the count at 1, and the heap's tile looks the same afterwards.
TEST(ElectricWorld, TheLavaTokenHalfIsFoundOnceThoughItsOtherGuardIsNeverSet) {
    ElectricRig rig;
    const std::string heap = rig.tileAt(2, 5, 4, 5);
    for (int time = 0; time < 2; ++time) {
        rig.walkAgainst(2, 5, 49, Left);
        EXPECT_EQ(rig.state.index, 48);
    }
    EXPECT_EQ(rig.count("Lava Token Half B"), 1);
    EXPECT_EQ(rig.state.flags2.item(CarriesLavaTokenHalfB), 1);
    EXPECT_EQ(rig.state.flags.item(LavaTokenGuard), 0);
    EXPECT_EQ(rig.tileAt(2, 5, 4, 5), heap);
}

// The run goes on after the lift has changed the world, now with the overworld's room and cell.
// The wire and the key are carried so that a trigger wrongly matching there would show as a
// changed flag, a spoken line or a sound.
TEST(ElectricWorld, AfterTheExitTheRestOfTheRunLooksAtTheOverworld) {
    ElectricRig rig;
    rig.setFlag2(CarriesWireA);
    rig.setFlag2(CarriesBlueKey);
    const List flags = rig.state.flags;
    rig.walkAgainst(5, 1, 32, Up);
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(10, 10, 61));
    EXPECT_EQ(rig.musicPlaying(), "SMB2.mid");
    EXPECT_EQ(rig.state.flags.items(), flags.items());
    EXPECT_EQ(rig.story({"world", "said", "scene"}), Story{"world VYOVERWORLD"});
}

// The expected tiles are built from the change tables themselves: start with the tile from the
// files, then apply the rules in order. The order matters where two rules meet on one tile, as at
// the gate, which becomes "70" when opened and "80" once the cable runs through it.
TEST(ElectricWorld, ReEntryRestoresEveryChangeFromTheFlagsAsNumbersOrAsLoadedText) {
    // Every change of the entry rules, in their order: what each tile must end as.
    const std::vector<std::span<const vy::TileChange>> rules{
        {&electric::secondCrystalTaken, 1},
        electric::storeRoomDoors,
        {&electric::wireATaken, 1},
        electric::lineA,
        {&electric::wireBTaken, 1},
        electric::lineB,
        {&electric::gateOpened, 1},
        electric::lineBContinuation,
        {&electric::blueKeyTaken, 1},
        {&electric::blueDoorOpened, 1},
        {&electric::wireCTaken, 1},
        electric::lineC,
        electric::kickedLine,
        {&electric::crystalTaken, 1},
        {&electric::hiddenPassage, 1},
    };
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "flags as a loaded game has them" : "flags as the script sets them");
        ElectricRig rig;
        std::map<std::tuple<int, int, int, int>, std::string> expected;
        for (std::span<const vy::TileChange> rule : rules) {
            for (const vy::TileChange& c : rule) {
                const auto key = std::make_tuple(c.xRoom, c.yRoom, c.xTile, c.yTile);
                // The first rule to touch a tile starts from the file's text; a later one finds
                // the entry already there and builds on what the earlier rule left.
                std::string& tile = expected.try_emplace(key, rig.tileOf(c)).first->second;
                // An empty code leaves the picture as it was, so such a change can alter the wall
                // alone.
                if (*c.code != '\0') tile[0] = *c.code;
                if (c.wall == vy::WallChange::Floor) tile[1] = '0';
            }
        }
        // A loaded game holds its flags as text, the script sets numbers; the entry rules must
        // treat "1" and 1 alike.
        const Value one = loaded ? Value("1") : Value(1);
        for (int n :
             {StoreRoomOpen, WireATaken, WireAConnected, WireBTaken, WireBConnected, GateSwitchUsed, BlueKeyTaken,
              BlueDoorOpened, WireCTaken, WireCConnected, LineKicked, ElectricCrystalTaken, LensHandedOver})
            rig.setFlag(n, one);
        rig.setFlag2(SecondCrystal, one);
        // The flags are set only after the expected tiles were read, and the tables then come
        // fresh from the files, so the entry rules must make every change themselves.
        rig.leaveAndComeBack();
        for (const auto& [at, tile] : expected) {
            const auto [x, y, tx, ty] = at;
            EXPECT_EQ(rig.tileAt(x, y, tx, ty), tile)
                << "room (" << x << ", " << y << ") tile (" << tx << ", " << ty << ")";
        }
    }
}

// The wall code of the taken crystal's tile becomes 0, and pressing on and standing still
// afterwards must give neither a second item nor a second sound.
TEST(ElectricWorld, EachCrystalIsTakenOnce) {
    struct Case {
        int x, y, from, key;
        const char* item;
        int flag2;
    };
    for (const Case& c : {Case{5, 5, 60, Right, "ELECTRIC CRYSTAL", ElectricCrystal},
                          Case{1, 2, 61, Left, "2ND ELECTRIC CRYSTAL", SecondCrystal}}) {
        SCOPED_TRACE(c.item);
        ElectricRig rig;
        rig.walkAgainst(c.x, c.y, c.from, c.key);
        EXPECT_EQ(rig.count(c.item), 1);
        EXPECT_EQ(rig.state.flags2.item(c.flag2), 1);
        // Both crystals lie in row 6, so the start cell's remainder by 11 is its column: 60 gives
        // 5, plus 1 for the step right is column 6; 61 gives 6, less 1 is column 5.
        EXPECT_EQ(rig.tileAt(c.x, c.y, c.from % 11 + (c.key == Right ? 1 : -1), 6), "20");
        EXPECT_EQ(rig.story({"scene"}), Story{"scene 8"});
        rig.press(c.key);
        rig.standStill();
        EXPECT_EQ(rig.count(c.item), 1);
        EXPECT_EQ(rig.story({"scene"}), Story{"scene 8"});
    }
}

// Both rounds leave and come back, so that the only difference between them is the Lens flag that
// the entry rules find.
TEST(ElectricWorld, TheWalledInTeleporterIsReachedOnlyWithTheLensWhichShowsTheWay) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "with the Lens handed over" : "before");
        ElectricRig rig;
        if (open) rig.setFlag(LensHandedOver);
        rig.leaveAndComeBack();
        rig.state.lensOfTruth = On;
        rig.walkAgainst(2, 3, 50, Left);
        const int hidden = 49;  // tile (5, 5)
        EXPECT_EQ(rig.state.index, open ? hidden : 50);
        EXPECT_EQ(rig.frm.Map(hidden).border(), !open);
        // The tile one row below, cell 60, is ordinary wall and serves as the pattern. The picture
        // is the same in both rounds, so the missing border is the one sign of the way.
        EXPECT_EQ(rig.state.cellPictures.text(hidden), rig.state.cellPictures.text(hidden + 11))
            << "it looks like the wall";
        if (open) {
            // One more step from cell 49 reaches the pad on cell 48, which carries the hero on at
            // once.
            rig.press(Left);
            EXPECT_TRUE(rig.frm.AtPosition(1, 2, 96));
        }
    }
}

}  // namespace
}  // namespace vy::test
