// Loading a save slot when the game window opens: the round trip, the music whose folder moved, and
// slots that cannot be loaded.
#include "engine/EngineRig.h"

namespace vy::test {
namespace {

// Starts a game in a rig of its own, walks it into the overworld, changes a few values that
// LoadGame must bring back, and returns the bytes of slot 3. The rig and its folder are gone on
// return, so a test has to write the text into its own rig.
std::string saveOnTheOverworld() {
    EngineRig rig;
    rig.start();
    // With this spelling of the .Exi file the world's own entry place and music are used, so the
    // zeros and the empty music name do not matter.
    rig.frm.LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.Exi", "VyOverWorld.bid", 0,
                      0, 0, "");
    rig.frm.LoadWorldTables("VyOverWorld.gab", "VyOverWorld.gai", "Scripts.aid");
    // Room (2, 2), cell 40: the place the round trip looks for after loading.
    rig.frm.Teleport(2, 2, 40);
    rig.state.flags.replaceItem(5, 1);
    rig.state.flags2.replaceItem(36, "1");
    // The comma is inside the item; a reader that split the line there would bring back two items.
    rig.state.inventory.append("Magic, Water");
    rig.frm.SaveGame(3);
    return rig.folder.read("Savegames/Save3.sav");
}

TEST(LoadGame, ASavedGameComesBackOnTheOverworld) {
    const std::string saved = saveOnTheOverworld();  // its program folder is gone now
    EngineRig rig;
    // The slot and the request must be in place before start(), because the load happens while the
    // game window opens.
    rig.folder.write("Savegames/Save3.sav", saved);
    rig.state.loadRequested = On;
    rig.state.loadSlot = 3;
    rig.start();
    const GameState& s = rig.state;
    EXPECT_EQ(s.worldName, "VYOVERWORLD");
    EXPECT_EQ(s.mapPosX, 2);
    EXPECT_EQ(s.mapPosY, 2);
    EXPECT_EQ(s.index, 40);
    EXPECT_TRUE(rig.heroOn(40));
    EXPECT_EQ(s.screenFlashing, Off);
    EXPECT_EQ(s.flags.count(), 100);
    EXPECT_EQ(s.flags.item(5), 1);
    // Item 5 was saved as a number and is read back as text, yet it still compares equal to 1.
    EXPECT_TRUE(s.flags.item(5).isText());
    EXPECT_EQ(s.flags2.item(36), 1);
    EXPECT_EQ(s.inventory.items(), (std::vector<Value>{"Magic, Water"}));
    // The saved music path named the old folder; the piece of that name in this music folder plays.
    EXPECT_EQ(rig.frm.MediaPlayer1.fileName(), s.folders.musicPath + "Music.mid");
    // Darkness first (its entry script once), then the overworld.
    const auto worlds = rig.traced({"\"world\""});
    // Stops the test here if the count is wrong, since worlds[0] is read next.
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_NE(worlds[0].find("DARKNESS"), std::string::npos);
    EXPECT_EQ(rig.traced({"\"load\"", "\"slot\":3"}).size(), 1u);
}

TEST(LoadGame, ASlotThatCannotBeLoadedIsReportedAndTheNewGameGoesOn) {
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: no file
        const char* problem;
    };
    // The cells of a room run from 1 to 121, so hero cell 0 is outside the view. The last two
    // slots keep all three XXXXX marks, so that the place is what gets blamed and not a missing
    // end.
    const Case cases[] = {
        {"missing", nullptr, "Save2.sav"},
        {"cut short", "Compatible\r\n 2 \r\n 1 \r\n 61 \r\n\"Music.mid\"\r\n 0 \r\n 1 \r\n", "Save2.sav"},
        {"hero outside the view", "Compatible\r\n 2 \r\n 1 \r\n 0 \r\n\"m\"\r\nXXXXX\r\nXXXXX\r\n\"XXXXX\"\r\n",
         "cell"},
        {"room outside the overworld", "Compatible\r\n 7 \r\n 7 \r\n 61 \r\n\"m\"\r\nXXXXX\r\nXXXXX\r\n\"XXXXX\"\r\n",
         "room (7, 7)"},
    };
    for (const Case& c : cases) {
        EngineRig rig;
        if (c.bytes) rig.folder.write("Savegames/Save2.sav", c.bytes);
        rig.state.loadRequested = On;
        rig.state.loadSlot = 2;
        // Queued before start(), because the message box opens inside it.
        rig.answerBoxes(1);
        rig.start();
        const auto boxes = rig.traced({"\"msgbox\"", "Save slot 2 cannot be loaded."});
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_NE(boxes[0].find(c.problem), std::string::npos) << c.name << ": " << boxes[0];
        // A failed load must leave the new game whole: starting world, flashing on, 100 flags.
        EXPECT_EQ(rig.state.worldName, "DARKNESS") << c.name;
        EXPECT_EQ(rig.state.screenFlashing, On) << c.name;
        EXPECT_EQ(rig.state.flags.count(), 100) << c.name;
        if (c.bytes) {
            EXPECT_EQ(rig.folder.read("Savegames/Save2.sav"), c.bytes) << c.name;
        } else {
            // Trying to load an empty slot must not create its file.
            EXPECT_FALSE(std::filesystem::exists(rig.folder.file("Savegames/Save2.sav"))) << c.name;
        }
        // Nothing queued may remain, which shows that the box took its answer and no second one
        // was needed.
        EXPECT_FALSE(rig.platform.inputLeft()) << c.name;
    }
}

