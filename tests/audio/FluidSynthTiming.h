#pragma once
// An independent reading of a MIDI file's length: FluidSynth's own player, rendered block by block
// until it says it has finished.
#include <fluidsynth.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace vy::audio::test {

constexpr int FluidSampleRate = 44100;

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// After the last event of a piece that does not loop, FluidSynth's player lets the sound die away and
// then stays on for a grace time of two seconds (FLUID_PLAYER_STOP_GRACE_MS) before it reports the end.
constexpr double FluidSynthGraceSeconds = 2.0;

// Seconds from the start to the last event, as FluidSynth's player times the file. No SoundFont is
// needed: the player's timing does not depend on what it sounds like, and with no voices sounding
// nothing dies away.
inline double fluidPlayerSeconds(const std::vector<std::uint8_t>& file) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", FluidSampleRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add_mem(player, file.data(), file.size());
    fluid_player_play(player);
    constexpr int Block = 64;
    std::vector<float> left(Block), right(Block);
    long frames = 0;
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < long{FluidSampleRate} * 3600) {
        fluid_synth_write_float(synth, Block, left.data(), 0, 1, right.data(), 0, 1);
        frames += Block;
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return static_cast<double>(frames) / FluidSampleRate - FluidSynthGraceSeconds;
}

}  // namespace vy::audio::test
