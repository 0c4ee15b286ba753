#pragma once
// The starting world as data, for its script and for the validator: the first room's rune circle,
// the far cave it leads to and the portal out to the overworld.
#include "scripts/TileChange.h"

namespace vy::darkness {

// The first room flickers, also when the hero comes back to it.
inline constexpr Place firstRoom{1, 1, 0};
// The rune circle of the first room carries the hero to the far cave.
inline constexpr Place runeCircle{1, 1, 64};
inline constexpr Place farCave{3, 5, 105};
// The portal leads out onto the overworld, with its music.
inline constexpr Place portal{4, 5, 37};
inline constexpr Place overworldArrival{7, 7, 98};
inline constexpr const char* overworldMusic = "faxtown.mid";

}  // namespace vy::darkness
