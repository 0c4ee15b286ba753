// Fuzz target: MIDI files, through the media player's reader (length in seconds), the sound file
// check the player makes before playing, and the desktop player's seek reader.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzFile.h"
#include "audio/MidiFile.h"
#include "audio/SoundFile.h"
#include "platform/sdl/MidiSeek.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    double duration = 1.0;
    try {
        const vy::audio::MidiSummary summary = vy::audio::summarizeMidi(bytes);
        if (!std::isfinite(summary.durationSeconds) || summary.durationSeconds < 0) std::abort();
        duration = summary.durationSeconds;
        // Both readers merge the same tempo map: seeking to the end lands on the last event.
        const bool ticksPerQuarter = bytes.size() >= 14 && (bytes[12] & 0x80) == 0;
        if (ticksPerQuarter && summary.lastTick < 1000000000 && duration < 1e7) {
            const double tick = static_cast<double>(vy::platform::midiTickAtSeconds(bytes, duration));
            const double last = static_cast<double>(summary.lastTick);
            if (duration > 0 && std::abs(tick - last) > 1 + 1e-6 * last) std::abort();
        }
    } catch (const vy::audio::MidiFormatError&) {
    }
    for (double seconds : {0.0, 0.5, duration / 2, duration, duration * 3 + 1, 1e9}) {
        if (vy::platform::midiTickAtSeconds(bytes, seconds) < 0) std::abort();
    }
    const std::string path = vy::fuzz::fuzzFolder().write("Piece.mid", data, size);
    const vy::audio::SoundFile sound = vy::audio::inspectSoundFile(path);
    if (!std::isfinite(sound.durationSeconds) || (!sound.playable() && sound.durationSeconds != 0)) std::abort();
    return 0;
}
