// Opening the game window and drawing a room: hidden cells, ghost mode, the lens, the entry script,
// and the faults of a world's files.
#include "base/FileError.h"
#include "engine/EngineRig.h"

namespace vy::test {
namespace {

TEST(GameWindowLoad, NewGameStartsInTheStartingWorld) {
    EngineRig rig;
    rig.start();
    const GameState& s = rig.state;
    EXPECT_EQ(s.worldName, "DARKNESS");
    EXPECT_EQ(s.flags.count(), 100);
    EXPECT_EQ(s.flags2.count(), 100);
    EXPECT_TRUE(s.flags.item(100).isNumber());
    EXPECT_EQ(s.finalSwitches.count(), 9);
    EXPECT_EQ(s.finalSwitches.item(9), 1);
    EXPECT_TRUE(s.inventory.empty());
    EXPECT_EQ(s.triggersOn, On);
    EXPECT_EQ(s.movementAllowed, On);
    EXPECT_EQ(s.screenFlashing, On);
    EXPECT_EQ(s.index, 61);
    EXPECT_TRUE(rig.heroOn(61));
    EXPECT_EQ(rig.frm.MediaPlayer1.fileName(), s.folders.musicPath + "Music.mid");
    EXPECT_EQ(rig.frm.MediaPlayer1.playCount(), 0);
    EXPECT_EQ(rig.entryRuns(), 1);
    EXPECT_EQ(rig.traced({"\"world\"", "DARKNESS"}).size(), 1u);

    // A second load after the unload changes nothing.
    rig.frm.unload();
    rig.state.flags.replaceItem(1, 1);
    rig.frm.load();
    EXPECT_EQ(rig.state.flags.count(), 100);
    EXPECT_EQ(rig.state.flags.item(1), 1);
    EXPECT_EQ(rig.entryRuns(), 1);
}

TEST(DrawMap, FillsTheCellsFromTheWorldTables) {
    EngineRig rig;
    rig.recordDialogue();
    rig.start();
    const FrmGame& frm = rig.frm;
    EXPECT_TRUE(frm.Map(1).visible());
    EXPECT_EQ(frm.Map(1).picture()->path, rig.graphics("Floor.bmp"));
    EXPECT_EQ(frm.Map(62).tag(), "1");
    EXPECT_EQ(rig.state.cellPictures.text(62), rig.graphics("Wall.bmp"));
    // Tile code 0 hides the cell but keeps its wall code; the hero may stand on it.
    EXPECT_FALSE(frm.Map(60).visible());
    EXPECT_EQ(frm.Map(60).tag(), "0");
    rig.press(ui::vk::Left);
    EXPECT_EQ(rig.state.index, 60);
}

TEST(DrawMap, GhostModeLensAndNoEntryScript) {
    EngineRig rig;
    rig.start();
    FrmGame& frm = rig.frm;

    rig.state.ghostMode = On;
    frm.DrawMap();
    for (int cell : {50, 60, 62}) EXPECT_EQ(frm.Map(cell).tag(), "0") << cell;
    rig.state.ghostMode = Off;

    // A border on exactly the visible cells whose wall code is not "0"; a hidden cell keeps its own.
    frm.Map(60).setBorder(true);
    rig.state.lensOfTruth = On;
    frm.DrawMap();
    for (int cell = 1; cell <= 121; ++cell) {
        const bool expected = cell == 50 || cell == 62 || cell == 60;
        EXPECT_EQ(frm.Map(cell).border(), expected) << cell;
    }

    const int before = rig.entryRuns();
    frm.noEntryScript = true;
    frm.DrawMap();
    EXPECT_EQ(rig.entryRuns(), before);
    frm.noEntryScript = false;
    frm.DrawMap();
    EXPECT_EQ(rig.entryRuns(), before + 1);
}

TEST(WorldFaults, AreReportedWithTheFileAndLine) {
    struct Case {
        const char* file;
        std::string bytes;
        std::string expectedFile;
        int expectedLine;
    };
    std::string shortRow, tooFar, farShortRow, farTooFar;
    {
        std::ifstream in(VY_TEST_DIR "/fixtures/Darkness.bgx", std::ios::binary);
        std::string rows((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        shortRow = rows;
        shortRow.replace(24 * 3, 22, "11111");  // row 4 is 5 tiles long
        tooFar = rows;
        tooFar[24 * 1 + 2] = '9';  // row 2, column 3: picture 9 of 5
        farShortRow = rows;
        farShortRow.replace(24 * 19, 22, "11111");  // row 20, in rooms the hero does not start in
        farTooFar = rows;
        farTooFar[24 * 16 + 20] = 'Z';  // row 17, column 21: picture 35 of 5
    }
    const Case cases[] = {
        {"Darkness.bgx", shortRow, "Darkness.bgx", 4},
        {"Darkness.bgx", tooFar, "Darkness.bgx", 2},
        {"Darkness.bgx", farShortRow, "Darkness.bgx", 20},
        {"Darkness.bgx", farTooFar, "Darkness.bgx", 17},
        {"Darkness.bgx", "\r\n\r\n" + std::string(22, '1') + "\r\n", "Darkness.bgx", 3},
        {"Darkness.bbi", std::string(22 * 11, '0'), "Darkness.bbi", 1},
        {"Darkness.bid", "1,\"Floor.bmp\"\r\n2", "Darkness.bid", 2},
        {"Darkness.bid", "\r\n1,\"Gone.bmp\"\r\n2,\"Wall.bmp\"\r\n3,A\r\n4,B\r\n5,C\r\n", "Darkness.bid", 2},
        {"Darkness.Exi", "\"Music.mid\",61,1\r\n", "Darkness.Exi", 2},
        {"Darkness.Exi", "\"Music.mid\",61,\r\n3,1\r\n", "Darkness.Exi", 2},
        {"Darkness.gai", "11u110\r\n11s1\r\n", "Darkness.gai", 2},
        {"Darkness.gai", "", "Darkness.gai", 1},
        {"Darkness.gai", "11u110\r\n11s510\r\n", "Darkness.gai", 2},
        {"Darkness.gab", "\"Wall text\"\r\n", "Darkness.gai", 2},
        {"NoANM.anm", "\r\n12\r\n39\r\n", "NoANM.anm", 3},
    };
    for (const Case& c : cases) {
        EngineRig rig;
        rig.writeData(c.file, c.bytes);
        try {
            rig.start();
            ADD_FAILURE() << c.file << " " << c.expectedLine << ": no fault reported";
        } catch (const FileError& error) {
            EXPECT_NE(error.file().find(c.expectedFile), std::string::npos) << error.what();
            EXPECT_EQ(error.line(), c.expectedLine) << error.what();
        }
    }
}

// A picture file that is not there is blamed on the list line that names it; one that is there
// but cannot be read, on itself.
TEST(WorldFaults, PictureFaultsBlameTheRightFile) {
    {
        EngineRig rig;
        std::filesystem::remove(rig.folder.file("Graphics/Tarq.bmp"));
        rig.start();
        try {
            rig.press(ui::vk::Right);  // onto message point 1, portrait 1
            ADD_FAILURE() << "no fault reported";
        } catch (const FileError& error) {
            EXPECT_NE(error.file().find("Scripts.aid"), std::string::npos) << error.what();
            EXPECT_EQ(error.line(), 1) << error.what();
        }
    }
    {
        EngineRig rig;
        rig.folder.write("Graphics/Floor.bmp", "BM not a picture");
        try {
            rig.start();
            ADD_FAILURE() << "no fault reported";
        } catch (const FileError& error) {
            EXPECT_NE(error.file().find("Graphics/Floor.bmp"), std::string::npos) << error.what();
            EXPECT_EQ(error.line(), 0) << error.what();
        }
    }
}

TEST(WorldFaults, AMissingFileNamesIt) {
    EngineRig rig;
    std::filesystem::remove(rig.folder.file("Data/Darkness.bbi"));
    try {
        rig.start();
        ADD_FAILURE() << "no fault reported";
    } catch (const FileError& error) {
        EXPECT_NE(error.file().find("Darkness.bbi"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace vy::test

namespace vy::test {
namespace {

TEST(LoadWorld, OnlyTheOverworldEntryFileTakesThePlaceFromTheCaller) {
    EngineRig rig;
    rig.start();
    FrmGame& frm = rig.frm;
    const std::string music = rig.state.folders.musicPath;

    frm.MediaPlayer1.setFileName(music + "FAXTOWN.MID");
    const std::size_t pieces = rig.traced({"\"music\""}).size();
    frm.LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", 98, 2,
                  2, "faxtown.mid");
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_EQ(rig.state.index, 98);
    EXPECT_EQ(rig.state.mapPosX, 2);
    EXPECT_EQ(rig.state.mapPosY, 2);
    EXPECT_TRUE(rig.heroOn(98));
    EXPECT_EQ(rig.traced({"\"music\""}).size(), pieces);  // already playing: not restarted

    // Any other spelling of the entry file gives its own place and music, set even when playing.
    frm.MediaPlayer1.setFileName(music + "Music.mid");
    frm.LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.Exi", "VyOverWorld.bid", 98, 2,
                  2, "faxtown.mid");
    EXPECT_EQ(rig.state.index, 61);
    EXPECT_EQ(rig.state.mapPosX, 2);
    EXPECT_EQ(rig.state.mapPosY, 1);
    EXPECT_TRUE(rig.heroOn(61));
    EXPECT_EQ(rig.traced({"\"music\""}).size(), pieces + 2);
    EXPECT_EQ(frm.MediaPlayer1.fileName(), music + "Music.mid");
}

}  // namespace
}  // namespace vy::test
