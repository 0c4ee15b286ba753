#pragma once
// The headless platform: no window, no sound, and a virtual clock that never moves by itself. It
// jumps to the deadline the application loop waits for; input comes only from a scripted source
// layered on top (app/ScriptedInput). Framebuffers stay with the forms, for screenshots.
#include <cstdint>

#include "platform/Platform.h"

namespace vy::platform {

class SilentSound : public SoundOutput {
public:
    int openChannel() override { return nextChannel_++; }
    void closeChannel(int) override {}
    void play(int, const std::string&, SoundKind, bool, double) override {}
    void stop(int) override {}
    bool audible() const override { return false; }

private:
    int nextChannel_ = 1;
};

class HeadlessPlatform : public Platform {
public:
    std::int64_t nowMs() override { return now_; }
    // Moves the clock to the deadline (never backwards) and reports no event. Waiting for ever with
    // nothing due would never end: it reports the end of input instead.
    std::optional<Event> waitEvent(std::int64_t deadlineMs, WaitContext) override;
    std::optional<Event> pollEvent(WaitContext) override { return std::nullopt; }

    WindowId createWindow(const WindowSpec&) override { return nextWindow_++; }
    void destroyWindow(WindowId) override {}
    void setWindowVisible(WindowId, bool) override {}
    void setWindowTitle(WindowId, const std::string&) override {}
    void raiseWindow(WindowId) override {}
    void presentChanges(WindowId, const PixelImage&, const DirtyRegion&) override { ++presents_; }

    void beep() override { ++beeps_; }
    SoundOutput& sound() override { return sound_; }
    bool showsWindows() const override { return false; }

    // For tests and the runner.
    void advanceTo(std::int64_t ms) {
        if (ms > now_) now_ = ms;
    }
    int beeps() const { return beeps_; }
    long presents() const { return presents_; }

private:
    std::int64_t now_ = 0;
    WindowId nextWindow_ = 1;
    int beeps_ = 0;
    long presents_ = 0;
    SilentSound sound_;
};

}  // namespace vy::platform
