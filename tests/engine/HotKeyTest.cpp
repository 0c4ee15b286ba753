// Hot keys and debug commands of the game window.
#include "engine/EngineRig.h"

namespace vy::test {
namespace {

// Takes the hero from the starting world to the overworld. The zeros leave the room and cell to
// the entry file, and the map is drawn last, once the world and its message tables are in place.
void enterOverworld(EngineRig& rig) {
    rig.frm.LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.Exi", "VyOverWorld.bid", 0,
                      0, 0, "");
    rig.frm.LoadWorldTables("VyOverWorld.gab", "VyOverWorld.gai", "Scripts.aid");
    rig.frm.DrawMap();
}

TEST(SaveKeys, SaveOnlyOnTheOverworld) {
    EngineRig rig;
    rig.start();
    // The Enter has to be queued before the key is pressed, because the press does not return
    // until the message box is closed.
    rig.answerBoxes(1);
    rig.press('2');
    EXPECT_EQ(rig.traced({"\"msgbox\"", "You can only save on the overworld"}).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(rig.folder.file("Savegames/Save2.sav")));
    // A refused save still runs the step script, as the successful one below does, which brings
    // the count to 2.
    EXPECT_EQ(rig.stepRuns(), 1);

    enterOverworld(rig);
    rig.answerBoxes(1);
    rig.press('1');
    EXPECT_EQ(rig.traced({"\"msgbox\"", "Game Saved in slot 1."}).size(), 1u);
    const std::string saved = rig.folder.read("Savegames/Save1.sav");
    // Finding the text at position 0 means the save begins with it: the word Compatible, then
    // three numbers with a space on both sides.
    EXPECT_EQ(saved.rfind("Compatible\r\n 2 \r\n 1 \r\n 61 \r\n", 0), 0u) << saved;
    EXPECT_EQ(rig.traced({"\"save\"", "\"slot\":1"}).size(), 1u);
    EXPECT_EQ(rig.stepRuns(), 2);
    // No Enter is left over, so a box came up for each one queued.
    EXPECT_FALSE(rig.platform.inputLeft());
}

TEST(SaveKeys, AFailedSaveSaysSoAndNothingElse) {
    EngineRig rig;
    rig.start();
    enterOverworld(rig);
    // The new save cannot be written beside the slot: a folder stands where its file would go.
    std::filesystem::create_directories(rig.folder.file("Savegames/Save1.sav.tmp"));
    rig.answerBoxes(2);
    rig.press('1');
    // Failure and success are looked for separately, since a failure box followed by a success box
    // would also mislead the player. The slot itself must stay without a file.
    EXPECT_EQ(rig.traced({"\"msgbox\"", "The game could not be saved in slot 1."}).size(), 1u);
    EXPECT_TRUE(rig.traced({"\"msgbox\"", "Game Saved"}).empty());
    EXPECT_FALSE(std::filesystem::exists(rig.folder.file("Savegames/Save1.sav")));
}

TEST(DebugKeys, NeedDebugModeAndToggleWithTheirBoxes) {
    EngineRig rig;
    // Cell 62 has a message point, which the step to the right further down sets off; the recorder
    // keeps its dialogue from waiting for a key.
    rig.recordDialogue();
    rig.start();
    GameState& s = rig.state;

    for (int key : {'G', 'T', 'F', '0', 'Q'}) rig.press(key);  // debug mode off: nothing
    EXPECT_EQ(s.ghostMode, Off);
    EXPECT_EQ(s.triggersOn, On);
    EXPECT_EQ(s.screenFlashing, On);
    EXPECT_TRUE(rig.frm.imgHero.visible());
    EXPECT_TRUE(rig.traced({"\"msgbox\""}).empty());

    s.debugMode = On;
    // Four boxes are answered: two for T, one for G and one for Q. F and 0 must open none, as an
    // unanswered box would wait until the rig's watchdog throws.
    rig.answerBoxes(4);
    rig.press('T');
    EXPECT_EQ(s.triggersOn, Off);
    rig.press('T');
    EXPECT_EQ(s.triggersOn, On);
    rig.press('G');
    EXPECT_EQ(s.ghostMode, On);
    // Cell 62 is a wall. Its tag is 0 right after the key, so G also redraws the map and no
    // separate DrawMap is needed.
    EXPECT_EQ(rig.frm.Map(62).tag(), "0");
    rig.press('Q');
    EXPECT_EQ(rig.traced({"\"msgbox\"", "Triggers Off."}).size(), 1u);
    EXPECT_EQ(rig.traced({"\"msgbox\"", "Triggers On."}).size(), 1u);
    EXPECT_EQ(rig.traced({"\"msgbox\"", "Ghost Mode On"}).size(), 1u);
    const auto coordinates = rig.traced({"\"msgbox\"", "Your Coordinates!", "critical"});
    ASSERT_EQ(coordinates.size(), 1u);
    // The trace holds line breaks in escaped form, hence the doubled backslashes. The numbers
    // agree with each other: row 6, column 6 is cell (6 - 1) * 11 + 6 = 61.
    EXPECT_NE(coordinates[0].find("Your Coordinates are, In order:\\u000d\\u000aMapPosX: 1\\u000d\\u000aMapPosY: 1"
                                  "\\u000d\\u000aXtile: 6\\u000d\\u000aYTile: 6\\u000d\\u000aIndex: 61"),
              std::string::npos)
        << coordinates[0];

    rig.press('F');
    EXPECT_EQ(s.screenFlashing, Off);
    rig.press('0');
    EXPECT_FALSE(rig.frm.imgHero.visible());
    rig.press(ui::vk::Right);  // moving does not show it
    EXPECT_FALSE(rig.frm.imgHero.visible());
    rig.press('0');
    EXPECT_TRUE(rig.frm.imgHero.visible());
    EXPECT_FALSE(rig.platform.inputLeft());
}

TEST(LensKey, WorksWhenEarnedOutsideTheLostLevelsOrInDebugMode) {
    struct Case {
        std::int16_t debug;
        int lensEarned;
        const char* world;
        bool toggles;
    };
    // Debug mode alone is enough, even without the lens and in a lost level; without it the lens
    // must be earned and the world must not be VYLOST1 or VYLOST2.
    const Case cases[] = {
        {Off, 0, "DARKNESS", false}, {Off, 1, "DARKNESS", true}, {Off, 1, "VYLOST1", false},
        {Off, 1, "VYLOST2", false},  {On, 1, "VYLOST1", true},   {On, 0, "DARKNESS", true},
    };
    for (const Case& c : cases) {
        EngineRig rig;
        rig.start();
        rig.state.debugMode = c.debug;
        rig.state.flags2.replaceItem(36, c.lensEarned);
        // Only the name changes; the starting world stays loaded, so cell 62 is still the wall
        // that the lens marks with a border.
        rig.state.worldName = c.world;
        // Two boxes, one for On and one for Off. A refused key must open none, because no Enter is
        // queued for it.
        if (c.toggles) rig.answerBoxes(2);
        rig.press('L');
        const std::string label = std::string(c.world) + (c.debug ? " debug" : "") + (c.lensEarned ? " earned" : "");
        EXPECT_EQ(rig.state.lensOfTruth, c.toggles ? On : Off) << label;
        EXPECT_EQ(rig.frm.Map(62).border(), c.toggles) << label;
        EXPECT_EQ(rig.stepRuns(), 1) << label;
        if (!c.toggles) continue;
        rig.press('L');
        EXPECT_EQ(rig.state.lensOfTruth, Off);
        EXPECT_EQ(rig.traced({"\"msgbox\"", "Lens of truth On"}).size(), 1u);
        EXPECT_EQ(rig.traced({"\"msgbox\"", "Lens of truth Off"}).size(), 1u);
        // Switching off has to clear the whole view, not just the cell looked at above.
        for (int cell = 1; cell <= 121; ++cell) EXPECT_FALSE(rig.frm.Map(cell).border()) << cell;
    }
}

TEST(InventoryKey, ListsTheItemsInOrderUntilEnterClosesIt) {
    EngineRig rig;
    rig.start();
    // A repeated item and one with a comma: neither may be merged or split in the list.
    rig.state.inventory.append("Lone Tree Leaf");
    rig.state.inventory.append("Magic, Water");
    rig.state.inventory.append("Lone Tree Leaf");
    std::vector<std::string> listed;
    // The look and the Enter are set up first because the key returns only when the window has
    // closed. The list is read at 50 ms, before the Enter at 100 ms unloads the window.
    At look(rig.app, 50, [&] { listed = rig.inventory.List1.items(); });
    rig.platform.keyDown(100, ui::vk::Enter);
    rig.press('I');
    EXPECT_EQ(listed, (std::vector<std::string>{"Lone Tree Leaf", "Magic, Water", "Lone Tree Leaf"}));
    EXPECT_FALSE(rig.inventory.loaded());
    EXPECT_EQ(rig.state.inventory.count(), 3);
}

// The list box has the focus: Space goes to it and the window stays open until Enter.
TEST(InventoryKey, SpaceDoesNotCloseTheWindow) {
    EngineRig rig;
    rig.start();
    rig.state.inventory.append("Lone Tree Leaf");
    bool openAfterSpace = false;
    rig.platform.keyDown(100, ui::vk::Space);
    // The look falls between Space at 100 ms and Enter at 200 ms; the clock check at the end
    // confirms that the window lasted until Enter.
    At look(rig.app, 150, [&] { openAfterSpace = rig.inventory.loaded(); });
    rig.platform.keyDown(200, ui::vk::Enter);
    rig.press('I');
    EXPECT_TRUE(openAfterSpace);
    EXPECT_FALSE(rig.inventory.loaded());
    EXPECT_GE(rig.platform.nowMs(), 200);
}

TEST(RedrawKey, RunsTheEntryHalfThenTheStepHalf) {
    EngineRig rig;
    rig.start();
    // Starting the game has recorded script runs of its own, which would shift the two expected
    // here.
    rig.scriptRuns.clear();
    rig.press(ui::vk::Enter);
    ASSERT_EQ(rig.scriptRuns.size(), 2u);
    EXPECT_EQ(rig.scriptRuns[0].mode, ScriptMode::Entry);
    EXPECT_EQ(rig.scriptRuns[1].mode, ScriptMode::Step);
}

TEST(NorthRunCheck, SidewaysKeysDisarmTheRunInItsRooms) {
    struct Case {
        int key;
        int runDone;  // Flags item 5
        bool disarms;
    };
    // Left and Right disarm the run in both states tried, Down does so only while item 5 is 0, and
    // Up leaves it armed.
    for (const Case c : {Case{ui::vk::Left, 0, true}, Case{ui::vk::Right, 1, true}, Case{ui::vk::Down, 0, true},
                         Case{ui::vk::Down, 1, false}, Case{ui::vk::Up, 0, false}}) {
        EngineRig rig;
        rig.start();
        // The position is set without a redraw, since there is no such room to draw; the key check
        // needs just the numbers.
        rig.state.mapPosX = 8;  // the rooms of the run; the fixture world does not hold them
        rig.state.mapPosY = 5;
        rig.state.index = 61;
        rig.state.flags.replaceItem(5, c.runDone);
        rig.state.northRunArmed = On;
        rig.press(c.key);
        EXPECT_EQ(rig.state.northRunArmed, c.disarms ? Off : On) << c.key << " " << c.runDone;
    }
}

}  // namespace
}  // namespace vy::test
