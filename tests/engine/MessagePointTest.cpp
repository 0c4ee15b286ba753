// Message points: once, every time, several on one cell, on a blocked step; and tile changes.
#include "engine/EngineRig.h"

namespace vy::test {
namespace {

using Said = std::vector<std::pair<std::string, std::string>>;

TEST(MessagePoints, FireOnTheCellTheHeroTriesToEnter) {
    EngineRig rig;
    rig.recordDialogue();
    rig.start();
    FrmGame& frm = rig.frm;

    // Every time, also when the cell is a wall and the hero stays.
    frm.CheckCharacter(62);
    frm.CheckCharacter(62);
    EXPECT_EQ(rig.said, (Said{{"Tarq.bmp", "Wall text"}, {"Tarq.bmp", "Wall text"}}));
    rig.said.clear();

    // Once: made inactive, until the world's tables are read again.
    frm.CheckCharacter(60);
    frm.CheckCharacter(60);
    EXPECT_EQ(rig.said, (Said{{"Tarq.bmp", "Once text"}}));
    EXPECT_EQ(rig.state.messagePoints.text(2).substr(4), "01");
    frm.LoadWorldTables("Darkness.gab", "Darkness.gai", "Scripts.aid");
    frm.CheckCharacter(60);
    EXPECT_EQ(rig.said.size(), 2u);
    rig.said.clear();

    // Several points on one cell fire in list order; the quoted text keeps its comma.
    frm.CheckCharacter(39);
    frm.CheckCharacter(39);
    EXPECT_EQ(rig.said,
              (Said{{"Tarq.bmp", "First of two"}, {"Other.bmp", "Second, of two"}, {"Other.bmp", "Second, of two"}}));
    EXPECT_EQ(rig.state.targetCell, 39);

    // Only in its own room.
    rig.said.clear();
    rig.state.mapPosX = 2;
    frm.CheckCharacter(62);
    EXPECT_TRUE(rig.said.empty());

    // An inactive point stays silent on its own cell.
    rig.state.mapPosX = 1;
    rig.state.messagePoints.replaceItem(1, "11u100");
    frm.CheckCharacter(62);
    EXPECT_TRUE(rig.said.empty());
}

TEST(MessagePoints, AStepBelowTheViewAsksNoCellButOneOffTheSideAsksTheNextRow) {
    EngineRig rig;
    rig.recordDialogue();
    rig.start();
    // A point on cell 67, the first of row 7.
    rig.state.messagePoints.replaceItem(1, "11z110");
    rig.state.index = 116;
    rig.state.targetCell = 0;
    EXPECT_FALSE(rig.frm.OkToMove(Direction::Down));
    EXPECT_EQ(rig.state.targetCell, 0);
    EXPECT_TRUE(rig.said.empty());
    // Right from cell 66 on the right edge asks cell 67, as the slide check always has.
    rig.state.index = 66;
    rig.frm.OkToMove(Direction::Right);
    EXPECT_EQ(rig.state.targetCell, 67);
    EXPECT_EQ(rig.said.size(), 1u);
}

TEST(ChangePicture, RewritesTheWorldTablesOnly) {
    EngineRig rig;
    rig.start();
    FrmGame& frm = rig.frm;
    GameState& s = rig.state;

    frm.ChangePicture(1, 1, 2, 1, "5", WallChange::Wall);  // cell 2 of the room on screen
    EXPECT_EQ(s.tileRows.text(1).substr(0, 3), "151");
    EXPECT_EQ(s.wallRows.text(1).substr(0, 3), "010");
    EXPECT_EQ(frm.Map(2).picture()->path, rig.graphics("Floor.bmp"));  // seen only after a redraw
    frm.DrawMap();
    EXPECT_EQ(frm.Map(2).picture()->path, rig.graphics("Other.bmp"));
    EXPECT_EQ(frm.Map(2).tag(), "1");

    frm.ChangePicture(2, 2, 11, 11, "3");  // no wall change: the picture only
    EXPECT_EQ(s.tileRows.text(22).back(), '3');
    EXPECT_EQ(s.wallRows.text(22).back(), '0');
    frm.ChangePicture(2, 2, 11, 11, "", WallChange::Floor);  // no picture code: the wall only
    EXPECT_EQ(s.tileRows.text(22).back(), '3');

    // A tile beyond the loaded rows or columns does not exist: nothing changes (the north-run check
    // writes room (8, 8) in every world).
    const List rows = s.tileRows;
    const List walls = s.wallRows;
    frm.ChangePicture(8, 8, 4, 5, "V", WallChange::Wall);
    frm.ChangePicture(3, 1, 1, 1, "V", WallChange::Wall);
    EXPECT_EQ(s.tileRows.items(), rows.items());
    EXPECT_EQ(s.wallRows.items(), walls.items());
}

}  // namespace
}  // namespace vy::test
