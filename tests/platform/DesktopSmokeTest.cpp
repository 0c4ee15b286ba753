// The desktop platform on a real X display: a window opens centred with the framebuffer scaled up,
// real key presses (through XTEST, as a keyboard makes them) arrive as virtual-key codes, and clicks
// come back in form pixels. Runs under xvfb-run through `ctest -R desktop_smoke`; elsewhere it skips,
// so that it never types into somebody's desktop.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Codecs.h"
#include "platform/TestFiles.h"
#include "platform/sdl/SdlPlatform.h"

namespace vy::platform {
namespace {

constexpr Pixel red = rgb(220, 30, 30);
constexpr Pixel green = rgb(30, 200, 60);
constexpr Pixel blue = rgb(40, 60, 230);
constexpr Pixel yellow = rgb(240, 220, 20);

// A frame in four quadrants: red, green / blue, yellow.
PixelImage quarters(int width, int height) {
    PixelImage frame(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool right = x >= width / 2;
            bool bottom = y >= height / 2;
            frame.at(x, y) = bottom ? (right ? yellow : blue) : (right ? green : red);
        }
    }
    return frame;
}

int run(const std::string& command) { return std::system(command.c_str()); }

std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

class DesktopSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("VY_DESKTOP_SMOKE") == nullptr) {
            GTEST_SKIP() << "runs under xvfb-run: ctest -R desktop_smoke";
        }
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
        if (run("command -v xdotool >/dev/null && command -v import >/dev/null") != 0) {
            GTEST_SKIP() << "xdotool or ImageMagick's import is missing";
        }
    }

    std::unique_ptr<SdlPlatform> open(SdlPlatformOptions options) {
        try {
            return std::make_unique<SdlPlatform>(options);
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << error.what();
            return nullptr;
        }
    }

    // Handles events for a while (windows mapping, exposes) and keeps the input ones.
    std::vector<Event> settle(SdlPlatform& platform, int milliseconds) {
        std::vector<Event> events;
        std::int64_t until = platform.nowMs() + milliseconds;
        while (auto event = platform.waitEvent(until, {})) events.push_back(*event);
        return events;
    }

    PixelImage screenshot() {
        std::string path = folder_.file("screen.bmp");
        EXPECT_EQ(run("import -silent -window root BMP3:" + path), 0);
        std::string error;
        auto image = decodeImageFile(path, error);
        EXPECT_TRUE(image) << error;
        return image ? *image : PixelImage();
    }

    // The top-left corner of the first run of this colour, scanning rows.
    static bool find(const PixelImage& image, Pixel colour, int& x, int& y) {
        for (y = 0; y < image.height; ++y) {
            for (x = 0; x < image.width; ++x) {
                if (image.at(x, y) == colour) return true;
            }
        }
        return false;
    }

    test::ScratchFolder folder_{"vy-desktop-smoke"};
};

