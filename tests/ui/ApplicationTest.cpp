// The application's loops and where input goes: modal forms inside timed waits and the other way
// round, disabled forms, scripted clicks, and the ends of a run.
#include <gtest/gtest.h>

#include "TestForm.h"
#include "TestPlatform.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include "ui/VirtualKeys.h"

namespace vy::test {
namespace {

// Drives a ui::Application over a TestPlatform whose clock and input are scripted. A test makes
// its forms, timers and controls, queues input with the millisecond at which it comes due, and
// then lets a loop run up to a chosen time. Handlers note what reached them and when, and the
// checks compare those notes with the wait records, raised windows and trace lines. The members
// are declared in the order they depend on one another, since app is built on platform and trace
// on app. The forms are locals of the test bodies, so they are destroyed before the application
// they were made with.
struct ApplicationTest : ::testing::Test {
    TestPlatform platform;
    ui::Application app{platform};
    TraceCapture trace{app};

    void waitTill(std::int64_t ms) {
        app.waitUntil([&] { return app.nowMs() >= ms; }, [ms] { return ms; });
    }
    void runTill(std::int64_t ms) { runUntil(app, ms); }
    // Whether every wait that began in [from, to) said it was (or was not) a timed wait.
    bool waitsBetween(std::int64_t from, std::int64_t to, bool timedWait) const {
        // Stays false when no wait began in the range, so a loop that never ran there fails the
        // check instead of passing for want of a counterexample.
        bool any = false;
        for (const WaitRecord& w : platform.waits) {
            // The range is half-open, so ranges that meet share no wait: one that begins at
            // exactly 300 belongs to [300, 1000) and not to [100, 300).
            if (w.at < from || w.at >= to) continue;
            any = true;
            if (w.timedWait != timedWait) return false;
        }
        return any;
    }
};

TEST_F(ApplicationTest, ModalFormOpenedInsideATimedWait) {
    TestForm game(app, "FrmGame");
    TestForm dialog(app, "FrmTransmission");
    ui::Timer opener(game, "Timer1", 100, true);
    std::int64_t modalReturnedAt = -1;
    int opened = 0;
    opener.onTick = [&] {
        // The timer stays enabled after its first tick, and timers go on ticking inside a modal
        // loop. Without the counter the tick at 200 would call showModal again on a dialogue that
        // is still open.
        if (opened++) return;
        dialog.showModal();
        modalReturnedAt = app.nowMs();
    };
    // Unloading the form ends the loop inside showModal, so the tick that began at 100 goes on
    // only after the key at 300 and notes that time.
    dialog.keyHandler = [&](int, int) { dialog.unload(); };
    game.show();
    platform.keyDown(300, ui::vk::Space);

    // This wait lies at the bottom of the stack: the tick at 100 runs the modal loop inside it,
    // that loop ends at 300, and the wait then carries on to its own end at 1000.
    waitTill(1000);
    EXPECT_EQ(modalReturnedAt, 300) << "the key reached the modal form although a timed wait ran below it";
    EXPECT_EQ(dialog.keys, std::vector<int>{ui::vk::Space});
    EXPECT_TRUE(game.keys.empty());
    EXPECT_EQ(app.nowMs(), 1000);
    EXPECT_TRUE(waitsBetween(100, 300, false)) << "the modal loop is innermost: not a timed wait";
    EXPECT_TRUE(waitsBetween(300, 1000, true));
    // Shown, the dialogue raised over it, and the keyboard given back when the dialogue closed.
    ASSERT_EQ(platform.raised.size(), 3u);
    EXPECT_EQ(platform.raised[0], game.window());
    EXPECT_NE(platform.raised[1], game.window());
    EXPECT_EQ(platform.raised[2], game.window());
}

TEST_F(ApplicationTest, TimedWaitInsideAModalFormHoldsInputBack) {
    TestForm game(app, "FrmGame");
    TestForm dialog(app, "FrmTransmission");
    std::vector<std::pair<int, std::int64_t>> delivered;
    dialog.keyHandler = [&](int key, int) {
        delivered.emplace_back(key, app.nowMs());
        // The handler itself blocks here from 50 to 400. The modal loop that called it cannot
        // fetch a key meanwhile, and the wait must leave the Enter of 100 in the queue.
        if (key == ui::vk::Space) waitTill(400);  // a jingle playing out
        if (key == ui::vk::Enter) dialog.unload();
    };
    game.keyHandler = [&](int, int) { dialog.showModal(); };
    game.show();
    platform.keyDown(10, ui::vk::Up);  // opens the dialogue
    platform.keyDown(50, ui::vk::Space);
    platform.keyDown(100, ui::vk::Enter);  // comes while the jingle plays
    // The timer is made at 0, but its form is loaded only when the Up key opens the dialogue at
    // 10. The beats count from there: 10 + 150 = 160, then 310. The next would be 460, after the
    // dialogue is unloaded at 400.
    ui::Timer during(dialog, "Timer1", 150, true);
    std::vector<std::int64_t> ticks;
    during.onTick = [&] { ticks.push_back(app.nowMs()); };

    runTill(500);
    // Enter was queued for 100 but carries the time 400: it was held back, not dropped, and
    // arrived once the handler for Space had returned.
    const std::vector<std::pair<int, std::int64_t>> expected = {{ui::vk::Space, 50}, {ui::vk::Enter, 400}};
    EXPECT_EQ(delivered, expected);
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{160, 310})) << "timers tick on through the wait";
    EXPECT_TRUE(waitsBetween(50, 400, true));
}

