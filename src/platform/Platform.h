#pragma once
// The one interface between the game and the machine. Everything non-portable sits behind it: the
// clock, windows and their framebuffers, input, the beep and sound output. Two implementations:
// platform/sdl (the desktop) and platform/headless (a virtual clock and scripted input, no I/O).
// Nothing above this layer sees an SDL, FluidSynth or fontconfig type.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DirtyRegion.h"
#include "platform/PixelImage.h"
#include "platform/Rect.h"

namespace vy::platform {

using WindowId = int;
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

enum class WindowBorder { Fixed, None };

struct WindowSpec {
    std::string title;  // UTF-8 caption
    int width = 0;      // client size in pixels
    int height = 0;
    WindowBorder border = WindowBorder::Fixed;
    bool showInTaskbar = true;
};

enum class EventKind {
    KeyDown,  // virtualKey set (Windows virtual-key codes); repeat for auto-repeat
    KeyUp,
    MouseDown,      // window and x, y in form pixels
    ClickControl,   // scripted click: target is "FORM.CONTROL"
    QuitRequested,  // the user closed a window: the game may ask first
    Terminate,      // the program was told to end (a signal such as SIGTERM or Ctrl+C): it ends at once
    Expose,         // a window needs presenting again (desktop only)
    ScriptEnded,    // headless: the input script has no more commands
};

struct Event {
    EventKind kind = EventKind::KeyDown;
    WindowId window = 0;
    int virtualKey = 0;
    bool repeat = false;
    bool shift = false;
    int x = 0;
    int y = 0;
    std::string target;
};

// What the application loop is doing while it asks for input; the headless backend holds scripted
// commands back while a timed wait runs (a jingle playing out).
struct WaitContext {
    bool timedWait = false;
};

enum class SoundKind { Midi, Wave };

// Sound output. The media players (audio/, one per form) decide what plays and when; this only makes
// it heard. Each player has its own channel; the channels are mixed into one stream.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual int openChannel() = 0;
    virtual void closeChannel(int channel) = 0;
    // Starts a file on a channel from startSeconds; loop repeats it without end. Replaces what the
    // channel played.
    virtual void play(int channel, const std::string& path, SoundKind kind, bool loop, double startSeconds) = 0;
    virtual void stop(int channel) = 0;
    // False when nothing can be heard (no device, no SoundFont, headless).
    virtual bool audible() const = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Milliseconds of application time; monotonic. Headless: virtual, moves only in waitEvent.
    virtual std::int64_t nowMs() = 0;

    // Waits for the next input event until the clock reaches deadlineMs. Returns the event, or nothing
    // when the deadline came first (the clock then stands at the deadline, or later on the desktop).
    virtual std::optional<Event> waitEvent(std::int64_t deadlineMs, WaitContext context) = 0;
    // An event that is already pending, without waiting.
    virtual std::optional<Event> pollEvent(WaitContext context) = 0;

    virtual WindowId createWindow(const WindowSpec& design) = 0;
    virtual void destroyWindow(WindowId window) = 0;
    virtual void setWindowVisible(WindowId window, bool visible) = 0;
    virtual void setWindowTitle(WindowId window, const std::string& title) = 0;
    // Raises the window and gives it the input focus (a modal form opening).
    virtual void raiseWindow(WindowId window) = 0;
    // The window belongs to owner (a dialogue to the game window): the desktop keeps it above it.
    virtual void setWindowOwner(WindowId window, WindowId owner) {
        (void)window;
        (void)owner;
    }
    // Shows a window's framebuffer; dirty is what changed since the last present.
    virtual void presentChanges(WindowId window, const PixelImage& frame, const DirtyRegion& dirty) = 0;
    void present(WindowId window, const PixelImage& frame, Rect dirty) {
        presentChanges(window, frame, DirtyRegion(dirty));
    }

    virtual void beep() = 0;
    virtual SoundOutput& sound() = 0;

    // False when nothing is ever shown (headless): forms are then painted only when asked for, for a
    // screenshot, instead of after every event.
    virtual bool showsWindows() const { return true; }
};

}  // namespace vy::platform