TEST_F(DesktopSmoke, WindowKeysAndClicks) {
    auto platform = open({.scale = 2});
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->videoDriver(), "x11");
    WindowId window = platform->createWindow({"Veyrune 2½", 120, 80, WindowBorder::None, true});
    platform->setWindowVisible(window, true);
    platform->present(window, quarters(120, 80), {0, 0, 120, 80});
    platform->raiseWindow(window);
    settle(*platform, 500);

    // The picture: 240 x 160 pixels in the middle of the screen, each form pixel a 2 x 2 block.
    PixelImage screen = screenshot();
    int left = 0;
    int top = 0;
    ASSERT_TRUE(find(screen, red, left, top));
    EXPECT_NEAR(left + 120, screen.width / 2, 1);
    EXPECT_NEAR(top + 80, screen.height / 2, 1);
    EXPECT_EQ(screen.at(left + 119, top + 79), red);
    EXPECT_EQ(screen.at(left + 120, top + 79), green);
    EXPECT_EQ(screen.at(left + 119, top + 80), blue);
    EXPECT_EQ(screen.at(left + 239, top + 159), yellow);
    EXPECT_NE(screen.at(left + 240, top + 159), yellow);

    // Changed parts are shown, and only they: a change outside them waits for a later present.
    PixelImage changed = quarters(120, 80);
    changed.at(10, 10) = yellow;
    changed.at(30, 10) = yellow;
    changed.at(100, 70) = green;
    DirtyRegion parts;
    parts.add({10, 10, 1, 1});
    parts.add({100, 70, 1, 1});
    platform->presentChanges(window, changed, parts);
    settle(*platform, 200);
    screen = screenshot();
    EXPECT_EQ(screen.at(left + 20, top + 21), yellow);
    EXPECT_EQ(screen.at(left + 22, top + 21), red);
    EXPECT_EQ(screen.at(left + 201, top + 141), green);
    EXPECT_EQ(screen.at(left + 61, top + 21), red) << "a change outside the parts presented is not shown";

    // The desktop sees the game's window class and caption.
    EXPECT_NE(output("xdotool search --class veyrune"), "");
    EXPECT_EQ(output("xdotool search --class veyrune getwindowname"), "Veyrune 2½\n");

    ASSERT_EQ(run("xdotool key --delay 20 Left Up Right Down Return KP_Enter space Control_L "
                  "Shift_L a z 0 5 9 Escape Tab F5"),
              0);
    ASSERT_EQ(run("xdotool mousemove " + std::to_string(left + 2 * 70 + 1) + " " + std::to_string(top + 2 * 30 + 1) +
                  " click 1"),
              0);
    std::vector<Event> events = settle(*platform, 800);

    std::vector<int> downs;
    std::vector<int> ups;
    std::vector<Event> clicks;
    for (const Event& event : events) {
        if (event.kind == EventKind::KeyDown) {
            downs.push_back(event.virtualKey);
            EXPECT_FALSE(event.repeat);
        }
        if (event.kind == EventKind::KeyUp) ups.push_back(event.virtualKey);
        if (event.kind == EventKind::MouseDown) clicks.push_back(event);
    }
    std::vector<int> expected = {37, 38, 39, 40, 13, 13, 32, 17, 16, 65, 90, 48, 53, 57, 27, 9, 116};
    EXPECT_EQ(downs, expected);
    EXPECT_EQ(ups, expected);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].window, window);
    EXPECT_EQ(clicks[0].x, 70);
    EXPECT_EQ(clicks[0].y, 30);

    // Held down, a key repeats as further key-downs.
    ASSERT_EQ(run("xdotool keydown Right && sleep 0.8 && xdotool keyup Right"), 0);
    events = settle(*platform, 300);
    int repeats = 0;
    for (const Event& event : events) {
        if (event.kind == EventKind::KeyDown && event.virtualKey == 39 && event.repeat) ++repeats;
    }
    EXPECT_GT(repeats, 0);

    // F11 and Alt+Enter switch fullscreen on and off and never reach the forms; keys still arrive.
    ASSERT_EQ(run("xdotool key F11"), 0);
    events = settle(*platform, 400);
    EXPECT_EQ(platform->screenMode(), ScreenMode::Fullscreen);
    ASSERT_EQ(run("xdotool key Up alt+Return"), 0);
    std::vector<Event> more = settle(*platform, 400);
    events.insert(events.end(), more.begin(), more.end());
    EXPECT_EQ(platform->screenMode(), ScreenMode::Windowed);
    downs.clear();
    for (const Event& event : events) {
        if (event.kind == EventKind::KeyDown || event.kind == EventKind::KeyUp) downs.push_back(event.virtualKey);
    }
    EXPECT_EQ(downs, (std::vector<int>{38, 38, 18, 18}));
}

