#pragma once
// The desktop platform: SDL windows, keys and clicks, a steady clock. Every form's framebuffer is
// shown scaled by a whole factor with nearest-neighbour sampling, on the plain window surface (no
// renderer: without a GPU that would mean a software GL stack that costs memory and busy threads).
//
// Two layouts. Separate: one OS window per form, centred on the screen. Composed: all visible forms
// centred, in creation order (later ones on top), on one dark virtual screen in a single OS window;
// used where windows cannot be placed (Wayland), when asked for, and in fullscreen, so that a message
// box over the fullscreen game stays in sight. Alt+Enter and F11 toggle fullscreen (desktop
// resolution, the picture centred at the largest whole factor that fits, never a video-mode switch).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace vy::platform {

enum class WindowLayout { Separate, Composed };
enum class ScreenMode { Windowed, Fullscreen };

struct SdlPlatformOptions {
    int scale = 0;                                 // 0: the largest at which the yardstick window fits the screen
    WindowLayout layout = WindowLayout::Separate;  // Composed is also chosen by itself on Wayland
    ScreenMode screen = ScreenMode::Windowed;
    std::string soundFont;  // handed to the sound output; empty: the usual SoundFonts
    // The largest window the game shows in ordinary play (its title menu): the scale is chosen so that
    // it fits the screen's usable area. A larger window is shown at a smaller factor of its own.
    int yardstickWidth = 556;
    int yardstickHeight = 398;
    // While no window of the game has the focus the clock stands still and the sound pauses.
    bool pauseWhenUnfocused = false;
    int musicVolume = 100;  // 0 to 100
    int soundVolume = 100;
    bool verbose = false;            // let the sound libraries' own messages through
    std::string screenshotFolder;    // where Alt+S and PrintScreen write; empty: no screenshots
    std::string controllerMappings;  // a gamecontrollerdb.txt added to SDL's own mappings, if it exists
    // The game's keys bound to other keys: game key name (up, down, left, right, space, enter, ctrl,
    // escape, i, 1, 2, 3) -> SDL key name ("W", "Keypad 8"). The usual keys keep working.
    std::map<std::string, std::string> keyBindings;
    // Told when the player changes a setting while playing (key, value), so that it can be kept.
    std::function<void(const std::string&, const std::string&)> settingChanged;
};

class SdlPlatform : public Platform {
public:
    // Opens the video system; throws std::runtime_error when no display can be had.
    explicit SdlPlatform(SdlPlatformOptions options = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    std::int64_t nowMs() override;
    std::optional<Event> waitEvent(std::int64_t deadlineMs, WaitContext context) override;
    std::optional<Event> pollEvent(WaitContext context) override;

    WindowId createWindow(const WindowSpec& design) override;
    void destroyWindow(WindowId window) override;
    void setWindowVisible(WindowId window, bool visible) override;
    void setWindowTitle(WindowId window, const std::string& title) override;
    void raiseWindow(WindowId window) override;
    void setWindowOwner(WindowId window, WindowId owner) override;
    void presentChanges(WindowId window, const PixelImage& frame, const DirtyRegion& dirty) override;

    void beep() override;
    SoundOutput& sound() override;

    // The picture desktops show for the game's windows.
    void setIcon(const PixelImage& icon);
    // The whole factor windows are shown at (in fullscreen the picture may be larger).
    int scale() const;
    WindowLayout layout() const;
    ScreenMode screenMode() const;
    void setScreenMode(ScreenMode mode);
    // The video driver SDL chose ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;

    // What the player's controls do, for tests: a pause as focus leaves, volumes.
    bool paused() const;
    int musicVolume() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vy::platform
