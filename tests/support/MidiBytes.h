/*
 * Assembles a MIDI file from the inside out: events are appended to a track's bytes, and the
 * finished tracks are then wrapped in chunks behind a header. Nothing is checked or added on the
 * way, so a test can also build malformed files, and a track ends properly only if its caller says
 * so.
 */
#pragma once
// Builds Standard MIDI Files byte by byte for the tests, so each test shows exactly what it feeds in.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vy::audio::test {

using Bytes = std::vector<std::uint8_t>;

inline void append(Bytes& out, std::initializer_list<int> values) {
    for (int value : values) out.push_back(static_cast<std::uint8_t>(value));
}

// Collects groups of 7 bits, lowest first, and writes them highest first, with the top bit set on
// all but the last. 960 becomes 0x87 0x40. Zero still gives one byte, and bits above the 28th are
// dropped.
inline void appendVariableLength(Bytes& out, std::uint32_t value) {
    std::uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0 && count < 4);
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(groups[i] | (i > 0 ? 0x80 : 0)));
}

// Keeps only the lowest count bytes: 480 in two bytes is 0x01 0xE0.
inline void appendBigEndian(Bytes& out, std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// One track's events: each starts with its delta time.
class TrackBytes {
public:
    TrackBytes& delta(std::uint32_t ticks) {
        appendVariableLength(bytes_, ticks);
        return *this;
    }
    TrackBytes& raw(std::initializer_list<int> values) {
        append(bytes_, values);
        return *this;
    }
    TrackBytes& tempo(std::uint32_t ticks, std::uint32_t microsecondsPerQuarter) {
        delta(ticks);
        raw({0xFF, 0x51, 0x03});
        // The event holds exactly three bytes, so 500000 is written as 07 A1 20.
        appendBigEndian(bytes_, microsecondsPerQuarter, 3);
        return *this;
    }
    TrackBytes& endOfTrack(std::uint32_t ticks) { return delta(ticks).raw({0xFF, 0x2F, 0x00}); }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

inline void appendChunk(Bytes& out, const char* id, const Bytes& body) {
    // The id must have at least four characters, as exactly four are copied.
    out.insert(out.end(), id, id + 4);
    appendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

inline Bytes midiFile(int format, int division, const std::vector<TrackBytes>& tracks) {
    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(format), 2);
    appendBigEndian(header, static_cast<std::uint32_t>(tracks.size()), 2);
    appendBigEndian(header, static_cast<std::uint32_t>(division), 2);
    Bytes out;
    appendChunk(out, "MThd", header);
    for (const TrackBytes& track : tracks) appendChunk(out, "MTrk", track.bytes());
    return out;
}

}  // namespace vy::audio::test
