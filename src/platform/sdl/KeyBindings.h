#pragma once
// Keys of the keyboard that the player bound to the game's keys ("key-up = W" in the settings).
#include <iosfwd>
#include <map>
#include <string>

namespace vy::platform {

// game key name (up, down, left, right, space, enter, ctrl, escape, i, 1, 2, 3; any case) -> key
// name as SDL spells it ("W", "Keypad 8", "Left Shift"). The result maps SDL keycodes to the game's
// virtual-key codes. A binding naming an unknown game key or key is reported and left out.
std::map<int, int> boundKeysFor(const std::map<std::string, std::string>& bindings, std::ostream& reports);

}  // namespace vy::platform