TEST_F(ApplicationTest, KeysGoToTheTopModalFormAndDisabledFormsIgnoreThem) {
    TestForm game(app, "FrmGame");
    TestForm dialog(app, "FrmTransmission");
    ui::Button button(game, "Command1");
    int gameClicks = 0;
    button.onClick = [&] { ++gameClicks; };
    game.show();
    // Like the dialogue: the game window disables itself, then shows the dialogue modally.
    game.keyHandler = [&](int key, int) {
        // The Down key at 100 also arrives here once the form is enabled again. It should only be
        // recorded, not open the dialogue a second time.
        if (key != ui::vk::Up) return;
        // Nothing in the dialogue's closing undoes this. The form stays disabled after showModal
        // returns, which is why the input at 80 and 85 is ignored until the test enables it again.
        game.setEnabled(false);
        dialog.showModal();
    };
    dialog.keyHandler = [&](int key, int) {
        if (key == ui::vk::Escape) dialog.setEnabled(false);
        if (key == ui::vk::Enter) dialog.hide();
    };
    platform.keyDown(10, ui::vk::Up);
    platform.keyDown(20, ui::vk::Left);      // to the dialogue
    platform.click(30, "FrmGame.Command1");  // not the modal form
    platform.keyDown(40, ui::vk::Escape);    // the dialogue disables itself
    platform.keyDown(50, ui::vk::Right);     // ignored: the modal form is disabled, not passed down
    // The lambda is called on the spot, so queue receives a finished event. This Enter would hide
    // the dialogue if it arrived, but the dialogue has been disabled since 40.
    platform.queue(60, [] {
        platform::Event e;
        e.kind = platform::EventKind::KeyDown;
        e.virtualKey = ui::vk::Enter;
        return e;
    }());
    // The disabled dialogue cannot close itself from a key; close it from code.
    ui::Timer closer(game, "Timer9", 70, true);
    closer.onTick = [&] {
        closer.setEnabled(false);
        dialog.setEnabled(true);
        // Hiding is enough to end the modal loop: the game's handler for the Up key, waiting in
        // showModal since 10, returns after this tick.
        dialog.hide();
    };
    platform.keyDown(80, ui::vk::Down);  // game window still disabled
    platform.click(85, "FrmGame.Command1");
    runTill(90);
    game.setEnabled(true);
    platform.keyDown(100, ui::vk::Down);
    runTill(110);

    EXPECT_EQ(dialog.keys, (std::vector<int>{ui::vk::Left, ui::vk::Escape}));
    // Down was sent twice, at 80 and at 100, and is listed once: the first came while the form was
    // disabled.
    EXPECT_EQ(game.keys, (std::vector<int>{ui::vk::Up, ui::vk::Down}));
    EXPECT_EQ(gameClicks, 0);
    // The trace names keys by their virtual key codes: 39 is Right, 13 Enter, 40 Down and 37 Left.
    EXPECT_EQ(trace.matching({"\"event\":\"ignored\"", "\"key\":39"}).size(), 1u);
    EXPECT_EQ(trace.matching({"\"event\":\"ignored\"", "\"key\":13"}).size(), 1u);
    EXPECT_EQ(trace.matching({"\"event\":\"ignored\"", "\"key\":40"}).size(), 1u);
    // The two clicks are ignored for different reasons: at 30 another form is modal, and at 85 no
    // form is modal but the button's own form is disabled.
    EXPECT_EQ(trace.matching({"\"event\":\"ignored\"", "FrmGame.Command1"}).size(), 2u);
    EXPECT_EQ(
        trace.matching({"\"t\":20,\"event\":\"input\",\"kind\":\"keydown\",\"key\":37,\"form\":\"FrmTransmission\""})
            .size(),
        1u);
    EXPECT_EQ(trace.matching({"\"name\":\"FrmGame\",\"action\":\"disable\""}).size(), 1u);
}