// Saves go to the user's folder when the program folder's Savegames/ cannot be written; a slot is
// read from there if it is there, else from the program folder, and an empty slot names both.
TEST(LoadGame, WithTheProgramsSaveFolderReadOnlyBothFoldersAreLookedIn) {
    const std::string saved = saveOnTheOverworld();
    struct Case {
        bool inProgramFolder;
        bool inUserFolder;
        const char* world;
    };
    for (const Case c :
         {Case{true, false, "VYOVERWORLD"}, Case{true, true, "VYOVERWORLD"}, Case{false, false, "DARKNESS"}}) {
        EngineRig rig;
        // The override is set before SetPaths() so that the paths are worked out with it.
        rig.state.saveFolderOverride = rig.folder.file("share/Savegames/");
        SetPaths(rig.state);
        // With a save in both folders this old one stays in the program folder. Reading it would
        // end the program, so reaching the overworld proves that the user's folder is tried first.
        if (c.inProgramFolder) rig.folder.write("Savegames/Save3.sav", "Old format\r\n");
        if (c.inUserFolder) std::filesystem::create_directories(rig.folder.file("share/Savegames"));
        if (c.inUserFolder) rig.folder.write("share/Savegames/Save3.sav", saved);
        // With no save in the user's folder, the good one replaces the old text written above.
        if (c.inProgramFolder && !c.inUserFolder) rig.folder.write("Savegames/Save3.sav", saved);
        rig.state.loadRequested = On;
        rig.state.loadSlot = 3;
        rig.answerBoxes(1);
        rig.start();
        EXPECT_EQ(rig.state.worldName, c.world) << c.inProgramFolder << c.inUserFolder;
        if (!c.inProgramFolder) {
            const auto boxes = rig.traced({"\"msgbox\"", "there is no save in slot 3"});
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find(rig.folder.file("share/Savegames/") + " or in " + rig.folder.file("Savegames/")),
                      std::string::npos)
                << boxes[0];
        }
    }
}

// Unlike the other slots that cannot be loaded, a file whose first line is not Compatible does not
// fall back to the new game: EndProgram leaves start().
TEST(LoadGame, AnOldSaveFileEndsTheProgramAfterItsBox) {
    EngineRig rig;
    rig.folder.write("Savegames/Save1.sav", "Old format\r\n");
    rig.state.loadRequested = On;
    rig.state.loadSlot = 1;
    rig.answerBoxes(1);
    EXPECT_THROW(rig.start(), ui::EndProgram);
    EXPECT_EQ(rig.traced({"\"msgbox\"", "v1.5 does not support old save files! Sorry!", "INCOMPATIBILITY", "critical"})
                  .size(),
              1u);
    EXPECT_EQ(rig.folder.read("Savegames/Save1.sav"), "Old format\r\n");
}

TEST(LoadGame, GateRepairWhenTheEightSecondCrystalsAreHeld) {
    // An overworld reaching room (9, 10), all floor.
    EngineRig rig;
    // Rooms are 11 by 11 tiles, so 99 columns and 110 rows end exactly with room (9, 10), which
    // covers columns 89 to 99 and rows 100 to 110.
    std::string rows, walls;
    for (int r = 0; r < 110; ++r) {
        rows += std::string(99, '1') + "\r\n";
        walls += std::string(99, '0') + "\r\n";
    }
    rig.writeData("VyOverWorld.bgx", rows);
    rig.writeData("VyOverWorld.bbi", walls);
    // The repair puts in tile codes G and J. Letters go on from 9, so these are pictures 16 and
    // 19, and a shorter list would not hold them.
    std::string pictures;
    for (int k = 1; k <= 20; ++k) pictures += std::to_string(k) + ",\"Floor.bmp\"\r\n";
    rig.writeData("VyOverWorld.bid", pictures);
    std::string save = "Compatible\r\n 9 \r\n 10 \r\n 61 \r\n\"Music.mid\"\r\n";
    for (int k = 1; k <= 100; ++k) save += "0\r\n";
    save += "XXXXX\r\n";
    // Entries 37 to 44 of the second block are the eight that set off the repair.
    for (int k = 1; k <= 100; ++k) save += (k >= 37 && k <= 44 ? "1\r\n" : "0\r\n");
    save += "XXXXX\r\n\"XXXXX\"\r\n";
    rig.folder.write("Savegames/Save1.sav", save);
    rig.state.loadRequested = On;
    rig.state.loadSlot = 1;
    rig.start();
    // A cell is column + (row - 1) * 11, here 44. The walls file is all 0, so a 1 can only come
    // from the repair.
    EXPECT_EQ(rig.frm.Map(11 + 3 * 11).tag(), "1");    // tile (11, 4)
    EXPECT_EQ(rig.frm.Map(11 + 9 * 11).tag(), "1");    // tile (11, 10)
    EXPECT_EQ(rig.state.tileRows.text(103)[98], 'J');  // row 103, column 99
    EXPECT_EQ(rig.state.tileRows.text(100)[93], 'G');  // row 100, column 94
    // Cell 6 is row 100, column 94, where the G went: its picture changes but its wall code stays
    // 0.
    EXPECT_EQ(rig.frm.Map(6).tag(), "0");
}

}  // namespace
}  // namespace vy::test
