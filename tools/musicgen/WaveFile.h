#pragma once
// Writes 16-bit PCM samples (interleaved when there are several channels) as a RIFF WAVE file.
#include <cstdint>
#include <vector>

namespace vy::music {

std::vector<std::uint8_t> encodeWaveFile(const std::vector<std::int16_t>& samples, int sampleRate, int channels = 1);

}  // namespace vy::music