TEST_F(ApplicationTest, AClosedModalFormTakesNoMoreKeysWhileItsLoopWindsDown) {
    TestForm game(app, "FrmGame");
    TestForm dialog(app, "frminventory");
    game.keyHandler = [&](int key, int) {
        if (key == ui::vk::Up) dialog.showModal();
    };
    dialog.keyHandler = [&](int, int) {
        dialog.unload();
        // showModal for this dialogue is still on the stack here, below its own key handler. The
        // nested call must already treat the dialogue as gone and hand Down to the game, whose
        // handler is thereby entered a second time.
        app.doEvents();  // the key that is already pending goes to the form below
    };
    game.show();
    platform.keyDown(10, ui::vk::Up);
    platform.keyDown(20, ui::vk::Space);
    // Due at the same moment as Space, so it is already pending when the handler for Space calls
    // doEvents.
    platform.keyDown(20, ui::vk::Down);
    runTill(30);
    EXPECT_EQ(dialog.keys, std::vector<int>{ui::vk::Space});
    EXPECT_EQ(game.keys, (std::vector<int>{ui::vk::Up, ui::vk::Down}));
}

TEST_F(ApplicationTest, KeysGoToTheMostRecentlyShownVisibleForm) {
    TestForm first(app, "Form1");
    TestForm second(app, "Form2");
    first.show();
    second.show();
    platform.keyDown(10, ui::vk::Up);
    // The first key has to be handled before the second form is hidden, as the receiver is chosen
    // when the key is delivered.
    runTill(15);
    second.hide();
    platform.keyDown(20, ui::vk::Down);
    runTill(25);
    EXPECT_EQ(second.keys, std::vector<int>{ui::vk::Up});
    EXPECT_EQ(first.keys, std::vector<int>{ui::vk::Down});
    EXPECT_EQ(app.focusedForm(), &first);
}

