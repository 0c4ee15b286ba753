#pragma once
// Writes mono 16-bit PCM samples as a RIFF WAVE file.
#include <cstdint>
#include <vector>

namespace vy::music {

std::vector<std::uint8_t> encodeWaveFile(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace vy::music
