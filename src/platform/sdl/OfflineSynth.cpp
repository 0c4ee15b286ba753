/*
 * Plays a piece through a synthesizer of its own into a float buffer, counting the voices and the
 * processor time this takes. A SoundFont or piece that cannot be read becomes text in the result's
 * error, and the rendering loop runs only once a sequencer exists. That loop hands the sequencer
 * to renderSequenced block by block. Teardown then goes from user to used: sequencer, synthesizer,
 * settings.
 */
#include "platform/sdl/OfflineSynth.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <memory>

#include "base/MidiFile.h"
#include "platform/sdl/MidiSequencer.h"

namespace vy::platform {

namespace {

double secondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Sleeps until the monotonic clock reads `seconds`.
void sleepUntil(double seconds) {
    timespec until{};
    until.tv_sec = static_cast<time_t>(seconds);
    // The fraction left after the whole seconds: 12.25 gives tv_sec 12 and tv_nsec 250000000.
    until.tv_nsec = static_cast<long>((seconds - static_cast<double>(until.tv_sec)) * 1e9);
    // A signal can end the sleep early. The deadline is absolute, so sleeping again with the same
    // value does not lengthen the wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
    }
}

}  // namespace

OfflineRendering renderMidi(const std::string& soundFont, const std::vector<std::uint8_t>& midi, double seconds,
                            const SynthChoices& choices, const RenderPace& pace) {
    OfflineRendering result;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_settings_t* settings = newSynthSettings(choices);
    chooseSampleLoading(settings, soundFont, choices);
    fluid_synth_t* synth = newGameSynth(settings, choices);
    std::array<std::unique_ptr<MidiSequencer>, 1> sequencer;
    FadedTails tails(choices.tailDecibels, choices.maskedTailDecibels);
    if (synth == nullptr) {
        result.error = "cannot start the synthesizer";
    } else if (fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        result.error = soundFont + ": cannot load the SoundFont";
    } else {
        try {
            sequencer[0] = std::make_unique<MidiSequencer>(synth, 0, std::make_shared<const MidiPiece>(readMidi(midi)),
                                                           /*loop=*/true, 0.0);
        } catch (const MidiFormatError& fault) {
            result.error = std::string("the piece cannot be read: ") + fault.what();
        }
    }
    if (sequencer[0]) {
        const auto frames = static_cast<std::size_t>(seconds * SynthSampleRate);
        result.stereo.assign(2 * frames, 0.0f);
        const auto blockFrames = static_cast<std::size_t>(std::max(1, pace.blockFrames));
        // Processor time of this thread alone, so the sleeps of a real-time pace do not count as
        // cost.
        const double start = secondsOn(CLOCK_THREAD_CPUTIME_ID);
        const double wallStart = secondsOn(CLOCK_MONOTONIC);
        double voices = 0;
        std::size_t blocks = 0;
        for (std::size_t at = 0; at < frames; at += blockFrames) {
            // Reckoned from the common start, not from the block before, so one late block does
            // not delay those after it.
            if (pace.realTime) sleepUntil(wallStart + static_cast<double>(at) / SynthSampleRate);
            // The last block may be short: 1000 frames in blocks of 512 render as 512 and 488.
            const int block = static_cast<int>(std::min(blockFrames, frames - at));
            renderSequenced(synth, sequencer, choices.tailDecibels > 0 ? &tails : nullptr,
                            result.stereo.data() + 2 * at, block);
            const int sounding = fluid_synth_get_active_voice_count(synth);
            result.peakVoices = std::max(result.peakVoices, sounding);
            voices += sounding;
            ++blocks;
        }
        result.cpuSeconds = secondsOn(CLOCK_THREAD_CPUTIME_ID) - start;
        // Counting at least one block keeps a rendering of no frames from dividing by zero.
        result.meanVoices = voices / static_cast<double>(std::max<std::size_t>(blocks, 1));
    }
    // Its destructor still lets go of notes on the synthesizer, so it must run before that is
    // deleted.
    sequencer[0].reset();
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

}  // namespace vy::platform
