#pragma once
// An interval timer of a form. Due at the moment it was enabled plus whole multiples of its interval;
// a tick that comes late does not queue the missed ones. A timer whose handler is still running (it
// let events run) is not ticked again until that handler returns.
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

    // For the application loop.
    Form& form() const { return form_; }
    std::int64_t dueAt() const { return dueAt_; }
    bool running() const { return running_; }
    void fire(std::int64_t now);

private:
    Form& form_;
    std::string name_;
    int intervalMs_;
    bool enabled_ = false;
    bool running_ = false;
    std::int64_t startedAt_ = 0;
    std::int64_t dueAt_ = 0;
};

}  // namespace vy::ui
