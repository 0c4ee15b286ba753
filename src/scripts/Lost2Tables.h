#pragma once
// The Turbo Level's places, for its script and for the validator: the Turbo Crystal, which shows
// again on every visit, and the exit ring.
#include "scripts/TileChange.h"

namespace vy::lost2 {

// Walking against the crystal in room (3, 6) takes it (the first time) or tells that it is gone.
inline constexpr int CrystalRoomX = 3, CrystalRoomY = 6, CrystalCell = 59;
inline constexpr TileChange crystalTaken{3, 6, 4, 6, "B", WallChange::Floor};

// Standing on the ring in room (1, 1) leads out: the overworld is loaded at the arrival from the
// Darkness world, with its music, and the hero is then moved to room (1, 3).
inline constexpr int ExitRoomX = 1, ExitRoomY = 1, ExitCell = 25;
inline constexpr int LoadCell = 98, LoadX = 7, LoadY = 7;
inline constexpr const char* LoadMusic = "faxtown.mid";
inline constexpr int BackCell = 82, BackX = 1, BackY = 3;

}  // namespace vy::lost2
