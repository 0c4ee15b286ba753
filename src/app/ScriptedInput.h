#pragma once
// Feeds an input script to the game as if a quick player typed it: a platform layered over the real
// one (headless or desktop) that hands out the script's commands as input events.
//   - Every command but "now" and "wait" comes 50 ms after the one before it at the earliest, and only
//     while no timed wait (a jingle, a cut-scene wait) is the innermost loop.
//   - "now" comes as soon as it is reached, even inside a timed wait; "wait MS" lets MS pass.
//   - If time passes 10 minutes without reaching the next command, the run has stalled.
// When the script is used up, a headless run is told so (ScriptEnded); a desktop replay plays on.
#include <cstdint>
#include <deque>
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

    // Every command has been delivered and the last wait has passed.
    bool finished() { return cursor_ >= commands_.size() && pending_.empty() && nowMs() >= notBefore_; }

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
    void present(platform::WindowId window, const platform::PixelImage& frame, platform::Rect dirty) override {
        inner_.present(window, frame, dirty);
    }
    void beep() override { inner_.beep(); }
    platform::SoundOutput& sound() override { return inner_.sound(); }
    bool showsWindows() const override { return inner_.showsWindows(); }

private:
    std::optional<platform::Event> takeReady(platform::WaitContext context);
    void passWaits();
    std::int64_t earliestOfNext(platform::WaitContext context);
    void expand(const InputCommand& command);

    platform::Platform& inner_;
    std::vector<InputCommand> commands_;
    AtScriptEnd atEnd_;
    std::size_t cursor_ = 0;
    int pressesLeft_ = -1;  // of the key command at the cursor; -1 before it starts
    std::deque<platform::Event> pending_;
    std::int64_t lastDelivery_ = -PaceMs;
    std::int64_t notBefore_ = 0;
    std::int64_t progressAt_ = 0;
};

}  // namespace vy::app
