/*
 * Builds the whole file image in memory by appending a 44-byte header and then the samples, field
 * by field in file order.
 */
#include "musicgen/WaveFile.h"

namespace vy::music {
namespace {

// Shifts out the lowest byte first, whatever the host's byte order: 0x1234 in two bytes gives 34
// 12.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWaveFile(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> file;
    putTag(file, "RIFF");
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    putLittleEndian(file, 36 + dataBytes, 4);
    putTag(file, "WAVE");
    putTag(file, "fmt ");
    putLittleEndian(file, 16, 4);
    putLittleEndian(file, 1, 2);  // PCM
    putLittleEndian(file, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(file, static_cast<std::uint32_t>(sampleRate), 4);
    putLittleEndian(file, static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
    putLittleEndian(file, static_cast<std::uint32_t>(channels * 2), 2);
    putLittleEndian(file, 16, 2);
    putTag(file, "data");
    putLittleEndian(file, dataBytes, 4);
    // Negative samples keep their two's complement bits: -2 becomes 0xFFFE.
    for (std::int16_t sample : samples) putLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
    return file;
}

}  // namespace vy::music
