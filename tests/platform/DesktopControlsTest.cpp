// The player's controls of the desktop window, driven by SDL events as the display sends them, on
// SDL's offscreen display: the pause while no window has the focus, the music volume and mute keys,
// the screenshot key, bound keys and gamepads.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/Gamepads.h"
#include "platform/sdl/KeyBindings.h"
#include "platform/sdl/SdlPlatform.h"

namespace vy::platform {
namespace {

namespace fs = std::filesystem;

// Width and height from a PNG file's header.
std::pair<int, int> pngSize(const fs::path& file) {
    // The first 24 bytes are enough: the width starts at byte 16 and the height at byte 20. A
    // short file or one without the PNG letters gives {0, 0}, which matches no expected size.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    // PNG stores numbers with the highest byte first, so bytes 0, 0, 0, 80 give 80.
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {word(16), word(20)};
}

// A test sets its options, calls open(), queues SDL events with press(), focus() or push(), and
// then calls drain() to make the platform act on them. Queuing alone changes nothing.
class DesktopControls : public ::testing::Test {
protected:
    // SDL reads the driver names when it starts, so they are set before a test opens its platform.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test programs that run side by side out of each other's folder; a
        // leftover folder under the same id is cleared first.
        folder_ = fs::temp_directory_path() / ("vy-controls-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Overwrites the size, scale, screenshot folder and callback in the options it is given; other
    // fields, such as pauseWhenUnfocused and keyBindings, stay as the test set them. A 40 by 30
    // window at scale 2 is 80 by 60 on the display.
    std::unique_ptr<SdlPlatform> open(SdlPlatformOptions options = {}) {
        options.scale = 2;
        options.yardstickWidth = 40;
        options.yardstickHeight = 30;
        options.screenshotFolder = (folder_ / "shots").string();
        // The callback holds a pointer to the fixture, so the platform must not outlive it. The
        // tests keep theirs in a local variable, which goes first.
        options.settingChanged = [this](const std::string& key, const std::string& value) { changed_[key] = value; };
        auto platform = std::make_unique<SdlPlatform>(options);
        WindowSpec spec;
        spec.width = 40;
        spec.height = 30;
        window_ = platform->createWindow(spec);
        platform->setWindowVisible(window_, true);
        // Gives the window a picture, so that a screenshot has something to write.
        platform->present(window_, PixelImage(40, 30, rgb(200, 40, 40)), {0, 0, 40, 30});
        return platform;
    }

    static void push(const SDL_Event& event) {
        // SDL_PushEvent takes a pointer to a non-const event, hence the copy.
        SDL_Event copy = event;
        SDL_PushEvent(&copy);
    }
    static void focus(bool gained) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        // Relies on the window made by open() being SDL's window 1; the close event further down
        // does too.
        event.window.windowID = 1;
        push(event);
    }
    // Queues the key going down and up again, so a key that reaches the game gives two events; a
    // test that counts presses has to pick out KeyDown.
    static void press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        event.key.keysym.mod = mod;
        push(event);
        event.type = SDL_KEYUP;
        push(event);
    }
    // Lets every event that is waiting run; the events that reached the game.
    static std::vector<Event> drain(SdlPlatform& platform) {
        std::vector<Event> events;
        while (auto event = platform.pollEvent(WaitContext{})) events.push_back(*event);
        return events;
    }

