/*
 * Keeps a timer's due time on a grid of whole intervals counted from startedAt_, and runs its
 * handler. Enabling the timer, changing its interval or loading its form starts a new grid;
 * dropTick and catchUp only move the due time along it.
 */
#include "ui/Timer.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace vy::ui {

Timer::Timer(Form& form, std::string name, int intervalMs, bool enabled)
    : form_(form), name_(std::move(name)), intervalMs_(intervalMs), createdEnabled_(enabled) {
    form_.registerTimer(this);
    form_.app().registerTimer(this);
    if (enabled) setEnabled(true);
}

Timer::~Timer() {
    form_.app().unregisterTimer(this);
    form_.unregisterTimer(this);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) {
        startedAt_ = form_.app().nowMs();
        dueAt_ = startedAt_ + intervalMs_;
        sleptIdle_ = false;
    }
    form_.app().timerChanged();
}

void Timer::setInterval(int intervalMs) {
    intervalMs_ = intervalMs;
    if (enabled_) {
        startedAt_ = form_.app().nowMs();
        dueAt_ = startedAt_ + intervalMs_;
    }
    form_.app().timerChanged();
}

bool Timer::armed() const { return enabled_ && intervalMs_ > 0 && !running_ && form_.loaded(); }

bool Timer::idle() {
    if (!isIdle || !isIdle()) return false;
    sleptIdle_ = true;
    return true;
}

void Timer::catchUp(std::int64_t now) {
    if (!sleptIdle_) return;
    sleptIdle_ = false;
    if (dueAt_ >= now) return;
    // Rounds up, so a tick exactly at now is kept: with start 0 and interval 100, now 250 gives
    // 300 and now 300 gives 300.
    const std::int64_t periods = (now - startedAt_ + intervalMs_ - 1) / intervalMs_;
    dueAt_ = startedAt_ + periods * intervalMs_;
}

void Timer::dropTick(std::int64_t now) {
    // The next tick is the first multiple of the interval after now: late ticks are not queued.
    if (now >= dueAt_) {
        // Rounds down and adds one, so the result lies after now: with start 0 and interval 100,
        // now 300 gives 400.
        const std::int64_t periods = (now - startedAt_) / intervalMs_ + 1;
        dueAt_ = startedAt_ + periods * intervalMs_;
    }
}

void Timer::fire(std::int64_t now) {
    // Done before the handler runs, so a handler that restarts the timer or changes its interval
    // keeps the due time it set.
    dropTick(now);
    if (!onTick) return;
    // A guard object clears the flag even when onTick throws; left set, it would keep armed()
    // false.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    onTick();
}

void Timer::formLoaded() {
    if (createdEnabled_) enabled_ = true;
    if (enabled_) {
        startedAt_ = form_.app().nowMs();
        dueAt_ = startedAt_ + intervalMs_;
    }
}

void Timer::formUnloaded() { enabled_ = false; }

}  // namespace vy::ui
