/*
 * Checks each binding from the settings against a fixed table of game keys and SDL's key names,
 * and builds the lookup from keycode to virtual key. A bad binding costs only itself; the others
 * still take effect.
 */
#include "platform/sdl/KeyBindings.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <ostream>

namespace vy::platform {

namespace {

struct GameKey {
    const char* name;
    int virtualKey;
};

constexpr GameKey gameKeys[] = {
    {"up", 38},   {"down", 40},   {"left", 37}, {"right", 39}, {"space", 32}, {"enter", 13},
    {"ctrl", 17}, {"escape", 27}, {"i", 'I'},   {"1", '1'},    {"2", '2'},    {"3", '3'},
};

std::string lowered(std::string text) {
    // Taking unsigned char matters: tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::map<int, int> boundKeysFor(const std::map<std::string, std::string>& bindings, std::ostream& reports) {
    std::map<int, int> bound;
    for (const auto& [gameKeyName, keyName] : bindings) {
        const std::string wanted = lowered(gameKeyName);
        const auto* gameKey = std::find_if(std::begin(gameKeys), std::end(gameKeys),
                                           [&wanted](const GameKey& k) { return wanted == k.name; });
        if (gameKey == std::end(gameKeys)) {
            reports << "veyrune: key-" << gameKeyName << ": the game has no key of that name\n";
            continue;
        }
        // A binding left blank is skipped without a report, though its game key name has been
        // checked by then.
        if (keyName.empty()) continue;
        const SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
        if (key == SDLK_UNKNOWN) {
            reports << "veyrune: key-" << gameKeyName << " = " << keyName << ": the keyboard has no key of that name\n";
            continue;
        }
        // When two game keys name the same keyboard key, the later in map order wins: with down
        // and up both on W, W means up.
        bound[key] = gameKey->virtualKey;
    }
    return bound;
}

}  // namespace vy::platform
