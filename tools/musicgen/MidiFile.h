#pragma once
// Writes a Score as a Standard MIDI File: format 1, 480 ticks to the quarter, a tempo track first and
// one track per part, every track ending at the score's length so that loops repeat without a gap.
#include <cstdint>
#include <vector>

#include "musicgen/Score.h"

namespace vy::music {

std::vector<std::uint8_t> encodeMidiFile(const Score& score);

}  // namespace vy::music
