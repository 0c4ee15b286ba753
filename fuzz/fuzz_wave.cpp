// Fuzz target: WAVE files, through the media player's reader and the sound file check.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzFile.h"
#include "audio/SoundFile.h"
#include "audio/WaveFile.h"

// An exception that leaves this function counts as a crash, so the WaveFormatError caught here is
// the one refusal summarizeWave may give, and inspectSoundFile may throw nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const vy::audio::WaveSummary summary = vy::audio::summarizeWave(std::span<const std::uint8_t>(data, size));
        if (!std::isfinite(summary.durationSeconds) || summary.durationSeconds < 0 || summary.dataBytes > size) {
            std::abort();
        }
    } catch (const vy::audio::WaveFormatError&) {
    }
    // Runs after a refusal too, so malformed bytes also reach the sound file check.
    const std::string path = vy::fuzz::fuzzFolder().write("Effect.wav", data, size);
    const vy::audio::SoundFile sound = vy::audio::inspectSoundFile(path);
    if (!std::isfinite(sound.durationSeconds)) std::abort();
    return 0;
}
