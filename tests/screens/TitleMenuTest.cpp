// The title menu: what reveals the menu, where each entry leads, and debug mode.
#include "screens/TitleForm.h"

#include "screens/ScreensRig.h"
#include "ui/MessageBox.h"
#include "ui/VirtualKeys.h"

namespace vy {
namespace {

using test::Rig;

// The title menu with a stand-in for the game window.
class TitleMenu : public TitleForm {
public:
    // The window is held by reference and not owned, so it must outlive the menu. In the fixture
    // it is a member declared before the menu pointer and is therefore destroyed after it.
    TitleMenu(Game& game, ui::Form& gameWindowStandIn) : TitleForm(game), standIn_(gameWindowStandIn) {}

protected:
    ui::Form& gameWindow() override { return standIn_; }

private:
    ui::Form& standIn_;
};

struct Title : ::testing::Test {
    Rig rig;
    test::StubForm gameWindow{rig.app, "FrmGame"};
    test::StubForm credits{rig.app, "Form3"};
    std::unique_ptr<TitleMenu> title;
    // LoadRequested and LoadSlot as the game window's load found them.
    std::int16_t loadRequestedAtLoad = 99;
    // The starting 99 is neither 0 nor a slot from 1 to 3, so a load that never happened cannot
    // pass for one with a valid slot.
    std::int16_t loadSlotAtLoad = 99;

    Title() {
        rig.game.creditsForm = &credits;
        // The values are copied at the moment of loading. Reading the state after the run would
        // not show whether the menu had set them before or after it opened the game window.
        gameWindow.whenLoaded = [this] {
            loadRequestedAtLoad = rig.state.loadRequested;
            loadSlotAtLoad = rig.state.loadSlot;
        };
    }
    // A test may call this more than once: each call builds a new menu and points the game at it,
    // while the rig, its clock and its state carry on.
    void start() {
        title = std::make_unique<TitleMenu>(rig.game, gameWindow);
        rig.game.titleForm = title.get();
        title->show();
    }
    // This is not the opposite of menuHidden: with some labels visible and others not, both return
    // false, so a half-shown menu fails either check.
    bool menuShown() const {
        return title->Label1.visible() && title->Label2.visible() && title->Label3.visible() && title->Label4.visible();
    }
    bool menuHidden() const {
        return !title->Label1.visible() && !title->Label2.visible() && !title->Label3.visible() &&
               !title->Label4.visible();
    }
    bool slotsShown() const { return title->Label5.visible() && title->Label6.visible() && title->Label7.visible(); }
};

TEST_F(Title, MenuAppearsWhenTheTitleMusicHasPlayedToItsEnd) {
    rig.writeFile("Music/Return2emptiness.mid", test::midiBytes(1));
    start();
    EXPECT_EQ(title->MediaPlayer1.fileName(), rig.state.folders.musicPath + "Return2emptiness.mid");
    // The piece lasts one second, so 950 ms is just before its end and the menu must still be
    // hidden.
    ASSERT_FALSE(rig.runUntil(950));
    EXPECT_TRUE(menuHidden());
    ASSERT_FALSE(rig.runUntil(1000));
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(title->Label5.visible()) << "the slots wait for Load Game";
    EXPECT_FALSE(title->Label8.visible());
}

// A piece that cannot be played never reaches its end: only a click on the picture shows the menu.
struct UnplayableCase {
    const char* name;
    const char* bytes;  // nullptr: no file
};

class UnplayableTitleMusic : public Title, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(UnplayableTitleMusic, LeavesTheMenuToAClickOnThePicture) {
    if (GetParam().bytes) rig.writeFile("Music/Return2emptiness.mid", GetParam().bytes);
    start();
    // If a hidden label took clicks, this one would start a new game, which the load count below
    // would reveal.
    rig.platform.click(500, "Form2.Label1");  // hidden: cannot be clicked
    // A whole minute passes to show that no timeout reveals the menu in place of the music's end.
    ASSERT_FALSE(rig.runUntil(60000));
    EXPECT_TRUE(menuHidden());
    EXPECT_EQ(gameWindow.loads, 0);