    fs::path folder_;
    WindowId window_ = 0;
    // The last value reported for each setting; earlier ones are overwritten.
    std::map<std::string, std::string> changed_;
};

TEST_F(DesktopControls, TheClockStandsWhileNoWindowHasTheFocusAndGoesOnWhenOneGetsItBack) {
    SdlPlatformOptions options;
    options.pauseWhenUnfocused = true;
    auto platform = open(options);
    focus(true);
    drain(*platform);
    focus(false);
    drain(*platform);
    EXPECT_FALSE(platform->paused()) << "a focus moving to another of the game's windows does not pause";
    // Losing the focus pauses only if it does not come back within a short time. The sleep
    // outlasts that time, and the drain after it lets the platform notice.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    drain(*platform);
    ASSERT_TRUE(platform->paused());
    const std::int64_t stopped = platform->nowMs();
    // A wait while paused ends only with news from the display, however near its deadline.
    focus(true);
    // The focus event is queued but not yet handled, so the clock must still stand through these
    // 120 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_EQ(platform->nowMs(), stopped);
    // The standing clock can never reach stopped + 1; it is the waiting focus event that ends this
    // call.
    platform->waitEvent(stopped + 1, WaitContext{});
    drain(*platform);
    EXPECT_FALSE(platform->paused());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // About 30 ms have run since the clock went on, with 5 ms allowed for rounding. Had the 120 ms
    // of pause counted too, the clock would be at least 150 ms on and fail the upper limit.
    EXPECT_GE(platform->nowMs(), stopped + 25);
    EXPECT_LT(platform->nowMs(), stopped + 120) << "the paused time does not count";
}

TEST_F(DesktopControls, WithThePauseTurnedOffTheClockRunsOnWithoutFocus) {
    auto platform = open();
    focus(true);
    focus(false);
    drain(*platform);
    // The same wait that brings on the pause in the test above.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    drain(*platform);
    EXPECT_FALSE(platform->paused());
}

TEST_F(DesktopControls, PlusAndMinusSetTheMusicVolumeAndCtrlUMutes) {
    auto platform = open();
    press(SDLK_MINUS);
    press(SDLK_MINUS);
    // Two steps down and one up end one step below the start. The keypad's plus works like the
    // main one, and so does the equals key further down.
    press(SDLK_KP_PLUS);
    EXPECT_TRUE(drain(*platform).empty()) << "the volume keys do not reach the game";
    EXPECT_EQ(platform->musicVolume(), 90);
    EXPECT_EQ(changed_["music-volume"], "90");
    press(SDLK_u, KMOD_LCTRL);
    drain(*platform);
    // Muting reads as volume 0 but keeps the old level, which the second Ctrl+U brings back.
    EXPECT_EQ(platform->musicVolume(), 0);
    press(SDLK_u, KMOD_LCTRL);
    drain(*platform);
    EXPECT_EQ(platform->musicVolume(), 90);
    // More presses than it takes to get from 90 to the top, so the volume must stop at 100.
    for (int i = 0; i < 12; ++i) press(SDLK_EQUALS);
    drain(*platform);
    EXPECT_EQ(platform->musicVolume(), 100);
}

// Each of the two keys writes two files, one of 40 by 30 and one of 80 by 60. Four files must be
// there, so shots taken right after each other may not share a name.
TEST_F(DesktopControls, AltSWritesTheWindowAtItsOwnSizeAndAtItsScale) {
    auto platform = open();
    press(SDLK_s, KMOD_LALT);
    press(SDLK_PRINTSCREEN);
    EXPECT_TRUE(drain(*platform).empty());
    std::vector<std::pair<int, int>> sizes;
    for (const auto& entry : fs::directory_iterator(folder_ / "shots")) {
        ASSERT_EQ(entry.path().extension(), ".png");
        ASSERT_EQ(entry.path().filename().string().rfind("Veyrune ", 0), 0u) << entry.path();
        sizes.push_back(pngSize(entry.path()));
    }
    // A directory is listed in no fixed order, so the sizes are sorted before they are compared.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{40, 30}, {40, 30}, {80, 60}, {80, 60}}));
}

TEST_F(DesktopControls, BoundKeysPlayTheGameKeysAndTheUsualKeysStillWork) {
    SdlPlatformOptions options;
    // The game's key comes first, then the key on the keyboard that plays it: W gives Up (38) and
    // Return gives Space (32) instead of its own 13. The arrow key still gives 38.
    options.keyBindings = {{"up", "W"}, {"Space", "Return"}};
    auto platform = open(options);
    press(SDLK_w);
    press(SDLK_RETURN);
    press(SDLK_UP);
    std::vector<int> keys;
    for (const Event& event : drain(*platform)) {
        if (event.kind == EventKind::KeyDown) keys.push_back(event.virtualKey);
    }
    EXPECT_EQ(keys, (std::vector<int>{38, 32, 38}));
}

TEST_F(DesktopControls, ClosingTheOnlyWindowAsksOnceAndASignalEndsTheProgramAtOnce) {
    auto platform = open();
    // Clears what opening the window queued, so that kinds() sees only what the test sends.
    drain(*platform);
    auto kinds = [&] {
        std::vector<EventKind> seen;
        for (const Event& event : drain(*platform)) seen.push_back(event.kind);
        return seen;
    };
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = 1;
    push(close);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);  // as SDL sends it after its last window's close
    // The window's close and SDL's quit are two messages about one act, and the game must be asked
    // once.
    EXPECT_EQ(kinds(), std::vector<EventKind>{EventKind::QuitRequested});

