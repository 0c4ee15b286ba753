#pragma once
// The boss world as data, for its script and for the validator: the red beast's lair in room (1, 1)
// and the sorcerer's hall in room (2, 1).
#include <array>

#include "scripts/TileChange.h"

namespace vy::boss {

inline constexpr int BeastCell = 94;  // where the beast notices the hero in room (1, 1)
inline constexpr Place lair{1, 1, 0};
inline constexpr Place beast{1, 1, BeastCell};
inline constexpr Place sorcerersHall{2, 1, 0};
inline constexpr const char* lairMusic = "S-Rites.mid";
inline constexpr const char* rescueMusic = "Shad2rm.mid";

// The blow that ends the beast, and what is left of it.
inline constexpr TileChange beastStruck{1, 1, 4, 4, "8"};
inline constexpr TileChange beastRemains{1, 1, 4, 4, "7"};

// The rescue: Zuza arrives, then Vuveda breaks through the wall and leaves a hole beside her.
inline constexpr TileChange zuzaArrives{1, 1, 2, 2, "2"};
inline constexpr std::array vuvedaBreaksThrough{
    TileChange{1, 1, 2, 8, "4"},
    TileChange{1, 1, 3, 8, "0"},
    TileChange{1, 1, 2, 9, "0"},
    TileChange{1, 1, 3, 9, "0"},
};

}  // namespace vy::boss
