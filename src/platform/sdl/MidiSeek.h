#pragma once
// Where a piece starting part-way must begin: the MIDI tick that the tempo map (merged across all
// tracks) reaches at a given number of seconds. Only for starting the synthesizer's player there;
// the media player keeps the time itself.
#include <cstdint>
#include <span>

namespace vy::platform {

// 0 for a file it cannot read; at most the largest int; never reads outside bytes.
std::int64_t midiTickAtSeconds(std::span<const std::uint8_t> bytes, double seconds);

}  // namespace vy::platform
