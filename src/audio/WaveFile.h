#pragma once
// The length of a RIFF WAVE file without decoding it: the size of its sample data over its byte rate.
// Chunks may come in any order; a data chunk longer than the file counts only what is there.
#include <cstdint>
#include <span>
#include <stdexcept>

namespace vy::audio {

struct WaveSummary {
    int formatTag = 0;  // 1: integer PCM, 3: float, others compressed
    int channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint64_t dataBytes = 0;
    double durationSeconds = 0;
};

class WaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Never reads outside bytes. Throws WaveFormatError.
WaveSummary summarizeWave(std::span<const std::uint8_t> bytes);

}  // namespace vy::audio
