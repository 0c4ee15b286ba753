#pragma once
// Gamepads as the game's keys: the D-pad and the left stick walk (the arrows), A is Space (Enter in
// a dialogue), B is Ctrl, Start is I and Back is Escape. Pads are opened as they are plugged in and
// closed as they go. A held direction repeats as a held key does.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;

namespace vy::platform {

// A game key pressed or let go by a pad.
struct PadKey {
    int virtualKey = 0;
    bool down = true;
    bool repeat = false;
};

// The game key of a pad button (an SDL_GameControllerButton), or 0.
int virtualKeyForPadButton(int button, bool inDialogue);

class Gamepads {
public:
    static constexpr std::uint64_t repeatDelayMs = 400;
    static constexpr std::uint64_t repeatIntervalMs = 60;
    static constexpr int stickPress = 16000;   // of 32767: how far the stick is pushed to walk
    static constexpr int stickRelease = 8000;  // and how near the middle it lets go

    // mappingsFile: a gamecontrollerdb.txt added to SDL's own mappings when it exists.
    explicit Gamepads(const std::string& mappingsFile);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // The keys that a controller event presses or lets go (none for other events).
    std::vector<PadKey> translate(const SDL_Event& event, bool inDialogue, std::uint64_t nowMs);
    // The repeats of held directions that are due by now.
    std::vector<PadKey> dueRepeats(std::uint64_t nowMs);
    // When the next repeat is due, if a direction is held.
    std::optional<std::uint64_t> nextRepeatMs() const;

private:
    struct Held {
        int virtualKey = 0;
        std::uint64_t nextRepeatMs = 0;
    };
    // What holds a key: a button, or one direction of a stick's axis (as 100 + axis * 2 + side).
    using Source = std::pair<std::int32_t, int>;  // pad instance, button or stick direction

    void press(std::vector<PadKey>& keys, Source source, int virtualKey, std::uint64_t nowMs);
    void release(std::vector<PadKey>& keys, Source source);
    void closeAll(std::int32_t instance, std::vector<PadKey>& keys);

    bool started_ = false;
    std::map<std::int32_t, void*> pads_;  // instance id -> SDL_GameController
    std::map<Source, Held> held_;
};

}  // namespace vy::platform
