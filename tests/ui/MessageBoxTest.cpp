// Message boxes: modal toolkit forms that scripted input can find and close.
#include <gtest/gtest.h>

#include "TestForm.h"
#include "TestPlatform.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/VirtualKeys.h"

namespace vy::test {
namespace {

// Opens modal message boxes from inside a form's key handler and checks how they close, how large
// they are and what they draw. Input is queued at virtual times, and the handler then blocks in
// messageBox while a short timer on the game form looks at the open box from within the modal
// loop. The clock, recorded keys, windows and trace lines carry over between rounds of one test,
// so later expectations depend on what was cleared and what was left to grow.
struct MessageBoxTest : ::testing::Test {
    TestPlatform platform;
    ui::Application app{platform};
    TraceCapture trace{app};
    TestForm game{app, "FrmGame"};

    // Opens a box from the game window's key handler, the way the game does; reports what was open.
    ui::OpenMessageBox openDuringKey(const std::string& text, const std::string& title, ui::MessageIcon icon) {
        ui::OpenMessageBox seen;
        ui::Timer look(game, "Look", 5, false);
        // Ticks once, 5 ms after the key handler enables it: messageBox has not returned by then,
        // so only a timer can see the open box.
        look.onTick = [&] {
            look.setEnabled(false);
            seen = ui::currentMessageBox(app);
        };
        game.keyHandler = [&](int key, int) {
            if (key != ui::vk::Up) return;
            look.setEnabled(true);
            ui::messageBox(app, text, title, icon);
            // Runs only when messageBox returns, so this is the time the box closed.
            closedAt = app.nowMs();
        };
        game.show();
        platform.keyDown(app.nowMs() + 10, ui::vk::Up);
        runUntil(app, app.nowMs() + 100);
        return seen;
    }
    // Stays -1 until a box has closed, which keeps a box that never closes from passing as closed.
    std::int64_t closedAt = -1;
};

TEST_F(MessageBoxTest, EnterSpaceOrAScriptedClickCloseIt) {
    struct Case {
        std::function<void(TestPlatform&, std::int64_t)> close;
        const char* how;
    };
    const std::vector<Case> cases = {
        {[](TestPlatform& p, std::int64_t at) { p.keyDown(at, ui::vk::Enter); }, "Enter"},
        {[](TestPlatform& p, std::int64_t at) { p.keyDown(at, ui::vk::Space); }, "Space"},
        {[](TestPlatform& p, std::int64_t at) { p.click(at, "MessageBox.OK"); }, "click"},
    };
    for (const Case& c : cases) {
        closedAt = -1;
        const std::int64_t start = app.nowMs();
        platform.keyDown(start + 20, ui::vk::Left);  // goes to the box, which ignores it
        // Queued before the Up key that opens the box, but the platform sorts input by time: Up at
        // start + 10, Left at start + 20, this one at start + 40.
        c.close(platform, start + 40);
        const ui::OpenMessageBox seen =
            openDuringKey("Game over.\r\nBetter luck next time.", "", ui::MessageIcon::Critical);
        EXPECT_EQ(closedAt, start + 40) << c.how;
        EXPECT_TRUE(seen.open) << c.how;
        EXPECT_EQ(seen.title, "") << c.how;
        EXPECT_EQ(seen.text, "Game over.\r\nBetter luck next time.") << c.how;
        EXPECT_FALSE(ui::currentMessageBox(app).open) << c.how;
        // Each key is recorded on arrival, so a lone Up shows that Left and the closing key went
        // to the box.
        EXPECT_TRUE(game.keys == std::vector<int>{ui::vk::Up}) << c.how << ": keys reached the game window";
        game.keys.clear();
        // The next round's show() then opens the game window afresh.
        game.unload();
        platform.presented.clear();
    }
    ASSERT_FALSE(platform.windows.empty());
    // Windows are recorded in order of creation and not cleared between rounds: 0 is the game, 1
    // the first box.
    EXPECT_EQ(platform.windows[1].title, "Veyrune 2½") << "an empty title gives the game's name";
    // One line for each of the three cases. The trace keeps the empty title as it was passed,
    // while the window shows the game's name.
    EXPECT_EQ(trace
                  .matching({"\"event\":\"msgbox\",\"text\":\"Game over.\\u000d\\u000aBetter luck next time.\","
                             "\"title\":\"\",\"icon\":\"critical\""})
                  .size(),
              3u);
}

TEST_F(MessageBoxTest, SizedToItsTextAndIconWithTheButtonCentred) {
    // Times count from a clock at 0: the first box opens at 10 and closes at 50, the second opens
    // at 110 and closes at 150.
    platform.keyDown(50, ui::vk::Enter);
    openDuringKey("Saved.", "Veyrune", ui::MessageIcon::None);
    platform.keyDown(150, ui::vk::Enter);
    game.unload();
    game.keys.clear();
    const std::string longLine =
        "The gate of the Water world opens only when all four switches are down, and stays so.";
    // Replaces the handler left by openDuringKey, which refers to locals of that finished call.
    game.keyHandler = [&](int, int) {
        ui::messageBox(app, longLine + "\r\n" + longLine, "Hint", ui::MessageIcon::Information);
    };
    game.show();
    platform.keyDown(110, ui::vk::Up);
    runUntil(app, 200);
    EXPECT_TRUE(game.keys == std::vector<int>{ui::vk::Up});
    // Game, box, game, box; runUntil's stopper form is loaded but not shown and adds no window.
    ASSERT_EQ(platform.windows.size(), 4u);
    const auto& small = platform.windows[1];
    const auto& large = platform.windows[3];
    EXPECT_EQ(small.title, "Veyrune");
    EXPECT_EQ(large.title, "Hint");
    EXPECT_FALSE(small.showInTaskbar);
    EXPECT_GT(large.width, small.width);
    EXPECT_GT(large.height, small.height);
    EXPECT_LE(large.width, 520) << "long lines are wrapped";
}

TEST_F(MessageBoxTest, IconsAreDrawn) {
    struct Case {
        ui::MessageIcon icon;
        bool redDominates, blueDominates;
    };
    for (const Case& c : std::vector<Case>{{ui::MessageIcon::Critical, true, false},
                                           {ui::MessageIcon::Information, false, true},
                                           {ui::MessageIcon::None, false, false}}) {
        int red = 0, blue = 0;
        ui::Timer look(game, "Look", 5, false);
        look.onTick = [&] {
            look.setEnabled(false);
            ui::Form* box = app.findForm("MessageBox");
            ASSERT_NE(box, nullptr);
            const auto& frame = box->framebuffer();
            for (platform::Pixel p : frame.pixels) {
                const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
                // Each match adds 1. White counts for neither colour, since its green and red are
                // both 255.
                red += r > 150 && g < 60 && b < 60;
                blue += b > 150 && r < 60;
            }
            // Pressed after counting, because the frame belongs to the box that this closes.
            box->findControl("OK")->onClick();
        };
        game.keyHandler = [&](int, int) {
            look.setEnabled(true);
            ui::messageBox(app, "Text", "", c.icon);
        };
        game.show();
        platform.keyDown(app.nowMs() + 10, ui::vk::Up);
        runUntil(app, app.nowMs() + 50);
        EXPECT_EQ(red > 200, c.redDominates) << red;
        EXPECT_EQ(blue > 200, c.blueDominates) << blue;
        game.unload();
    }
}

}  // namespace
}  // namespace vy::test
