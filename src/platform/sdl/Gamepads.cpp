/*
 * Turns SDL controller events into presses and releases of the game's virtual keys, and times the
 * repeats of held directions by the clock values passed in. The event path opens and closes pads
 * and hands buttons and stick movement on as sources, whose held keys are kept in one table. The
 * repeat methods work from that same table, so a caller can sleep until the next repeat is due and
 * then collect it. All times must therefore come from one millisecond clock.
 */
#include "platform/sdl/Gamepads.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

namespace vy::platform {

namespace {

constexpr int keyLeft = 37, keyUp = 38, keyRight = 39, keyDown = 40;
constexpr int keySpace = 32, keyEnter = 13, keyCtrl = 17, keyEscape = 27, keyI = 'I';

// Relies on the arrow codes being consecutive, 37 to 40.
bool isDirection(int virtualKey) { return virtualKey >= keyLeft && virtualKey <= keyDown; }

}  // namespace

int virtualKeyForPadButton(int button, bool inDialogue) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return keyUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return keyDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return keyLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return keyRight;
        case SDL_CONTROLLER_BUTTON_A:
            return inDialogue ? keyEnter : keySpace;
        case SDL_CONTROLLER_BUTTON_B:
            return keyCtrl;
        case SDL_CONTROLLER_BUTTON_START:
            return keyI;
        case SDL_CONTROLLER_BUTTON_BACK:
            return keyEscape;
        default:
            return 0;
    }
}

Gamepads::Gamepads(const std::string& mappingsFile) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    started_ = true;
    std::error_code error;
    // The error_code overload keeps a failed check of the path from throwing; a file that is not
    // there is passed over without a report.
    if (!mappingsFile.empty() && std::filesystem::is_regular_file(mappingsFile, error)) {
        if (SDL_GameControllerAddMappingsFromFile(mappingsFile.c_str()) < 0) {
            std::cerr << "veyrune: " << mappingsFile << ": cannot read the gamepad mappings: " << SDL_GetError()
                      << "\n";
        }
    }
    // Pads already plugged in arrive as "added" events too.
}

Gamepads::~Gamepads() {
    // Pads are closed while the subsystem still runs, and it is shut down only if it was started.
    for (auto& [instance, pad] : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::press(std::vector<PadKey>& keys, Source source, int virtualKey, std::uint64_t nowMs) {
    // A source already held is ignored, so the many axis events of a stick kept pushed give one
    // press. Key 0 is a button without a game key.
    if (virtualKey == 0 || held_.count(source)) return;
    // A repeat time of 0 means no repeat; a direction pressed at 1000 ms first repeats at 1400.
    held_[source] = {virtualKey, isDirection(virtualKey) ? nowMs + repeatDelayMs : 0};
    keys.push_back({virtualKey, true, false});
}

void Gamepads::release(std::vector<PadKey>& keys, Source source) {
    auto found = held_.find(source);
    if (found == held_.end()) return;
    // Sends the key stored at the press: A pressed as Enter in a dialogue is let go as Enter, even
    // if the dialogue has closed since.
    keys.push_back({found->second.virtualKey, false, false});
    held_.erase(found);
}

// A removed pad sends no more releases of its own; without these its held direction would go on
// repeating.
void Gamepads::closeAll(std::int32_t instance, std::vector<PadKey>& keys) {
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->first.first == instance) {
            keys.push_back({it->second.virtualKey, false, false});
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<PadKey> Gamepads::translate(const SDL_Event& event, bool inDialogue, std::uint64_t nowMs) {
    std::vector<PadKey> keys;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // For this event the field is a device index, for the others an instance id, which is
            // what pads_ is keyed by.
            SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
            if (pad != nullptr) {
                const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (pads_.count(instance)) {
                    // Opening an open pad again raises SDL's reference count, so the extra
                    // reference is given back.
                    SDL_GameControllerClose(pad);
                } else {
                    pads_[instance] = pad;
                }
            }
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto found = pads_.find(event.cdevice.which);
            if (found != pads_.end()) {
                closeAll(found->first, keys);
                SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second));
                pads_.erase(found);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            press(keys, {event.cbutton.which, event.cbutton.button},
                  virtualKeyForPadButton(event.cbutton.button, inDialogue), nowMs);
            break;
        case SDL_CONTROLLERBUTTONUP:
            release(keys, {event.cbutton.which, event.cbutton.button});
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const int axis = event.caxis.axis;
            if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) break;
            const int value = event.caxis.value;
            const Source negative{event.caxis.which, 100 + axis * 2};
            const Source positive{event.caxis.which, 100 + axis * 2 + 1};
            const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
            // Releases come first, so a stick thrown from left to right within one event lets go
            // of left before pressing right. Between the thresholds nothing changes: a key pressed
            // at 16000 stays down at 12000 and is let go at 7999.
            if (value > -stickRelease) release(keys, negative);
            if (value < stickRelease) release(keys, positive);
            if (value <= -stickPress) press(keys, negative, horizontal ? keyLeft : keyUp, nowMs);
            if (value >= stickPress) press(keys, positive, horizontal ? keyRight : keyDown, nowMs);
            break;
        }
        default:
            break;
    }
    return keys;
}

std::vector<PadKey> Gamepads::dueRepeats(std::uint64_t nowMs) {
    std::vector<PadKey> keys;
    for (auto& [source, held] : held_) {
        if (held.nextRepeatMs == 0 || nowMs < held.nextRepeatMs) continue;
        keys.push_back({held.virtualKey, true, true});
        // Counted from now, so a late call gives one repeat and no burst: due at 1400 but asked at
        // 2000, the next comes at 2060.
        held.nextRepeatMs = nowMs + repeatIntervalMs;
    }
    return keys;
}

std::optional<std::uint64_t> Gamepads::nextRepeatMs() const {
    std::optional<std::uint64_t> next;
    for (const auto& [source, held] : held_) {
        if (held.nextRepeatMs != 0 && (!next || held.nextRepeatMs < *next)) next = held.nextRepeatMs;
    }
    return next;
}

}  // namespace vy::platform
