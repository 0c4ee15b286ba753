#pragma once
// Desktop keys as Windows virtual-key codes, which is what the forms' key handlers speak.
namespace vy::platform {

// The virtual-key code of an SDL key (its keycode and scancode), or 0 for keys the game has no code
// for. Letters follow the keyboard layout; the digit row and the keypad go by position.
int virtualKeyFor(int sdlKeycode, int sdlScancode);

}  // namespace vy::platform
