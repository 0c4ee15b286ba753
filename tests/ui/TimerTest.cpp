// Interval timers: due times, ticks that come late, handlers that let events run, and timers of
// forms that are not loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TestForm.h"
#include "TestPlatform.h"
#include "ui/Timer.h"

namespace vy::test {
namespace {

using Ticks = std::vector<std::pair<std::string, std::int64_t>>;

struct TimerTest : ::testing::Test {
    TestPlatform platform;
    ui::Application app{platform};
    TestForm form{app, "Form1"};
    Ticks ticks;

    void record(ui::Timer& timer) {
        timer.onTick = [this, &timer] { ticks.emplace_back(timer.name(), app.nowMs()); };
    }
    void waitTill(std::int64_t ms) {
        app.waitUntil([&] { return app.nowMs() >= ms; }, [ms] { return ms; });
    }
};

TEST_F(TimerTest, TicksInDueOrderWithTiesInCreationOrder) {
    ui::Timer slow(form, "Slow", 250, true);
    ui::Timer fastA(form, "FastA", 100, true);
    ui::Timer fastB(form, "FastB", 100, true);
    for (ui::Timer* t : {&slow, &fastA, &fastB}) record(*t);
    form.load();
    waitTill(500);
    const Ticks expected = {{"FastA", 100}, {"FastB", 100}, {"FastA", 200}, {"FastB", 200},
                            {"Slow", 250},  {"FastA", 300}, {"FastB", 300}, {"FastA", 400},
                            {"FastB", 400}, {"Slow", 500},  {"FastA", 500}, {"FastB", 500}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(TimerTest, PeriodCountsFromEnableAndRestartsAfterDisable) {
    ui::Timer timer(form, "Timer1", 100, false);
    record(timer);
    form.load();
    waitTill(30);
    timer.setEnabled(true);  // due at 130, 230, ...
    waitTill(250);
    timer.setEnabled(true);  // already on: nothing changes
    waitTill(340);
    timer.setEnabled(false);
    timer.setEnabled(true);  // from 340: due at 440
    waitTill(450);
    timer.setInterval(20);  // from 450: due at 470
    waitTill(480);
    const Ticks expected = {{"Timer1", 130}, {"Timer1", 230}, {"Timer1", 330}, {"Timer1", 440}, {"Timer1", 470}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(TimerTest, LateTickDoesNotQueueMissedTicks) {
    ui::Timer timer(form, "Timer1", 100, true);
    timer.onTick = [&] {
        ticks.emplace_back("Timer1", app.nowMs());
        if (ticks.size() == 1) platform.advanceTo(450);  // a handler that took 350 ms
    };
    form.load();
    waitTill(650);
    // The ticks due at 200, 300 and 400 come as one, late; then the timer keeps its beat.
    const Ticks expected = {{"Timer1", 100}, {"Timer1", 450}, {"Timer1", 500}, {"Timer1", 600}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(TimerTest, IdleTimerSleepsAndKeepsItsBeatForWhenItHasWorkAgain) {
    ui::Timer timer(form, "Timer3", 50, true);
    bool working = false;
    timer.isIdle = [&] { return !working; };
    record(timer);
    // Work comes with a key at 155 (as when a step starts the screen flashing), or from another
    // timer's tick at 330 after the work has stopped again at 260.
    form.keyHandler = [&](int, int) { working = !working; };
    ui::Timer other(form, "Other", 330, true);
    other.onTick = [&] { working = true; };
    form.load();
    form.show();
    platform.keyDown(155, 'A');
    platform.keyDown(260, 'A');
    runUntil(app, 120);
    EXPECT_TRUE(std::none_of(platform.waits.begin(), platform.waits.end(), [](const WaitRecord& w) {
        return w.deadline == 50 || w.deadline == 100;
    })) << "the loop woke for a tick that would change nothing";
    runUntil(app, 401);
    // Not at 155 or 330 when the work came, but on the beat the timer kept all along.
    const Ticks expected = {{"Timer3", 200}, {"Timer3", 250}, {"Timer3", 350}, {"Timer3", 400}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(TimerTest, HandlerThatLetsEventsRunIsNotReentered) {
    ui::Timer outer(form, "Outer", 50, true);
    ui::Timer inner(form, "Inner", 30, true);
    record(inner);
    int depth = 0, deepest = 0;
    bool first = true;
    outer.onTick = [&] {
        ticks.emplace_back("Outer", app.nowMs());
        deepest = std::max(deepest, ++depth);
        if (std::exchange(first, false)) waitTill(200);  // ticks of other timers go on meanwhile
        app.doEvents();
        --depth;
    };
    form.load();
    waitTill(260);
    EXPECT_EQ(deepest, 1);
    // Outer ticks at 50, then once, late, when its handler has returned at 200, then on its own beat.
    const Ticks expected = {{"Inner", 30},  {"Outer", 50},  {"Inner", 60},  {"Inner", 90},
                            {"Inner", 120}, {"Inner", 150}, {"Inner", 180}, {"Outer", 200},
                            {"Inner", 210}, {"Inner", 240}, {"Outer", 250}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(TimerTest, TimersTickOnlyWhileTheirFormIsLoaded) {
    TestForm other(app, "Form2");
    other.load();
    ui::Timer timer(form, "Timer1", 100, true);
    ui::Timer disabledByCode(form, "Timer2", 100, false);
    record(timer);
    record(disabledByCode);
    waitTill(250);
    EXPECT_TRUE(ticks.empty()) << "the form is not loaded yet";

    form.load();  // periods start now: 350, 450
    disabledByCode.setEnabled(true);
    waitTill(360);
    form.unload();
    EXPECT_FALSE(timer.enabled());
    EXPECT_FALSE(disabledByCode.enabled());
    waitTill(700);
    form.load();  // the timer made enabled comes back on; the other stays off
    waitTill(820);
    const Ticks expected = {{"Timer1", 350}, {"Timer2", 350}, {"Timer1", 800}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(TimerTest, ZeroIntervalNeverTicks) {
    ui::Timer timer(form, "Timer1", 0, true);
    record(timer);
    form.load();
    waitTill(1000);
    EXPECT_TRUE(ticks.empty());
}

}  // namespace
}  // namespace vy::test
