#pragma once
// Feeds an input script to the game as if a quick player typed it: a platform layered over the real
// one (headless or desktop) that hands out the script's commands as input events.
//   - Every command but "now" and "wait" comes 50 ms after the one before it at the earliest, and only
//     while no timed wait (a jingle, a cut-scene wait) is the innermost loop.
//   - "now" comes as soon as it is reached, even inside a timed wait; "wait MS" lets MS pass.
//   - If time passes 10 minutes without reaching the next command, the run has stalled.
// When the script is used up, a headless run is told so (ScriptEnded); a desktop replay plays on.
// A source may make the script as the game goes: it is asked for the next commands when the last
// ones have been delivered and the next is due, never inside a timed wait, so what it decides it
// decides on the game as it stands. While it plays on a desktop, a key that the player presses
// ends it (that key is swallowed, and keys the script holds down are let go).
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "app/InputScript.h"
#include "platform/Platform.h"

namespace vy::app {

// The run waited 10 minutes of game time for the script's next command.
class RunStalled : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AtScriptEnd { EndRun, KeepPlaying };

class ScriptedInput : public platform::Platform {
public:
    static constexpr std::int64_t PaceMs = 50;
    static constexpr std::int64_t StallMs = std::int64_t{10} * 60 * 1000;

    ScriptedInput(platform::Platform& inner, std::vector<InputCommand> commands, AtScriptEnd atEnd);

    // The next commands, or none when the source has no more.
    using Source = std::function<std::vector<InputCommand>()>;
    void setSource(Source source) { source_ = std::move(source); }
    // Called once when the player's own key has ended the script.
    void onPlayerTookOver(std::function<void()> handler) { playerTookOver_ = std::move(handler); }
    // On a real clock a command is handled a little after it was due (the loop wakes late, a frame
    // is drawn); with this, a command that comes at most LatenessMs late counts as given when it was
    // due, so that a schedule of keys keeps its beat against the game's timers instead of drifting.
    void keepTheBeat() { keepBeat_ = true; }
    static constexpr std::int64_t LatenessMs = 20;

    // Every command has been delivered and the last wait has passed.
    bool finished() { return !source_ && cursor_ >= commands_.size() && pending_.empty() && nowMs() >= notBefore_; }

    std::int64_t nowMs() override { return inner_.nowMs(); }
    std::optional<platform::Event> waitEvent(std::int64_t deadlineMs, platform::WaitContext context) override;
    std::optional<platform::Event> pollEvent(platform::WaitContext context) override;

    platform::WindowId createWindow(const platform::WindowSpec& design) override { return inner_.createWindow(design); }
    void destroyWindow(platform::WindowId window) override { inner_.destroyWindow(window); }
    void setWindowVisible(platform::WindowId window, bool visible) override {
        inner_.setWindowVisible(window, visible);
    }
    void setWindowTitle(platform::WindowId window, const std::string& title) override {
        inner_.setWindowTitle(window, title);
    }
    void raiseWindow(platform::WindowId window) override { inner_.raiseWindow(window); }
    void presentChanges(platform::WindowId window, const platform::PixelImage& frame,
                        const platform::DirtyRegion& dirty) override {
        inner_.presentChanges(window, frame, dirty);
    }
    void beep() override { inner_.beep(); }
    platform::SoundOutput& sound() override { return inner_.sound(); }
    bool showsWindows() const override { return inner_.showsWindows(); }

private:
    std::optional<platform::Event> takeReady(platform::WaitContext context);
    void passWaits();
    std::int64_t earliestOfNext(platform::WaitContext context);
    void expand(const InputCommand& command);
    bool askSource(std::int64_t deadlineMs, platform::WaitContext context, std::optional<platform::Event>& event);
    std::optional<platform::Event> fromPlayer(std::optional<platform::Event> event);

    platform::Platform& inner_;
    std::vector<InputCommand> commands_;
    AtScriptEnd atEnd_;
    std::size_t cursor_ = 0;
    int pressesLeft_ = -1;  // of the key command at the cursor; -1 before it starts
    std::deque<platform::Event> pending_;
    std::int64_t lastDelivery_ = -PaceMs;
    std::int64_t notBefore_ = 0;
    std::int64_t progressAt_ = 0;
    Source source_;
    std::function<void()> playerTookOver_;
    std::set<int> held_;  // keys pressed by "down" and not yet let go
    bool keepBeat_ = false;
};

}  // namespace vy::app
