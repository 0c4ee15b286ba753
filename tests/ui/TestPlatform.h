#pragma once
// The headless platform with input that arrives at given virtual times, for driving the toolkit's
// loops from a test. It records what each wait asked for. Input is held back while a timed wait runs,
// as the headless runner does.
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"

namespace vy::test {

using platform::Event;
using platform::EventKind;

struct WaitRecord {
    std::int64_t at;  // the clock when the wait began
    std::int64_t deadline;
    bool timedWait;
};

class TestPlatform : public platform::HeadlessPlatform {
public:
    // Behaves as a display: forms are painted and presented after every event.
    bool showsWindows() const override { return true; }

    // Queues input for the moment the clock reaches at; input for the same moment keeps its order.
    void keyDown(std::int64_t at, int key, bool shift = false) {
        Event e;
        e.kind = EventKind::KeyDown;
        e.virtualKey = key;
        e.shift = shift;
        queue(at, e);
    }
    void click(std::int64_t at, const std::string& target) {
        Event e;
        e.kind = EventKind::ClickControl;
        e.target = target;
        queue(at, e);
    }
    void mouseDown(std::int64_t at, platform::WindowId window, int x, int y) {
        Event e;
        e.kind = EventKind::MouseDown;
        e.window = window;
        e.x = x;
        e.y = y;
        queue(at, e);
    }
    void queue(std::int64_t at, Event event) {
        auto after = std::upper_bound(input_.begin(), input_.end(), at,
                                      [](std::int64_t t, const Timed& queued) { return t < queued.at; });
        input_.insert(after, {at, std::move(event)});
    }
    bool inputLeft() const { return !input_.empty(); }

    std::optional<Event> waitEvent(std::int64_t deadlineMs, platform::WaitContext context) override {
        waits.push_back({nowMs(), deadlineMs, context.timedWait});
        if (!input_.empty() && !context.timedWait && input_.front().at <= deadlineMs) {
            advanceTo(input_.front().at);
            return take();
        }
        return HeadlessPlatform::waitEvent(deadlineMs, context);
    }
    std::optional<Event> pollEvent(platform::WaitContext context) override {
        if (!input_.empty() && !context.timedWait && input_.front().at <= nowMs()) return take();
        return std::nullopt;
    }
    platform::WindowId createWindow(const platform::WindowSpec& design) override {
        windows.push_back(design);
        return HeadlessPlatform::createWindow(design);
    }
    void raiseWindow(platform::WindowId window) override { raised.push_back(window); }
    void presentChanges(platform::WindowId window, const platform::PixelImage& frame,
                        const platform::DirtyRegion& dirty) override {
        presented.push_back({window, dirty.bounds(), dirty.rects()});
        HeadlessPlatform::presentChanges(window, frame, dirty);
    }

    struct Presented {
        platform::WindowId window;
        platform::Rect dirty;  // around every part
        std::vector<platform::Rect> parts;
    };
    std::vector<WaitRecord> waits;
    std::vector<platform::WindowSpec> windows;
    std::vector<platform::WindowId> raised;
    std::vector<Presented> presented;

private:
    struct Timed {
        std::int64_t at;
        Event event;
    };
    Event take() {
        Event e = std::move(input_.front().event);
        input_.pop_front();
        return e;
    }
    std::deque<Timed> input_;
};

}  // namespace vy::test