    // raise() returns after the signal's handler has run. If the platform had not set one, SIGTERM
    // would end the test program itself.
    std::raise(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the display is asked at most once a millisecond
    EXPECT_EQ(kinds(), std::vector<EventKind>{EventKind::Terminate});
}

TEST(KeyBindings, UnknownGameKeysAndKeysAreReportedAndLeftOut) {
    std::ostringstream reports;
    auto bound = boundKeysFor({{"jump", "J"}, {"left", "Nowhere"}, {"right", "D"}}, reports);
    // The result maps SDL's key code to the game's key, here D to 39 (Right). The two bad entries
    // before it do not stop it from being bound.
    EXPECT_EQ(bound, (std::map<int, int>{{SDLK_d, 39}}));
    EXPECT_NE(reports.str().find("key-jump"), std::string::npos);
    EXPECT_NE(reports.str().find("key-left = Nowhere"), std::string::npos);
}

// A pad plugged in through SDL's virtual joystick, mapped as a standard gamepad.
class VirtualPad : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Made before the pad is attached: nothing else in this fixture starts SDL, and attaching
        // needs its joystick part running.
        pads_ = std::make_unique<Gamepads>("");
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index_, 0) << SDL_GetError();
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index_), guid, sizeof guid);
        // Button n and axis n of the virtual device are SDL's gamepad button n and axis n.
        std::string mapping = std::string(guid) +
                              ",test pad,a:b0,b:b1,back:b4,start:b6,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
                              "leftx:a0,lefty:a1,";
        // SDL returns 1 for a new mapping and 0 for one it already had, so both are fine; only -1
        // is an error.
        ASSERT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
        // The calls that move the virtual buttons and axes need an open joystick, so the fixture
        // keeps one of its own.
        joystick_ = SDL_JoystickOpen(index_);
        ASSERT_NE(joystick_, nullptr);
        // Hands the events of plugging in to pads_, so that a test's first run() returns only its
        // own keys.
        run(false);
    }
    void TearDown() override {
        // Null when the test has already closed the pad itself.
        if (joystick_) SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(index_);
        run(false);
        pads_.reset();
    }

    std::vector<PadKey> run(bool inDialogue, std::uint64_t nowMs = 1000) {
        // A button or axis set on the virtual pad becomes an event only when SDL updates its
        // joysticks, so the updates come before the polling. The time is passed in, so repeats can
        // be tested without waiting.
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        std::vector<PadKey> keys;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            for (const PadKey& key : pads_->translate(event, inDialogue, nowMs)) keys.push_back(key);
        }
        return keys;
    }

    std::unique_ptr<Gamepads> pads_;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// Button A depends on the moment: Space (32) while walking, Return (13) in a dialogue. The cases
// share one pad, so each lets go of what it pressed before the next begins.
TEST_F(VirtualPad, ButtonsAndTheLeftStickAreTheGameKeys) {
    struct Case {
        int button;  // or -1 for the stick
        int axis;
        Sint16 value;
        bool inDialogue;
        int key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0, false, 38},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0, false, 40},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0, false, 37}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0, false, 39},
        {SDL_CONTROLLER_BUTTON_A, 0, 0, false, 32},         {SDL_CONTROLLER_BUTTON_A, 0, 0, true, 13},
        {SDL_CONTROLLER_BUTTON_B, 0, 0, false, 17},         {SDL_CONTROLLER_BUTTON_START, 0, 0, false, 'I'},
        {SDL_CONTROLLER_BUTTON_BACK, 0, 0, false, 27},      {-1, SDL_CONTROLLER_AXIS_LEFTX, -30000, false, 37},
        {-1, SDL_CONTROLLER_AXIS_LEFTX, 30000, false, 39},  {-1, SDL_CONTROLLER_AXIS_LEFTY, -30000, false, 38},
        {-1, SDL_CONTROLLER_AXIS_LEFTY, 30000, false, 40},
    };
    for (const Case& c : cases) {
        if (c.button >= 0) {
            SDL_JoystickSetVirtualButton(joystick_, c.button, 1);
        } else {
            SDL_JoystickSetVirtualAxis(joystick_, c.axis, c.value);
        }
        auto pressed = run(c.inDialogue);
        ASSERT_EQ(pressed.size(), 1u) << c.button << "/" << c.axis;
        EXPECT_EQ(pressed[0].virtualKey, c.key);
        EXPECT_TRUE(pressed[0].down);
        if (c.button >= 0) {
            SDL_JoystickSetVirtualButton(joystick_, c.button, 0);
        } else {
            // Not quite the centre: a stick at rest a little off zero must count as let go.
            SDL_JoystickSetVirtualAxis(joystick_, c.axis, 2000);
        }
        // The dialogue state is turned round between press and release. A pressed while walking
        // gives 32 and must let go of 32, not 13, or Space would stay held.
        auto released = run(!c.inDialogue);
        ASSERT_EQ(released.size(), 1u);
        EXPECT_EQ(released[0].virtualKey, c.key) << "the key let go is the key pressed";
        EXPECT_FALSE(released[0].down);
    }
}

TEST_F(VirtualPad, AHeldDirectionRepeatsAndUnpluggingLetsGo) {
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    ASSERT_EQ(run(false, 1000).size(), 1u);
    // The press was at 1000, so one millisecond before the delay is over nothing is due; on the
    // exact millisecond one repeat is.
    EXPECT_TRUE(pads_->dueRepeats(1000 + Gamepads::repeatDelayMs - 1).empty());
    auto repeats = pads_->dueRepeats(1000 + Gamepads::repeatDelayMs);
    ASSERT_EQ(repeats.size(), 1u);
    EXPECT_TRUE(repeats[0].repeat);
    EXPECT_EQ(pads_->nextRepeatMs(), 1000 + Gamepads::repeatDelayMs + Gamepads::repeatIntervalMs);
    SDL_JoystickClose(joystick_);
    // Cleared so that TearDown does not close it a second time.
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
    // No button release was sent; unplugging alone must let go of Right (39), or the hero would
    // walk on.
    auto letGo = run(false);
    ASSERT_EQ(letGo.size(), 1u);
    EXPECT_EQ(letGo[0].virtualKey, 39);
    EXPECT_FALSE(letGo[0].down);
    // Empty, because no direction is held any more and no repeat is due.
    EXPECT_FALSE(pads_->nextRepeatMs());
}

}  // namespace
}  // namespace vy::platform
