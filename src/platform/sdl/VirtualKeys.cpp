// The key table: SDL keycodes and scancodes to Windows virtual-key codes.
#include "platform/sdl/VirtualKeys.h"

#include <SDL.h>

namespace vy::platform {

namespace {

struct KeyRow {
    SDL_Keycode key;
    int virtualKey;
};

// clang-format off
// SDL key                 virtual key   name
constexpr KeyRow keyTable[] = {
    {SDLK_BACKSPACE, 8},     // Back
    {SDLK_TAB, 9},           // Tab
    {SDLK_RETURN, 13},       // Return
    {SDLK_KP_ENTER, 13},     // the keypad's Enter is Return too
    {SDLK_LSHIFT, 16},       // Shift, either side
    {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},        // Control, either side
    {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},         // Menu (Alt), either side
    {SDLK_RALT, 18},
    {SDLK_PAUSE, 19},        // Pause
    {SDLK_CAPSLOCK, 20},     // Capital
    {SDLK_ESCAPE, 27},       // Escape
    {SDLK_SPACE, 32},        // Space
    {SDLK_PAGEUP, 33},       // Prior
    {SDLK_PAGEDOWN, 34},     // Next
    {SDLK_END, 35},          // End
    {SDLK_HOME, 36},         // Home
    {SDLK_LEFT, 37},         // Left
    {SDLK_UP, 38},           // Up
    {SDLK_RIGHT, 39},        // Right
    {SDLK_DOWN, 40},         // Down
    {SDLK_PRINTSCREEN, 44},  // Snapshot
    {SDLK_INSERT, 45},       // Insert
    {SDLK_DELETE, 46},       // Delete
    {SDLK_KP_MULTIPLY, 106}, // Multiply
    {SDLK_KP_PLUS, 107},     // Add
    {SDLK_KP_MINUS, 109},    // Subtract
    {SDLK_KP_PERIOD, 110},   // Decimal
    {SDLK_KP_DIVIDE, 111},   // Divide
    {SDLK_NUMLOCKCLEAR, 144},// NumLock
    {SDLK_SCROLLLOCK, 145},  // Scroll
    {SDLK_SEMICOLON, 186},   // OEM 1
    {SDLK_EQUALS, 187},      // OEM plus
    {SDLK_COMMA, 188},       // OEM comma
    {SDLK_MINUS, 189},       // OEM minus
    {SDLK_PERIOD, 190},      // OEM period
    {SDLK_SLASH, 191},       // OEM 2
    {SDLK_BACKQUOTE, 192},   // OEM 3
    {SDLK_LEFTBRACKET, 219}, // OEM 4
    {SDLK_BACKSLASH, 220},   // OEM 5
    {SDLK_RIGHTBRACKET, 221},// OEM 6
    {SDLK_QUOTE, 222},       // OEM 7
};
// clang-format on

}  // namespace

int virtualKeyFor(int sdlKeycode, int sdlScancode) {
    auto scancode = static_cast<SDL_Scancode>(sdlScancode);
    // The digit row goes by position: on some layouts its keys type punctuation unshifted.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return 97 + (scancode - SDL_SCANCODE_KP_1);
    if (scancode == SDL_SCANCODE_KP_0) return 96;
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return 'A' + (sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) return 112 + (sdlKeycode - SDLK_F1);
    for (const auto& row : keyTable) {
        if (row.key == sdlKeycode) return row.virtualKey;
    }
    // Letters on layouts whose letter keys type other scripts go by position.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    return 0;
}

}  // namespace vy::platform
