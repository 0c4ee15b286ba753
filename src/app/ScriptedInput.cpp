/*
 * Sits between the game and the inner platform and turns script commands into input events that
 * become due on the inner clock. Both event calls try takeReady first, which drains pending_ and
 * then expands the command at cursor_; only when it has nothing is the inner platform asked, and
 * what it returns passes through fromPlayer. waitEvent also asks the source for more commands,
 * reports the end of the script and detects a stall; pollEvent does none of these. lastDelivery_,
 * notBefore_ and progressAt_ hold times of that same clock.
 */
#include "app/ScriptedInput.h"

#include <algorithm>

namespace vy::app {

using platform::Event;
using platform::EventKind;

ScriptedInput::ScriptedInput(platform::Platform& inner, std::vector<InputCommand> commands, AtScriptEnd atEnd)
    : inner_(inner), commands_(std::move(commands)), atEnd_(atEnd) {
    // The stall limit counts from here. Left at 0, an inner clock already past 600000 ms could
    // count as stalled at the first wait.
    progressAt_ = inner_.nowMs();
}

// Takes the waits at the cursor without producing events. Waits in a row add up: at time 1000,
// waits of 200 and 300 set notBefore_ to 1500.
void ScriptedInput::passWaits() {
    while (cursor_ < commands_.size() && commands_[cursor_].kind == CommandKind::Wait) {
        notBefore_ = std::max(notBefore_, nowMs()) + commands_[cursor_].count;
        progressAt_ = nowMs();
        ++cursor_;
    }
}

// Tells when the command at the cursor is due, or Never when time alone will not make it due. With
// the last delivery at 1000 a key is due at 1050, or at 1500 if a wait runs until then. Past the
// last command it returns the end of a wait still running, so the caller sleeps until then.
std::int64_t ScriptedInput::earliestOfNext(platform::WaitContext context) {
    passWaits();
    if (cursor_ >= commands_.size()) return notBefore_ > nowMs() ? notBefore_ : platform::Never;
    const InputCommand& next = commands_[cursor_];
    if (next.kind == CommandKind::Now) return notBefore_;
    if (context.timedWait) return platform::Never;
    return std::max(lastDelivery_ + PaceMs, notBefore_);
}

// Only queues events; the cursor and the pacing stay with takeReady. A key's down and up are
// queued together, so no 50 ms gap falls between them.
void ScriptedInput::expand(const InputCommand& command) {
    auto keyEvent = [](EventKind kind, int key) {
        Event event;
        event.kind = kind;
        event.virtualKey = key;
        return event;
    };
    switch (command.kind) {
        case CommandKind::Key:
        case CommandKind::Now:
            pending_.push_back(keyEvent(EventKind::KeyDown, command.virtualKey));
            pending_.push_back(keyEvent(EventKind::KeyUp, command.virtualKey));
            break;
        case CommandKind::Down:
            pending_.push_back(keyEvent(EventKind::KeyDown, command.virtualKey));
            // Remembered so that fromPlayer can release it. As this is a set, a key pressed down
            // twice is released once.
            held_.insert(command.virtualKey);
            break;
        case CommandKind::Up:
            pending_.push_back(keyEvent(EventKind::KeyUp, command.virtualKey));
            held_.erase(command.virtualKey);
            break;
        case CommandKind::Click: {
            Event click;
            click.kind = EventKind::ClickControl;
            click.target = command.target;
            pending_.push_back(click);
            break;
        }
        case CommandKind::Close: {
            Event close;
            close.kind = EventKind::QuitRequested;
            pending_.push_back(close);
            break;
        }
        // passWaits has already stepped over waits before a command gets here.
        case CommandKind::Wait:
            break;
    }
}

std::optional<Event> ScriptedInput::takeReady(platform::WaitContext context) {
    if (pending_.empty()) {
        std::int64_t earliest = earliestOfNext(context);
        // The cursor check guards the index below: a last wait can run out between the two clock
        // readings, leaving a due time but no command.
        if (earliest == platform::Never || nowMs() < earliest || cursor_ >= commands_.size()) return std::nullopt;
        const InputCommand& command = commands_[cursor_];
        expand(command);
        progressAt_ = nowMs();
        if (command.kind != CommandKind::Now) {
            // With the beat kept, a command due at 1000 and taken at 1012 counts as given at 1000,
            // so the next is due at 1050, not 1062. Taken at 1025 it is over the 20 ms limit and
            // the pace restarts from there.
            const bool onTheBeat = keepBeat_ && nowMs() - earliest <= LatenessMs;
            lastDelivery_ = onTheBeat ? earliest : nowMs();
        }
        if (command.kind == CommandKind::Key) {
            // A key with count 3 stays at the cursor for three deliveries, each paced like a
            // command of its own; the third resets the counter and moves on.
            if (pressesLeft_ < 0) pressesLeft_ = command.count;
            if (--pressesLeft_ == 0) {
                pressesLeft_ = -1;
                ++cursor_;
            }
        } else {
            ++cursor_;
        }
    }
    Event event = pending_.front();
    pending_.pop_front();
    return event;
}

// A key of the player's own, while the script still plays on a desktop, ends the script there.
std::optional<Event> ScriptedInput::fromPlayer(std::optional<Event> event) {
    // Events other than a key press pass through and leave the script running.
    if (!event || event->kind != EventKind::KeyDown || atEnd_ != AtScriptEnd::KeepPlaying) return event;
    if (!source_ && cursor_ >= commands_.size()) return event;
    source_ = nullptr;
    cursor_ = commands_.size();
    pressesLeft_ = -1;
    // Drops a wait still running; otherwise finished() would stay false until it had passed.
    notBefore_ = 0;
    pending_.clear();
    // The releases are queued, not returned, so the game gets them from the next takeReady calls.
    for (int key : held_) {
        Event up;
        up.kind = EventKind::KeyUp;
        up.virtualKey = key;
        pending_.push_back(up);
    }
    held_.clear();
    if (playerTookOver_) playerTookOver_();
    return std::nullopt;
}

// With nothing left to deliver, the source is asked once the next command would be due. Returns
// true when the caller should look again (new commands, or an event that came while waiting).
bool ScriptedInput::askSource(std::int64_t deadlineMs, platform::WaitContext context, std::optional<Event>& event) {
    if (!source_ || cursor_ < commands_.size() || !pending_.empty() || context.timedWait) return false;
    const std::int64_t due = std::max(lastDelivery_ + PaceMs, notBefore_);
    if (nowMs() < due) {
        event = fromPlayer(inner_.waitEvent(std::min(deadlineMs, due), context));
        return true;
    }
    std::vector<InputCommand> more = source_();
    // An empty answer is final: the source is dropped and finished() can become true.
    if (more.empty()) source_ = nullptr;
    // A wait that the source puts first starts where a script's would: when the command before it
    // was delivered.
    std::size_t first = 0;
    for (; first < more.size() && more[first].kind == CommandKind::Wait; ++first) {
        // With the last delivery at 1000 and the source asked at 1050, a first wait of 200 ends at
        // 1200, not 1250.
        notBefore_ = std::max(notBefore_, lastDelivery_) + more[first].count;
    }
    for (std::size_t k = first; k < more.size(); ++k) commands_.push_back(std::move(more[k]));
    progressAt_ = nowMs();
    return true;
}

std::optional<Event> ScriptedInput::pollEvent(platform::WaitContext context) {
    if (auto event = takeReady(context)) return event;
    return fromPlayer(inner_.pollEvent(context));
}

std::optional<Event> ScriptedInput::waitEvent(std::int64_t deadlineMs, platform::WaitContext context) {
    for (;;) {
        if (auto event = takeReady(context)) return event;
        std::optional<Event> came;
        if (askSource(deadlineMs, context, came)) {
            if (came) return came;
            if (nowMs() >= deadlineMs) return std::nullopt;
            continue;
        }
        // Checked after takeReady and askSource, so queued key releases and a source's new
        // commands come before the end is reported.
        if (finished()) {
            if (atEnd_ == AtScriptEnd::EndRun) {
                Event ended;
                ended.kind = EventKind::ScriptEnded;
                return ended;
            }
            return fromPlayer(inner_.waitEvent(deadlineMs, context));
        }
        std::int64_t until = std::min(deadlineMs, earliestOfNext(context));
        // A long wait in the script is no stall: the ten minutes start at its end if that is later
        // than the last progress.
        std::int64_t stallAt = std::max(progressAt_, notBefore_) + StallMs;
        if (until > stallAt) {
            if (until != platform::Never || stallAt > nowMs()) {
                // Let the clock reach the limit first, so the trace and dump show where it stood.
                if (auto event = fromPlayer(inner_.waitEvent(stallAt, context))) return event;
            }
            if (nowMs() >= stallAt || until == platform::Never) {
                // The cursor can be past the last command here when a source is still set but a
                // timed wait keeps it from being asked.
                std::string where = cursor_ < commands_.size()
                                        ? "line " + std::to_string(commands_[cursor_].line) + " (\"" +
                                              commands_[cursor_].text + "\") was not reached"
                                        : "the end of the script was not reached";
                throw RunStalled(where + ": the game waited " + std::to_string(StallMs / 60000) + " minutes" +
                                 (context.timedWait ? " inside a timed wait" : ""));
            }
            continue;
        }
        // An empty return before the deadline goes round again, as the next command may now be due
        // or a player's key may have queued releases.
        if (auto event = fromPlayer(inner_.waitEvent(until, context))) return event;
        if (nowMs() >= deadlineMs) return std::nullopt;
    }
}

}  // namespace vy::app