TEST_F(ApplicationTest, ScriptedClicksAreIgnoredWhereAPlayerCouldNotClick) {
    TestForm form(app, "Form2");
    TestForm hidden(app, "Form3");
    ui::PictureBox box(form, "Picture1");
    // The button's parent is the picture box, so hiding or disabling the box must stop clicks on
    // the button although its own state is unchanged.
    ui::Button inside(form, "Command1", &box);
    ui::Button plain(form, "Command2");
    int clicks = 0;
    inside.onClick = [&] { ++clicks; };
    plain.onClick = [&] { ++clicks; };
    form.show();
    hidden.load();

    struct Case {
        std::function<void()> arrange;
        std::string target;
        bool delivered;
    };
    // The rows build on one another: each arrange step undoes the one before and sets up its own
    // obstacle, so their order matters. The first and last rows deliver a click, which shows that
    // the obstacles between them leave nothing behind.
    const std::vector<Case> cases = {
        {[] {}, "Form2.Command1", true},
        {[] {}, "Form2.Command9", false},
        {[] {}, "Form9.Command1", false},
        {[] {}, "Form3.Command1", false},
        {[] {}, "nonsense", false},
        {[&] { box.setVisible(false); }, "Form2.Command1", false},
        {[&] { box.setVisible(true), box.setEnabled(false); }, "Form2.Command1", false},
        {[&] { box.setEnabled(true), inside.setVisible(false); }, "Form2.Command1", false},
        {[&] { inside.setVisible(true), plain.setEnabled(false); }, "Form2.Command2", false},
        {[&] { plain.setEnabled(true), form.setEnabled(false); }, "Form2.Command2", false},
        {[&] { form.setEnabled(true); }, "Form2.Command2", true},
    };
    std::int64_t at = 0;
    for (const Case& c : cases) {
        c.arrange();
        const int before = clicks;
        platform.click(at += 10, c.target);
        // Running 5 ms past the click makes sure it is handled before the next row changes the
        // controls. The clicks come at 10, 20 and so on up to 110.
        runTill(at + 5);
        EXPECT_EQ(clicks - before, c.delivered ? 1 : 0) << c.target << " at " << at;
    }
    // Eleven rows less the two that are delivered.
    EXPECT_EQ(trace.matching({"\"event\":\"ignored\""}).size(), 9u);
}