    rig.platform.click(60010, "Form2.Image1");
    ASSERT_FALSE(rig.runUntil(60020));
    EXPECT_TRUE(menuShown());
}

INSTANTIATE_TEST_SUITE_P(Title, UnplayableTitleMusic,
                         ::testing::Values(UnplayableCase{"Missing", nullptr},
                                           UnplayableCase{"NotMusic", "this is not a MIDI file"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Title, EachLoadSlotSetsTheRequestBeforeTheGameWindowLoads) {
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        // The state outlives each pass, so the request and slot are cleared to keep the previous
        // pass from satisfying the checks.
        rig.state.loadRequested = Off;
        rig.state.loadSlot = 0;
        start();
        // The clock is not reset between passes, so the clicks are scheduled relative to the
        // current time.
        const std::int64_t now = rig.platform.nowMs();
        rig.platform.click(now + 10, "Form2.Label6");  // hidden until Load Game
        rig.platform.click(now + 20, "Form2.Image1");
        rig.platform.click(now + 30, "Form2.Label2");
        // The slots are Label5 to Label7, so slot 1 clicks Label5 and slot 3 clicks Label7.
        rig.platform.click(now + 40, "Form2.Label" + std::to_string(4 + slot));
        ASSERT_FALSE(rig.runUntil(now + 100));
        EXPECT_EQ(loadRequestedAtLoad, On);
        EXPECT_EQ(loadSlotAtLoad, slot);
        EXPECT_FALSE(title->loaded());
        EXPECT_TRUE(gameWindow.visible());
        // Unloading lets the next pass load the window afresh, which brings the count to three
        // after the loop.
        gameWindow.unload();
    }
    EXPECT_EQ(gameWindow.loads, 3);
}

TEST_F(Title, NewGameAfterLoadGameLeavesTheLoadRequestOff) {
    start();
    rig.platform.click(10, "Form2.Image1");
    rig.platform.click(20, "Form2.Label2");
    // The main entries still take clicks while the slots are open. Opening the slots must not set
    // the request by itself, or this new game would start as a load.
    rig.platform.click(30, "Form2.Label1");
    ASSERT_FALSE(rig.runUntil(100));
    EXPECT_EQ(gameWindow.loads, 1);
    EXPECT_EQ(loadRequestedAtLoad, Off);
    EXPECT_EQ(loadSlotAtLoad, 0);
    EXPECT_FALSE(title->loaded());
}

TEST_F(Title, AboutOpensTheCreditsWindowAndClosesTheMenu) {
    start();
    rig.platform.click(10, "Form2.Image1");
    rig.platform.click(20, "Form2.Label3");
    ASSERT_FALSE(rig.runUntil(100));
    EXPECT_TRUE(credits.visible());
    EXPECT_FALSE(title->loaded());
}

TEST_F(Title, ExitEndsTheProgram) {
    start();
    rig.platform.click(10, "Form2.Image1");
    rig.platform.click(20, "Form2.Label4");
    // A true result means that the program ended before the 100 ms were up.
    EXPECT_TRUE(rig.runUntil(100));
    EXPECT_FALSE(title->loaded());
}

// The menu by keyboard: any key reveals it with the frame on "Start New Game", the arrows and Tab
// move the frame (round the menu, or round the slots), Enter or Space chooses, Escape leaves the slots.
struct MenuKeysCase {
    const char* name;
    std::vector<int> keys;
    const char* outcome;  // "menu", "new game", "slot", "credits", "exit"
    // Stays 0 for outcomes other than "slot", which is also the slot value expected when a new
    // game starts.
    int slot = 0;
};

class TitleMenuKeys : public Title, public ::testing::WithParamInterface<MenuKeysCase> {};

TEST_P(TitleMenuKeys, LeadWhereTheClicksLead) {
    using namespace ui::vk;
    const MenuKeysCase& c = GetParam();
    start();
    std::int64_t at = 10;
    // The time is raised before it is used, so the keys arrive in order at 20, 30, 40 ms and so
    // on. All are queued before the clock moves.
    for (int key : c.keys) rig.platform.keyDown(at += 10, key);
    const bool ended = rig.runUntil(at + 100);
    // Copied into a std::string so that the comparisons below compare text and not pointers.
    const std::string outcome = c.outcome;
    // This covers the "exit" outcome completely, and also makes sure that no other key sequence
    // ends the program.
    EXPECT_EQ(ended, outcome == "exit");
    if (outcome == "menu") {
        EXPECT_TRUE(menuShown());
        EXPECT_TRUE(title->FocusMark.visible());
        EXPECT_EQ(gameWindow.loads, 0);
    } else if (outcome == "new game" || outcome == "slot") {
        EXPECT_EQ(gameWindow.loads, 1);
        EXPECT_EQ(loadRequestedAtLoad, outcome == "slot" ? On : Off);
        EXPECT_EQ(loadSlotAtLoad, c.slot);
    } else if (outcome == "credits") {
        EXPECT_TRUE(credits.visible());
        EXPECT_EQ(gameWindow.loads, 0);
    }
}

// The four entries run New Game, Load Game, About, Exit. Up from the first wraps to Exit, and
// three Tabs reach it from the other side. Left from slot 1 wraps to slot 3. Escape puts the frame
// back on Load Game, so one Up and Enter then start a new game with slot 0.
INSTANTIATE_TEST_SUITE_P(
    Title, TitleMenuKeys,
    ::testing::Values(
        MenuKeysCase{"AnyKeyRevealsTheMenuAndChoosesNothing", {'Z'}, "menu"},
        MenuKeysCase{"EnterRevealsFirst", {ui::vk::Enter}, "menu"},
        MenuKeysCase{"EnterOnTheFirstEntryStartsANewGame", {'Z', ui::vk::Enter}, "new game"},
        MenuKeysCase{"DownTwiceIsAbout", {'Z', ui::vk::Down, ui::vk::Down, ui::vk::Enter}, "credits"},
        MenuKeysCase{"UpFromTheTopIsExit", {'Z', ui::vk::Up, ui::vk::Space}, "exit"},
        MenuKeysCase{"TabMovesLikeDown", {'Z', ui::vk::Tab, ui::vk::Tab, ui::vk::Tab, ui::vk::Enter}, "exit"},
        MenuKeysCase{"LoadGameOpensTheSlotsOnTheFirst", {'Z', ui::vk::Down, ui::vk::Enter, ui::vk::Enter}, "slot", 1},
        MenuKeysCase{
            "RightMovesAlongTheSlots", {'Z', ui::vk::Down, ui::vk::Enter, ui::vk::Right, ui::vk::Enter}, "slot", 2},
        MenuKeysCase{
            "LeftWrapsRoundTheSlots", {'Z', ui::vk::Down, ui::vk::Enter, ui::vk::Left, ui::vk::Space}, "slot", 3},
        MenuKeysCase{"EscapeGoesBackFromTheSlotsToLoadGame",
                     {'Z', ui::vk::Down, ui::vk::Enter, ui::vk::Escape, ui::vk::Up, ui::vk::Enter},
                     "new game"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Title, EscapeLeavesTheSlotsHidden) {
    start();
    // The braces turn the character and the key constants into int, because the list needs one
    // common element type.
    for (int key : {int{'Z'}, int{ui::vk::Down}, int{ui::vk::Enter}, int{ui::vk::Escape}}) {
        rig.platform.keyDown(rig.platform.nowMs() + 10, key);
        // Each key is handled before the next is sent, so a program end caused by any one of them
        // stops the test at that key.
        ASSERT_FALSE(rig.runUntil(rig.platform.nowMs() + 20));
    }
    EXPECT_FALSE(title->Label5.visible());
    EXPECT_TRUE(menuShown());
}

TEST_F(Title, DebugModeChangesTheMusicTheThirdEntryAndTheNoticeColourEveryTick) {
    // Set before the menu is shown, since the music, the notice and the third caption are checked
    // straight after start, before any tick.
    rig.state.debugMode = On;
    start();
    EXPECT_EQ(title->MediaPlayer1.fileName(), rig.state.folders.musicPath + "Darknessmusic.mid");
    EXPECT_TRUE(title->Label8.visible());
    EXPECT_EQ(title->Label3.caption(), "Commands");

    // A second generator in its starting state repeats the menu's sequence. This works as long as
    // the menu draws exactly one number per tick and nothing else in the run draws from the same
    // generator first.
    Random reference;
    for (int tick = 1; tick <= 3; ++tick) {
        ASSERT_FALSE(rig.runUntil(50 * tick));
        const auto value = static_cast<std::int32_t>(reference.next() * 16777215);
        // The lowest byte is red, the next green and the third blue: a value of 0x010203 gives red
        // 3, green 2, blue 1.
        EXPECT_EQ(title->Label8.foreColour(), ui::rgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
    }

    // "Commands" shows the debug keys and the menu stays; the credits window never opens.
    rig.platform.click(200, "Form2.Image1");
    rig.platform.click(210, "Form2.Label3");
    // The message box opened by the click at 210 ms is still waiting at 400 ms, and Enter closes
    // it.
    rig.platform.keyDown(400, ui::vk::Enter);
    ASSERT_FALSE(rig.runUntil(500));
    const std::string text =
        "L = Lens of Truth\r\nG = Ghost Mode\r\nT = Disable Triggers\r\nF = Turn Flashing off (In Storm World)\r\n";
    // Counts the trace lines that hold all four fragments together. Exactly one means that the box
    // opened once, with this text, title and icon.
    EXPECT_EQ(rig.traced({"\"msgbox\"", "\"text\":" + ui::jsonQuote(text), "\"title\":\"Debug Commands\"",
                          "\"icon\":\"information\""})
                  .size(),
              1u)
        << rig.traceLines.str();
    EXPECT_FALSE(ui::currentMessageBox(rig.app).open);
    EXPECT_EQ(credits.loads, 0);
    EXPECT_TRUE(title->visible());
}

}  // namespace
}  // namespace vy
