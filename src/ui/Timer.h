#pragma once
// An interval timer of a form. Due at the moment it was enabled plus whole multiples of its interval;
// a tick that comes late does not queue the missed ones. A timer whose handler is still running (it
// let events run) is not ticked again until that handler returns. Timers tick only while their form
// is loaded: loading the form starts the period of an enabled timer (one created enabled is enabled
// again by every load), unloading disables it. An interval of 0 or less never ticks.
#include <cstdint>
#include <functional>
#include <string>

namespace vy::ui {

class Form;

class Timer {
public:
    Timer(Form& form, std::string name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    bool enabled() const { return enabled_; }
    // Enabling a disabled timer restarts its period from now; enabling an enabled one changes nothing.
    void setEnabled(bool enabled);
    int interval() const { return intervalMs_; }
    void setInterval(int intervalMs);  // restarts the period when enabled

    std::function<void()> onTick;
    // Whether a tick would change nothing now (optional). The loop does not wake for an idle timer;
    // the ticks it sleeps through keep their places in the period, so once the timer has work again
    // it ticks exactly when it would have.
    std::function<bool()> isIdle;

    // For the application loop.
    Form& form() const { return form_; }
    std::int64_t dueAt() const { return dueAt_; }
    bool running() const { return running_; }
    // Whether it may tick: enabled, a positive interval, its form loaded, its handler not running.
    bool armed() const;
    // Whether it has nothing to do now; the ticks it misses meanwhile are dropped.
    bool idle();
    // Puts the next tick on the first multiple of the interval at or after now, past the ticks that
    // were slept through while idle.
    void catchUp(std::int64_t now);
    void fire(std::int64_t now);
    // The tick due now is dropped, as a tick that changes nothing.
    void dropTick(std::int64_t now);
    // For the form.
    void formLoaded();
    void formUnloaded();

private:
    Form& form_;
    std::string name_;
    int intervalMs_;
    bool enabled_ = false;
    bool createdEnabled_ = false;
    bool running_ = false;
    bool sleptIdle_ = false;
    std::int64_t startedAt_ = 0;
    std::int64_t dueAt_ = 0;
};

}  // namespace vy::ui