TEST_F(ApplicationTest, MouseClicksReachOnlyTheTopModalForm) {
    TestForm game(app, "FrmGame");
    TestForm dialog(app, "frminventory");
    ui::Button gameButton(game, "Command1");
    ui::Button dialogButton(dialog, "Command1");
    gameButton.move(0, 0, 50, 50);
    // Both buttons cover the same pixels, so the same point hits either one and only the window
    // decides which is meant.
    dialogButton.move(0, 0, 50, 50);
    int gameClicks = 0, dialogClicks = 0;
    gameButton.onClick = [&] { ++gameClicks; };
    dialogButton.onClick = [&] {
        ++dialogClicks;
        dialog.unload();
    };
    game.show();
    ui::Timer opener(game, "Timer1", 5, true);
    opener.onTick = [&] {
        // This has to come before showModal, which does not return until the dialogue closes. Left
        // enabled, the timer would tick again 5 ms later inside the modal loop.
        opener.setEnabled(false);
        dialog.showModal();
    };
    platform.mouseDown(10, game.window(), 10, 10);
    platform.mouseDown(20, 2, 10, 10);  // the dialogue's window comes second
    platform.mouseDown(30, game.window(), 10, 10);
    runTill(40);
    EXPECT_EQ(dialogClicks, 1);
    // The one click is that of 30, after the dialogue's button unloaded it at 20. The click at 10
    // fell on the game window while the dialogue was modal and was lost, not kept for later.
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(ApplicationTest, DoEventsHandlesWhatIsPendingAndReturnsAtOnce) {
    TestForm game(app, "FrmGame");
    ui::Timer due(game, "Timer1", 100, true);
    ui::Timer later(game, "Timer2", 500, true);
    std::vector<std::string> seen;
    due.onTick = [&] { seen.push_back("Timer1"); };
    later.onTick = [&] { seen.push_back("Timer2"); };
    game.keyHandler = [&](int key, int) {
        seen.push_back("key " + std::to_string(key));
        // Down is delivered from inside the doEvents call below, which enters this handler again.
        // Returning here keeps the nested call from starting another round of work.
        if (key != ui::vk::Up) return;
        // Moves the clock without running a loop, so what falls due on the way piles up: the key
        // at 200 and the beats of Timer1 at 100 and 200.
        platform.advanceTo(250);  // a long piece of work, during which input and a tick came
        app.doEvents();
        seen.push_back("returned at " + std::to_string(app.nowMs()));
    };
    game.show();
    platform.keyDown(50, ui::vk::Up);
    platform.keyDown(200, ui::vk::Down);
    platform.keyDown(300, ui::vk::Left);  // not yet pending
    runTill(350);
    // Timer1 comes once for its missed beats; Timer2 is not due; the key at 300 waits its turn and
    // comes before the tick due at the same moment.
    const std::vector<std::string> expected = {"key 38", "key 40", "Timer1", "returned at 250", "key 37", "Timer1"};
    EXPECT_EQ(seen, expected);
}

TEST_F(ApplicationTest, RunReturnsWhenNoFormIsLoaded) {
    TestForm form(app, "Form1");
    ui::Timer timer(form, "Timer1", 300, true);
    // The tick unloads the only form, the timer's own, and run returns normally instead of
    // throwing as it does at a quit.
    timer.onTick = [&] { form.unload(); };
    form.show();
    app.run();
    EXPECT_EQ(app.nowMs(), 300);
}

TEST_F(ApplicationTest, EndOfInputAndQuitEndTheProgram) {
    TestForm form(app, "Form1");
    form.show();
    EXPECT_THROW(app.run(), ui::EndProgram) << "the input ran out";

    int ended = 0;
    // With this handler set, running out of input calls it first. The exception that run lets out
    // then carries the exit code given to endProgram.
    app.onScriptEnded = [&] {
        ++ended;
        app.endProgram(3);
    };
    try {
        app.run();
        // Reached only if run returns, which must count as a failure, since the check of the exit
        // code would otherwise be skipped unseen.
        FAIL() << "run returned";
    } catch (const ui::EndProgram& end) {
        EXPECT_EQ(end.exitCode, 3);
    }
    EXPECT_EQ(ended, 1);

    platform::Event quit;
    quit.kind = platform::EventKind::QuitRequested;
    platform.queue(10, quit);
    EXPECT_THROW(app.run(), ui::EndProgram);
    EXPECT_EQ(app.nowMs(), 10);
    // Still one: a quit request ends the run without passing through the handler for the end of
    // the script.
    EXPECT_EQ(ended, 1);
}

TEST_F(ApplicationTest, FormLifecycleIsTracedAndWindowsFollowTheFormsDesign) {
    TestForm form(app, "Form4", 5445, 3600);
    form.unitsPerPixel = 15;
    form.caption = "Veyrune 2½";
    form.border = ui::Border::None;
    form.showInTaskbar = false;
    int loads = 0, unloads = 0;
    form.loadHandler = [&] { ++loads; };
    form.unloadHandler = [&] { ++unloads; };
    form.show();
    // Showing a form that is already loaded is traced as another show but loads nothing. In the
    // same way the second unload below neither calls the handler nor leaves a trace line.
    form.show();
    form.hide();
    form.unload();
    form.unload();
    form.show();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(unloads, 1);
    ASSERT_EQ(platform.windows.size(), 2u) << "the window is made again after an unload";
    // The form's size is in its own units, 15 to the pixel: 5445 / 15 = 363 and 3600 / 15 = 240.
    EXPECT_EQ(platform.windows[0].width, 363);
    EXPECT_EQ(platform.windows[0].height, 240);
    EXPECT_EQ(platform.windows[0].title, "Veyrune 2½");
    EXPECT_EQ(platform.windows[0].border, platform::WindowBorder::None);
    EXPECT_FALSE(platform.windows[0].showInTaskbar);
    const std::vector<std::string> actions = {"load", "show", "show", "hide", "unload", "load", "show"};
    const auto lines = trace.matching({"\"event\":\"form\""});
    ASSERT_EQ(lines.size(), actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i)
        EXPECT_NE(lines[i].find("\"name\":\"Form4\",\"action\":\"" + actions[i] + "\""), std::string::npos) << lines[i];
}

}  // namespace
}  // namespace vy::test
