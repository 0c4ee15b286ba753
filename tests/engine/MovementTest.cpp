// Walking: steps inside the view, wall codes, room edges, each world's slide rooms and free steps, and
// keys that arrive while a jingle plays.
#include "engine/EngineRig.h"

namespace vy::test {
namespace {

void placeHero(EngineRig& rig, int x, int y, int index) {
    rig.state.mapPosX = static_cast<std::int16_t>(x);
    rig.state.mapPosY = static_cast<std::int16_t>(y);
    rig.state.index = static_cast<std::int16_t>(index);
    rig.frm.DrawMap();
    rig.frm.PlaceHero(index);
    rig.scriptRuns.clear();
}

TEST(RoomEdges, StepOffTheViewIntoTheNextRoom) {
    struct Case {
        int x, y, index, key;
        int toX, toY, toIndex;
    };
    const Case cases[] = {
        {1, 1, 115, ui::vk::Down, 1, 2, 5},
        {2, 1, 12, ui::vk::Left, 1, 1, 22},
        {1, 2, 5, ui::vk::Up, 1, 1, 115},
        {1, 1, 66, ui::vk::Right, 2, 1, 56},
        // Towards a room the world does not hold: the hero stays where he is.
        {1, 1, 12, ui::vk::Left, 1, 1, 12},
        {2, 2, 121, ui::vk::Right, 2, 2, 121},
        {2, 2, 117, ui::vk::Down, 2, 2, 117},
    };
    for (const Case& c : cases) {
        EngineRig rig;
        rig.start();
        placeHero(rig, c.x, c.y, c.index);
        rig.press(c.key);
        const std::string label =
            "from cell " + std::to_string(c.index) + " of (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
        EXPECT_EQ(rig.state.mapPosX, c.toX) << label;
        EXPECT_EQ(rig.state.mapPosY, c.toY) << label;
        EXPECT_EQ(rig.state.index, c.toIndex) << label;
        EXPECT_TRUE(rig.heroOn(c.toIndex)) << label;
        const bool changed = c.toX != c.x || c.toY != c.y;
        // The new room's entry script runs while the hero still stands on the old room's edge.
        ASSERT_EQ(rig.entryRuns(), changed ? 1 : 0) << label;
        if (changed) {
            EXPECT_EQ(rig.scriptRuns.front().index, c.index) << label;
        }
        EXPECT_EQ(rig.stepRuns(), 1) << label;
    }
}

TEST(Walking, AWallStopsTheHeroButNotGhostMode) {
    EngineRig rig;
    rig.recordDialogue();
    rig.start();
    rig.press(ui::vk::Right);  // cell 62 is a wall with a message point
    EXPECT_EQ(rig.state.index, 61);
    EXPECT_EQ(rig.state.targetCell, 62);
    EXPECT_EQ(rig.said.size(), 1u);
    EXPECT_TRUE(rig.heroOn(61));

    rig.state.ghostMode = On;
    rig.frm.DrawMap();
    rig.press(ui::vk::Right);
    EXPECT_EQ(rig.state.index, 62);
    EXPECT_TRUE(rig.heroOn(62));
}

// A world of roomsWide x roomsHigh rooms of floor, named name (its files name.bgx and so on); wallAt
// gives the wall code of a tile (room, column and row of the view), '0' for floor.
void loadWorld(EngineRig& rig, const std::string& name, int roomsWide, int roomsHigh,
               const std::function<char(int x, int y, int column, int row)>& wallAt, int startCell = 61) {
    std::string rows, walls;
    for (int y = 1; y <= roomsHigh; ++y) {
        for (int row = 1; row <= 11; ++row) {
            std::string tiles, wall;
            for (int x = 1; x <= roomsWide; ++x) {
                for (int column = 1; column <= 11; ++column) {
                    const char code = wallAt(x, y, column, row);
                    tiles += code == '0' ? '1' : '2';
                    wall += code;
                }
            }
            rows += tiles + "\r\n";
            walls += wall + "\r\n";
        }
    }
    rig.writeData(name + ".bgx", rows);
    rig.writeData(name + ".bbi", walls);
    rig.writeData(name + ".exi", "\"Music.mid\"," + std::to_string(startCell) + ",1,1\r\n");
    rig.frm.LoadWorld(name + ".bgx", name + ".bbi", "NoANM.anm", name + ".exi", "Darkness.bid", 0, 0, 0, "");
    rig.frm.DrawMap();
    rig.scriptRuns.clear();
}

// An icy world of two rooms side by side: in room (1, 1), row 6 has a wall in column 9, row 7 is
// clear to the edge.
void loadIce(EngineRig& rig, int startCell) {
    loadWorld(
        rig, "Vyice", 2, 1,
        [](int x, int, int column, int row) { return x == 1 && row == 6 && column == 9 ? '1' : '0'; }, startCell);
}

TEST(Walking, OnlyWallCodeZeroIsFloor) {
    for (const char code : std::string("0123456789")) {
        EngineRig rig;
        rig.recordDialogue();
        rig.start();
        loadWorld(rig, "Vyplain", 1, 1,
                  [code](int, int, int column, int row) { return row == 6 && column == 7 ? code : '0'; });
        rig.press(ui::vk::Right);
        EXPECT_EQ(rig.state.index, code == '0' ? 62 : 61) << "wall code " << code;
    }
}

TEST(Slides, OnIceTheHeroSlidesUntilSomethingStopsHim) {
    struct Case {
        int start;
        int stop;
    };
    // Stopped by the wall in column 9; stopped on the view's edge without changing rooms.
    for (const Case c : {Case{57, 63}, Case{68, 77}}) {
        EngineRig rig;
        rig.recordDialogue();
        rig.start();
        loadIce(rig, c.start);
        rig.press(ui::vk::Right);
        EXPECT_EQ(rig.state.index, c.stop);
        EXPECT_TRUE(rig.heroOn(c.stop));
        EXPECT_EQ(rig.state.mapPosX, 1);
        // The step script runs after every slid step and after the key that started the slide.
        EXPECT_EQ(rig.stepRuns(), c.stop - c.start) << c.start;
        EXPECT_EQ(rig.entryRuns(), 0);
    }
}

TEST(Slides, OnlyInTheSlipperyRooms) {
    EngineRig rig;
    rig.start();
    rig.press(ui::vk::Down);
    EXPECT_EQ(rig.state.index, 72);
    EXPECT_EQ(rig.stepRuns(), 1);
}

TEST(Slides, EachWorldSlidesInItsOwnRoomsAndNowhereElse) {
    struct Case {
        const char* world;
        int x, y;
        bool slides;
    };
    const Case cases[] = {
        {"Vyice", 1, 1, true},   {"Vyice", 1, 2, true},    {"Vyice", 3, 2, true},    {"Vyice", 2, 1, false},
        {"Vyice", 2, 2, false},  {"Vyice", 3, 1, false},   {"Vyice", 4, 1, false},   {"VyDead", 1, 1, true},
        {"VyDead", 4, 1, true},  {"VyDead", 4, 2, false},  {"VyDead", 1, 2, false},  {"VyDead", 3, 2, false},
        {"VyDead", 2, 1, false}, {"Vyother", 1, 1, false}, {"Vyother", 4, 1, false},
    };
    for (const Case& c : cases) {
        EngineRig rig;
        rig.recordDialogue();
        rig.start();
        loadWorld(rig, c.world, 4, 2, [](int, int, int, int) { return '0'; });
        placeHero(rig, c.x, c.y, 61);
        rig.press(ui::vk::Right);
        // A slide runs on to the view's edge; a plain step moves one cell.
        EXPECT_EQ(rig.state.index, c.slides ? 66 : 62) << c.world << " room (" << c.x << ", " << c.y << ")";
    }
}

TEST(Slides, DownFromCells102And113OfTheIceRoomsAlwaysPasses) {
    struct Case {
        const char* what;
        const char* world;
        int x, y, cell;
        Direction direction;
        bool passes;
    };
    // The two bottom rows are walls, and a message point stands on cell 113 of room (1, 1).
    const Case cases[] = {
        {"onto the wall of 113", "Vyice", 1, 1, 102, Direction::Down, true},
        {"below the view", "Vyice", 1, 1, 113, Direction::Down, true},
        {"in another slide room", "Vyice", 3, 2, 102, Direction::Down, true},
        {"from the next column", "Vyice", 1, 1, 101, Direction::Down, false},
        {"from the next column on the edge", "Vyice", 1, 1, 114, Direction::Down, false},
        {"up", "Vyice", 1, 1, 113, Direction::Up, false},
        {"in a room without ice", "Vyice", 2, 1, 102, Direction::Down, false},
        {"in another world", "VyDead", 1, 1, 102, Direction::Down, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.world) + " " + c.what);
        EngineRig rig;
        rig.recordDialogue();
        rig.start();
        loadWorld(rig, c.world, 4, 2, [](int, int, int, int row) { return row >= 10 ? '1' : '0'; });
        rig.state.messagePoints.replaceItem(1, std::string("11") + static_cast<char>(113 + 55) + "110");
        placeHero(rig, c.x, c.y, c.cell);
        rig.state.targetCell = 0;
        EXPECT_EQ(rig.frm.OkToMove(c.direction), c.passes);
        // A step that always passes looks at no cell: no message point, no target cell.
        if (c.passes) {
            EXPECT_EQ(rig.state.targetCell, 0);
            EXPECT_TRUE(rig.said.empty());
        }
    }
}

TEST(KeysDuringAJingle, MoveNobodyInsideTheViewButChangeRoomsFromTheEdge) {
    struct Case {
        int index;
        int toX, toIndex;
    };
    for (const Case c : {Case{61, 1, 61}, Case{66, 2, 56}}) {
        EngineRig rig;
        rig.recordDialogue();
        rig.writeMusic("A-Tune1.mid", 2);
        rig.start();
        placeHero(rig, 1, 1, c.index);
        // The wall cell 62 has a message point; no step attempt may reach it.
        bool stepsAllowed = true;
        At key(rig.app, 500, [&] {
            stepsAllowed = rig.state.movementAllowed == On;
            rig.press(ui::vk::Right);
        });
        rig.frm.Sequence(3);
        EXPECT_FALSE(stepsAllowed);
        EXPECT_GE(rig.platform.nowMs(), 2000);
        EXPECT_EQ(rig.state.mapPosX, c.toX);
        EXPECT_EQ(rig.state.index, c.toIndex);
        EXPECT_TRUE(rig.heroOn(c.toIndex));
        EXPECT_TRUE(rig.said.empty());
        EXPECT_EQ(rig.stepRuns(), 0);
        EXPECT_EQ(rig.state.movementAllowed, On);
        // The music from before the jingle plays again, repeating.
        EXPECT_EQ(rig.frm.MediaPlayer1.fileName(), rig.state.folders.musicPath + "Music.mid");
        EXPECT_EQ(rig.frm.MediaPlayer1.playCount(), 0);
    }
}

}  // namespace
}  // namespace vy::test

namespace vy::test {
namespace {

TEST(UnloadDuringAKey, TheRestOfTheKeyLeavesTheWindowAlone) {
    EngineRig rig;
    rig.start();
    // The message point on cell 60 closes the game window, as the boss world does on its way out.
    rig.game.showTransmission = [&](const std::string&, const std::string&) { rig.frm.unload(); };
    const std::size_t draws = rig.traced({"\"draw\""}).size();
    rig.press(ui::vk::Left);
    EXPECT_TRUE(rig.frm.unloaded);
    EXPECT_FALSE(rig.frm.loaded());
    EXPECT_EQ(rig.state.index, 61);
    EXPECT_EQ(rig.stepRuns(), 0);
    rig.frm.DrawMap();
    rig.frm.Teleport(1, 1, 5);
    EXPECT_EQ(rig.traced({"\"draw\""}).size(), draws);
    EXPECT_TRUE(rig.heroOn(61));
}

}  // namespace
}  // namespace vy::test
