// Fuzz target: MIDI files, through the reader that both the media player (length in seconds) and the
// desktop's sequencer (the messages in time) use, and the sound file check the player makes before
// playing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzFile.h"
#include "audio/SoundFile.h"
#include "base/MidiFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const vy::MidiPiece piece = vy::readMidi(bytes);
        const double duration = piece.summary.durationSeconds;
        if (!std::isfinite(duration) || duration < 0) std::abort();
        // Messages come in time order and none after the end.
        double previous = 0;
        for (const vy::MidiMessage& message : piece.messages) {
            if (!(message.seconds >= previous) || message.seconds > duration * (1 + 1e-9) + 1e-9) std::abort();
            if (message.status < 0x80 || message.status >= 0xF0 || message.data1 >= 0x80 || message.data2 >= 0x80)
                std::abort();
            previous = message.seconds;
        }
    } catch (const vy::MidiFormatError&) {
    }
    const std::string path = vy::fuzz::fuzzFolder().write("Piece.mid", data, size);
    const vy::audio::SoundFile sound = vy::audio::inspectSoundFile(path);
    if (!std::isfinite(sound.durationSeconds) || (!sound.playable() && sound.durationSeconds != 0)) std::abort();
    return 0;
}
