#include "platform/sdl/OfflineSynth.h"

#include <time.h>

#include <algorithm>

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
    fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
    if (player == nullptr) {
        result.error = "cannot start the synthesizer";
    } else if (fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        result.error = soundFont + ": cannot load the SoundFont";
    } else if (fluid_player_add_mem(player, midi.data(), midi.size()) != FLUID_OK) {
        result.error = "the piece cannot be read";
    } else {
        fluid_player_set_loop(player, -1);
        fluid_player_play(player);
        const auto frames = static_cast<std::size_t>(seconds * SynthSampleRate);
        result.stereo.assign(2 * frames, 0.0f);
        const double start = threadCpuSeconds();
        for (std::size_t at = 0; at < frames; at += BlockFrames) {
            const int block = static_cast<int>(std::min<std::size_t>(BlockFrames, frames - at));
            float* out = result.stereo.data() + 2 * at;
            fluid_synth_write_float(synth, block, out, 0, 2, out, 1, 2);
            result.peakVoices = std::max(result.peakVoices, fluid_synth_get_active_voice_count(synth));
        }
        result.cpuSeconds = threadCpuSeconds() - start;
    }
    if (player != nullptr) {
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

}  // namespace vy::platform