// With a window manager running, a click on the game window must not bury the dialogue that belongs
// to it: the dialogue is transient for the game window, so the manager keeps it above.
TEST_F(DesktopSmoke, AClickOnTheGameWindowLeavesItsDialogueOnTop) {
    if (run("command -v openbox >/dev/null && command -v xprop >/dev/null") != 0) {
        GTEST_SKIP() << "openbox or xprop is missing";
    }
    ASSERT_EQ(run("openbox --sm-disable >/dev/null 2>&1 &"), 0);
    // The manager is ready once it marks the root window as managed; a busy machine takes its time.
    ASSERT_EQ(run("for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' "
                  "&& exit 0; sleep 0.1; done; exit 1"),
              0);
    struct StopManager {
        ~StopManager() { std::system("pkill -x openbox; sleep 0.3"); }
    } stopManager;

    auto platform = open({.scale = 2});
    ASSERT_TRUE(platform);
    WindowId game = platform->createWindow({"Game window", 200, 150, WindowBorder::Fixed, true});
    WindowId box = platform->createWindow({"Message", 60, 30, WindowBorder::Fixed, false});
    platform->setWindowVisible(game, true);
    platform->present(game, quarters(200, 150), {0, 0, 200, 150});
    platform->setWindowVisible(box, true);
    platform->setWindowOwner(box, game);
    platform->present(box, PixelImage(60, 30, yellow), {0, 0, 60, 30});
    platform->raiseWindow(box);
    settle(*platform, 800);

    const auto windowNamed = [&](const std::string& name) {
        std::string id;
        for (int tries = 0; tries < 30 && id.empty(); ++tries) {
            id = output("xdotool search --onlyvisible --name '^" + name + "$' | head -1");
            if (id.empty()) settle(*platform, 100);
        }
        return id;
    };
    const std::string gameId = windowNamed("Game window");
    const std::string boxId = windowNamed("Message");
    ASSERT_NE(gameId, "");
    ASSERT_NE(boxId, "");
    const std::string transientFor = output("xprop -id " + boxId.substr(0, boxId.size() - 1) + " WM_TRANSIENT_FOR");
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", std::stoul(gameId));
    EXPECT_NE(transientFor.find(hex), std::string::npos) << transientFor;

    // A click on the game window's corner, well away from the dialogue in its middle.
    PixelImage screen = screenshot();
    int left = 0;
    int top = 0;
    ASSERT_TRUE(find(screen, red, left, top));
    ASSERT_EQ(run("xdotool mousemove " + std::to_string(left + 5) + " " + std::to_string(top + 5) + " click 1"), 0);
    settle(*platform, 600);

    // The manager's stacking list, bottom to top: the dialogue still comes after the game window.
    std::string stacking;
    for (int tries = 0; tries < 30; ++tries) {
        stacking = output("xprop -root _NET_CLIENT_LIST_STACKING");
        if (stacking.find(hex) != std::string::npos) break;
        settle(*platform, 100);
    }
    const std::size_t gameAt = stacking.find(hex);
    char boxHex[32];
    std::snprintf(boxHex, sizeof boxHex, "0x%lx", std::stoul(boxId));
    const std::size_t boxAt = stacking.find(boxHex);
    ASSERT_NE(gameAt, std::string::npos) << stacking;
    ASSERT_NE(boxAt, std::string::npos) << stacking;
    EXPECT_GT(boxAt, gameAt) << stacking;
}

TEST_F(DesktopSmoke, ComposedScreenStacksWindowsInCreationOrder) {
    auto platform = open({.scale = 2, .layout = WindowLayout::Composed});
    ASSERT_TRUE(platform);
    WindowId game = platform->createWindow({"Veyrune 2½", 120, 80, WindowBorder::Fixed, true});
    WindowId box = platform->createWindow({"Message", 40, 20, WindowBorder::Fixed, false});
    platform->setWindowVisible(game, true);
    platform->present(game, quarters(120, 80), {0, 0, 120, 80});
    platform->setWindowVisible(box, true);
    platform->present(box, PixelImage(40, 20, yellow), {0, 0, 40, 20});
    platform->raiseWindow(box);
    settle(*platform, 500);

    PixelImage screen = screenshot();
    int left = 0;
    int top = 0;
    ASSERT_TRUE(find(screen, red, left, top));
    // The box sits in the middle of the game window: 80 x 40 pixels from (80, 60) of the 240 x 160.
    EXPECT_EQ(screen.at(left + 79, top + 59), red);
    EXPECT_EQ(screen.at(left + 80, top + 60), yellow);
    EXPECT_EQ(screen.at(left + 159, top + 99), yellow);
    EXPECT_EQ(screen.at(left + 160, top + 100), yellow);  // the game's own yellow quarter
    EXPECT_EQ(screen.at(left + 100, top + 100), blue);

    ASSERT_EQ(run("xdotool mousemove " + std::to_string(left + 81) + " " + std::to_string(top + 61) + " click 1"), 0);
    ASSERT_EQ(run("xdotool mousemove " + std::to_string(left + 11) + " " + std::to_string(top + 151) + " click 1"), 0);
    std::vector<Event> clicks;
    for (const Event& event : settle(*platform, 500)) {
        if (event.kind == EventKind::MouseDown) clicks.push_back(event);
    }
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].window, box);
    EXPECT_EQ(clicks[0].x, 0);
    EXPECT_EQ(clicks[0].y, 0);
    EXPECT_EQ(clicks[1].window, game);
    EXPECT_EQ(clicks[1].x, 5);
    EXPECT_EQ(clicks[1].y, 75);

    // Hiding the box uncovers the game window beneath it.
    platform->setWindowVisible(box, false);
    settle(*platform, 200);
    screen = screenshot();
    EXPECT_EQ(screen.at(left + 80, top + 60), red);
}

}  // namespace
}  // namespace vy::platform
