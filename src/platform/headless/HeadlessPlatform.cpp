/*
 * Waiting here takes no real time: a finite deadline moves the virtual clock, an endless one ends
 * the script.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace vy::platform {

std::optional<Event> HeadlessPlatform::waitEvent(std::int64_t deadlineMs, WaitContext) {
    if (deadlineMs == Never) {
        Event ended;
        ended.kind = EventKind::ScriptEnded;
        return ended;
    }
    advanceTo(deadlineMs);
    return std::nullopt;
}

}  // namespace vy::platform
