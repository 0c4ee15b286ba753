#include "platform/sdl/OfflineSynth.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <memory>

#include "base/MidiFile.h"
#include "platform/sdl/MidiSequencer.h"

namespace vy::platform {

namespace {

constexpr int BlockFrames = 1024;  // the sound output's block

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

OfflineRendering renderMidi(const std::string& soundFont, const std::vector<std::uint8_t>& midi, double seconds,
                            const SynthChoices& choices) {
    OfflineRendering result;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_settings_t* settings = newSynthSettings(choices);
    fluid_synth_t* synth = newGameSynth(settings, choices);
    std::array<std::unique_ptr<MidiSequencer>, 1> sequencer;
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
        const double start = threadCpuSeconds();
        for (std::size_t at = 0; at < frames; at += BlockFrames) {
            const int block = static_cast<int>(std::min<std::size_t>(BlockFrames, frames - at));
            renderSequenced(synth, sequencer, result.stereo.data() + 2 * at, block);
            result.peakVoices = std::max(result.peakVoices, fluid_synth_get_active_voice_count(synth));
        }
        result.cpuSeconds = threadCpuSeconds() - start;
    }
    sequencer[0].reset();
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

}  // namespace vy::platform
