/*
 * Walks the chunks of a RIFF file, each an eight-byte header of id and length followed by its
 * body, and divides the size of the sample data by the byte rate. The format and data chunks are
 * noted as they turn up, and only after the walk is it checked that both were there.
 */
#include "audio/WaveFile.h"

#include <algorithm>
#include <string>

namespace vy::audio {

namespace {

// The lowest byte comes first: 44 AC 00 00 in hex reads as 0xAC44, or 44100. The caller makes sure
// that count bytes are there.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool hasId(std::span<const std::uint8_t> bytes, std::size_t at, const char* id) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(id[i])) return false;
    }
    return true;
}

}  // namespace

WaveSummary summarizeWave(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !hasId(bytes, 0, "RIFF") || !hasId(bytes, 8, "WAVE")) {
        throw WaveFormatError("not a WAVE file (no RIFF WAVE header)");
    }
    WaveSummary summary;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    // at never passes the end, so this unsigned subtraction cannot wrap; the break below keeps it
    // that way.
    while (bytes.size() - at >= 8) {
        const std::uint32_t length = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (hasId(bytes, at, "fmt ")) {
            // The fields read below fill 16 bytes, which must be both declared and present.
            if (length < 16 || available < 16) throw WaveFormatError("the fmt chunk is too short");
            summary.formatTag = static_cast<int>(littleEndian(bytes, body, 2));
            summary.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            summary.sampleRate = littleEndian(bytes, body + 4, 4);
            summary.byteRate = littleEndian(bytes, body + 8, 4);
            const std::uint32_t blockAlign = littleEndian(bytes, body + 12, 2);
            // Without a stated rate it follows from the frames: 44100 a second of 4 bytes each
            // make 176400.
            if (summary.byteRate == 0) summary.byteRate = summary.sampleRate * blockAlign;
            haveFormat = true;
        } else if (hasId(bytes, at, "data") && !haveData) {
            // A data chunk cut short (or written while recording, with a size of all ones) counts as far as it goes.
            summary.dataBytes = std::min<std::uint64_t>(length, available);
            // Later data chunks are skipped; the first one counts.
            haveData = true;
        }
        // A chunk that reaches or overruns the end is the last, and stopping here keeps its length
        // out of the sum below.
        if (length >= available) break;
        // A body of 5 bytes takes up 6.
        at = body + length + (length & 1);  // chunks are padded to an even length
    }
    if (!haveFormat) throw WaveFormatError("the file has no fmt chunk");
    if (!haveData) throw WaveFormatError("the file has no data chunk");
    // A byte rate of 0 would otherwise be the divisor below.
    if (summary.channels == 0 || summary.sampleRate == 0 || summary.byteRate == 0) {
        throw WaveFormatError("the fmt chunk gives no channels, sample rate or byte rate");
    }
    summary.durationSeconds = static_cast<double>(summary.dataBytes) / summary.byteRate;
    return summary;
}

}  // namespace vy::audio
