// The final puzzle: the switch table, the five presses that put every light out, switches that are
// already out, and the stairs to the boss world.
#include <set>

#include "scripts/WorldsRig.h"

namespace vy::test {
namespace {

using namespace ui::vk;

struct Hall {
    // Room coordinates. For k from 1 to 9, hallOf spaces the switches two rooms apart, three to a
    // row: k = 6 gives x = 2 * 2 + 1 = 5 and y = 2 * 1 + 1 = 3.
    int x, y;
};
// Switch k's hall.
Hall hallOf(int k) { return {2 * ((k - 1) % 3) + 1, 2 * ((k - 1) / 3) + 1}; }

struct FinalRig : WorldsRig {
    FinalRig() {
        recordOnly();
        start();
        state.screenFlashing = Off;
        enter("VyFinal", "VyFinal");
    }
    // Steps onto the switch of a hall from the cell below it.
    void pressSwitchOf(Hall hall) {
        // A room is 11 cells wide, so Up from cell 50 lands on 39, which is tile (6, 4), the one
        // expectTilesMatchSwitches reads.
        frm.Teleport(hall.x, hall.y, 50);
        press(Up);
    }
    std::set<int> switchesOff() const {
        std::set<int> off;
        for (int k = 1; k <= 9; ++k) {
            if (state.finalSwitches.item(k) == 0) off.insert(k);
        }
        return off;
    }
    // Every switch's tile shows lit ("4") or dark ("7") as its state says.
    void expectTilesMatchSwitches() const {
        for (int k = 1; k <= 9; ++k) {
            const Hall hall = hallOf(k);
            EXPECT_EQ(tile(hall.x, hall.y, 6, 4), state.finalSwitches.item(k) == 1 ? '4' : '7') << "switch " << k;
        }
    }
    // Picture and wall code must both have changed, so a slab that only looks gone does not count
    // as open.
    bool passageOpen() const { return tile(3, 3, 6, 7) == '1' && wall(3, 3, 6, 7) == '0'; }
};

TEST(FinalPuzzle, EachSwitchFromTheStartFlipsItsRowAndColumn) {
    struct Press {
        int k;
        std::set<int> off;
    };
    // Each row lists the switch's whole row and column in the 3 by 3 grid, itself included. Switch
    // 5, in the centre hall, has no entry.
    const std::vector<Press> table = {
        {1, {1, 2, 3, 4, 7}}, {2, {1, 2, 3, 5, 8}}, {3, {1, 2, 3, 6, 9}}, {4, {1, 4, 5, 6, 7}},
        {6, {3, 4, 5, 6, 9}}, {7, {1, 4, 7, 8, 9}}, {8, {2, 5, 7, 8, 9}}, {9, {3, 6, 7, 8, 9}},
    };
    for (const Press& press : table) {
        SCOPED_TRACE("switch " + std::to_string(press.k));
        // A new rig for each entry, because the expected sets hold only when every switch starts
        // lit.
        FinalRig rig;
        rig.pressSwitchOf(hallOf(press.k));
        EXPECT_EQ(rig.state.index, 39);
        EXPECT_EQ(rig.switchesOff(), press.off);
        rig.expectTilesMatchSwitches();
        EXPECT_FALSE(rig.passageOpen());
    }
}

TEST(FinalPuzzle, FivePressesPutEveryLightOutAndTheLastOneOpensThePassage) {
    FinalRig rig;
    EXPECT_EQ(rig.tile(3, 3, 6, 7), '3');
    EXPECT_EQ(rig.wall(3, 3, 6, 7), '1');
    // Switches 1, 6, 3, 1, 9. The dark sets run {1,2,3,4,7}, {1,2,5,6,7,9}, {3,5,7}, {1,2,4,5},
    // then all nine. The order matters: a dark switch does nothing, and it is the press of 3 that
    // relights 1 for its second turn.
    const std::vector<Hall> presses = {{1, 1}, {5, 3}, {5, 1}, {1, 1}, {5, 5}};
    for (std::size_t n = 0; n < presses.size(); ++n) {
        EXPECT_FALSE(rig.passageOpen()) << "before press " << n + 1;
        rig.pressSwitchOf(presses[n]);
        rig.expectTilesMatchSwitches();
    }
    EXPECT_EQ(rig.switchesOff(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(rig.passageOpen()) << "the redraw of the last press opens it";
}

TEST(FinalPuzzle, ASwitchThatIsOutDoesNothing) {
    FinalRig rig;
    rig.pressSwitchOf({1, 1});
    const std::set<int> afterFirst = rig.switchesOff();

    rig.press(Enter);  // redraw and step half, still standing on the switch
    rig.press(Shift);  // a key that does nothing else
    EXPECT_EQ(rig.switchesOff(), afterFirst);

    // Stepping off to cell 50 and back makes this a fresh arrival, unlike the keys above, which
    // left the hero standing there.
    rig.press(Down);
    rig.press(Up);  // onto the dark switch again
    EXPECT_EQ(rig.state.index, 39);
    EXPECT_EQ(rig.switchesOff(), afterFirst);
    EXPECT_EQ(rig.tile(1, 1, 6, 4), '7');
}

TEST(FinalPuzzle, TheStairsLeadToTheBossWorldWithTheseMessageTables) {
    FinalRig rig;
    // Taken before the world changes, to compare with the tables found in the boss world.
    const List points = rig.state.messagePoints;
    const List texts = rig.state.messageTexts;
    for (Hall hall : std::vector<Hall>{{1, 1}, {5, 3}, {5, 1}, {1, 1}, {5, 5}}) rig.pressSwitchOf(hall);
    rig.frm.Teleport(3, 3, 83);
    // Cell 72 is tile (6, 7), the one passageOpen reads; the hero waits just below it on 83.
    EXPECT_EQ(rig.frm.Map(72).tag(), "0") << "the centre hall is drawn with the slab gone";

    // The first Up only steps onto the opened tile and brings the message; the second one changes
    // the world.
    rig.press(Up);
    EXPECT_EQ(rig.state.index, 72);
    EXPECT_EQ(rig.said.size(), 1u) << "the slab's message, once";
    EXPECT_EQ(rig.state.worldName, "VYFINAL");
    rig.press(Up);
    EXPECT_EQ(rig.state.worldName, "VYBOSS");
    EXPECT_EQ(rig.state.mapPosX, 1);
    EXPECT_EQ(rig.state.mapPosY, 1);
    EXPECT_EQ(rig.state.index, 108);
    EXPECT_TRUE(rig.heroOn(108));
    EXPECT_EQ(rig.frm.MediaPlayer1.fileName(), rig.state.folders.musicPath + "S-Rites.mid");
    EXPECT_EQ(rig.state.messagePoints.items().size(), points.items().size());
    EXPECT_EQ(rig.state.messageTexts.text(1), texts.text(1));
}

}  // namespace
}  // namespace vy::test
