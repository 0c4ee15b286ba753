#pragma once
// A Standard MIDI File read from memory: its length in seconds, from the tick of its last event in
// any track and the tempo map merged across all tracks, and its channel messages in the order they
// sound, each at its time in seconds.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace vy {

struct MidiSummary {
    int format = 0;              // 0: one track; 1: tracks played together
    int tracks = 0;              // track chunks read
    std::uint64_t lastTick = 0;  // tick of the last event of any track
    int tempoChanges = 0;        // tempo events in all tracks
    double durationSeconds = 0;
};

// A channel message (note, controller, program, pressure, pitch bend). data2 is 0 for the messages
// that carry one data byte.
struct MidiMessage {
    double seconds = 0;
    std::uint8_t status = 0;  // kind in the high four bits, channel in the low four
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
};

struct MidiPiece {
    MidiSummary summary;
    std::vector<MidiMessage> messages;  // by time; at the same time, in the order of the tracks
};

// A file that is not a well-formed Standard MIDI File; the message says what is wrong.
class MidiFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Read the whole file from memory; never read outside bytes. Throw MidiFormatError.
MidiPiece readMidi(std::span<const std::uint8_t> bytes);
MidiSummary summarizeMidi(std::span<const std::uint8_t> bytes);

}  // namespace vy
