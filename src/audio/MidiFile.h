#pragma once
// What the game needs to know about a Standard MIDI File without playing it: its length in seconds,
// from the tick of its last event in any track and the tempo map merged across all tracks.
#include <cstdint>
#include <span>
#include <stdexcept>

namespace vy::audio {

struct MidiSummary {
    int format = 0;              // 0: one track; 1: tracks played together
    int tracks = 0;              // track chunks read
    std::uint64_t lastTick = 0;  // tick of the last event of any track
    int tempoChanges = 0;        // tempo events in all tracks
    double durationSeconds = 0;
};

// A file that is not a well-formed Standard MIDI File; the message says what is wrong.
class MidiFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the whole file from memory; never reads outside bytes. Throws MidiFormatError.
MidiSummary summarizeMidi(std::span<const std::uint8_t> bytes);

}  // namespace vy::audio
