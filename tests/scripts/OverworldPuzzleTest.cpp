// The picture puzzle of room (5, 10): three rows of one picture each are turned, line by line, until
// each column shows one picture. Every picture of the fixture comes from the same file, so only the
// pictures' identity tells the rows apart.
#include "scripts/OverworldRig.h"

namespace vy::test {
namespace {

using ui::vk::Down;
using ui::vk::Left;
using ui::vk::Right;
using ui::vk::Up;

// The room with the four cells that turn the lines as walls, the hero below the column's cell.
struct PuzzleRig : OverworldRig {
    PuzzleRig() {
        loadOverworld();
        for (auto [x, y] : std::vector<std::pair<int, int>>{{6, 1}, {11, 3}, {1, 6}, {11, 9}}) {
            frm.ChangePicture(5, 10, x, y, "2", WallChange::Wall);
        }
        frm.DrawMap();
        standAt(5, 10, 17);
        rowA = picture(25);
        rowB = picture(58);
        rowC = picture(91);
    }

    ui::PictureHandle picture(int cell) const { return frm.Map(cell).picture(); }
    bool rowsUniform() const {
        return picture(28) == picture(25) && picture(31) == picture(25) && picture(61) == picture(58) &&
               picture(64) == picture(58) && picture(94) == picture(91) && picture(97) == picture(91) &&
               picture(25) != picture(58) && picture(58) != picture(91) && picture(25) != picture(91);
    }
    // The pictures of the grid, row by row, as the letters of the rows they came from.
    std::string grid() const {
        std::string letters;
        for (int cell : {25, 28, 31, 58, 61, 64, 91, 94, 97}) {
            const ui::PictureHandle p = picture(cell);
            letters += p == rowA ? 'A' : p == rowB ? 'B' : p == rowC ? 'C' : '?';
        }
        return letters;
    }
    bool solved() const { return state.flags.item(64) == 1; }

    ui::PictureHandle rowA, rowB, rowC;
};

TEST(OverworldPicturePuzzle, EachRowShowsOneSharedPicture) {
    PuzzleRig rig;
    EXPECT_TRUE(rig.rowsUniform());
    // Three loads of one file are three pictures: the rows are not the same, and nothing is solved.
    rig.standStill();
    EXPECT_FALSE(rig.solved());
    EXPECT_EQ(rig.grid(), "AAABBBCCC");
}

TEST(OverworldPicturePuzzle, EachBorderCellTurnsItsLine) {
    struct TurnCase {
        int fromCell, key;
        const char* grid;
        char held;  // the picture imgHero2 keeps
    };
    const std::vector<TurnCase> turns{
        {17, Up, "ABABCBCAC", 'A'},     // the middle column, upwards
        {32, Right, "AAABBBCCC", 'A'},  // row A to the right: no change to see in a uniform row
        {57, Left, "AAABBBCCC", 'B'},
        {98, Right, "AAABBBCCC", 'C'},
    };
    for (const TurnCase& t : turns) {
        PuzzleRig rig;
        // Walking there, not teleporting: a redraw would set the rows up again.
        if (t.fromCell == 32) {
            rig.press(Right, 4);
            rig.press(Down);
        } else if (t.fromCell == 57) {
            rig.press(Left, 4);
            rig.press(Down, 4);
        } else if (t.fromCell == 98) {
            rig.press(Right, 4);
            rig.press(Down, 7);
        }
        ASSERT_EQ(rig.state.index, t.fromCell);
        rig.press(t.key);
        EXPECT_EQ(rig.grid(), t.grid) << t.fromCell;
        const ui::PictureHandle held = rig.frm.imgHero2.picture();
        EXPECT_EQ(held == rig.rowA ? 'A' : held == rig.rowB ? 'B' : held == rig.rowC ? 'C' : '?', t.held);
    }

    // Rows after a turn of the column: each row turns its own pictures.
    PuzzleRig rig;
    rig.press(Up);  // ABA BCB CAC
    rig.press(Right, 4);
    rig.press(Down);
    rig.press(Right);  // row A to the right: AAB
    EXPECT_EQ(rig.grid(), "AABBCBCAC");
    // A key that does not move the hero turns the same line again.
    rig.standStill();
    EXPECT_EQ(rig.grid(), "BAABCBCAC");
}

// The shortest way: against cells 6, 6, 33, 99, 6, 56, 6 and 33. Solved at the eighth turn, not before.
TEST(OverworldPicturePuzzle, EightTurnsSolveIt) {
    PuzzleRig rig;
    struct Leg {
        std::vector<std::pair<int, int>> walk;  // key, times
        const char* after;
    };
    const std::vector<Leg> legs{
        {{{Up, 1}}, "against 6"},
        {{{Up, 1}}, "against 6"},
        {{{Right, 4}, {Down, 1}, {Right, 1}}, "against 33"},
        {{{Down, 6}, {Right, 1}}, "against 99"},
        {{{Up, 7}, {Left, 4}, {Up, 1}}, "against 6"},
        {{{Left, 4}, {Down, 4}, {Left, 1}}, "against 56"},
        {{{Up, 4}, {Right, 4}, {Up, 1}}, "against 6"},
        {{{Right, 4}, {Down, 1}, {Right, 1}}, "against 33"},
    };
    for (std::size_t k = 0; k < legs.size(); ++k) {
        EXPECT_FALSE(rig.solved()) << "before turn " << k + 1;
        for (auto [key, times] : legs[k].walk) rig.press(key, times);
    }
    EXPECT_TRUE(rig.solved());
    EXPECT_EQ(rig.story(), std::vector<std::string>{"scene 7"});
    EXPECT_EQ(rig.tileAt(5, 10, 11, 6), "80");
    // The redraw that follows shows the rows again, and the puzzle does not run any more.
    EXPECT_TRUE(rig.rowsUniform());
    rig.standStill();
    EXPECT_TRUE(rig.rowsUniform());
}

TEST(OverworldPicturePuzzle, AnyRedrawSetsTheRowsUpAgain) {
    PuzzleRig rig;
    rig.press(Up, 2);
    EXPECT_FALSE(rig.rowsUniform());
    rig.press(Down);  // away from the turning cell, so the step after the redraw turns nothing
    rig.press(ui::vk::Enter);
    EXPECT_TRUE(rig.rowsUniform());
    EXPECT_FALSE(rig.solved());
}

}  // namespace
}  // namespace vy::test
