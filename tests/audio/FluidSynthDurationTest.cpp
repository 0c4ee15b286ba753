// Our MIDI durations against an independent reading: FluidSynth's own player, rendered sample by
// sample until it says it has finished.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/MidiBytes.h"
#include "audio/MidiFile.h"

namespace vy::audio {
namespace {

constexpr int SampleRate = 44100;

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// After the last event of a piece that does not loop, FluidSynth's player lets the sound die away and
// then stays on for a grace time of two seconds (FLUID_PLAYER_STOP_GRACE_MS) before it reports the end.
constexpr double FluidSynthGraceSeconds = 2.0;

// Seconds from the start to the last event, as FluidSynth's player times the file. No SoundFont is
// needed: the player's timing does not depend on what it sounds like, and with no voices sounding
// nothing dies away.
double fluidPlayerSeconds(const std::vector<std::uint8_t>& file) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add_mem(player, file.data(), file.size());
    fluid_player_play(player);
    constexpr int Block = 64;
    std::vector<float> left(Block), right(Block);
    long frames = 0;
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < long{SampleRate} * 3600) {
        fluid_synth_write_float(synth, Block, left.data(), 0, 1, right.data(), 0, 1);
        frames += Block;
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return static_cast<double>(frames) / SampleRate - FluidSynthGraceSeconds;
}

TEST(MidiDurationAgainstFluidSynth, FilesWrittenHere) {
    using test::TrackBytes;
    TrackBytes notes;
    notes.delta(0)
        .raw({0x90, 60, 100})
        .delta(480)
        .raw({60, 0})
        .delta(0)
        .raw({62, 100})
        .delta(1440)
        .raw({62, 0})
        .endOfTrack(0);
    TrackBytes tempos;
    tempos.tempo(0, 600000).tempo(480, 300000).tempo(960, 900000).endOfTrack(0);
    const test::Bytes files[] = {test::midiFile(1, 480, {notes, tempos}), test::midiFile(0, 96, {notes})};
    for (const test::Bytes& file : files) {
        EXPECT_NEAR(summarizeMidi(file).durationSeconds, fluidPlayerSeconds(file), 0.01);
    }
}

// Freely licensed MIDI music from a Debian package (scripts/setup installs it).
TEST(MidiDurationAgainstFluidSynth, MusicThatNobodyHereWrote) {
    const std::filesystem::path folder = "/usr/share/games/openttd/baseset/openmsx";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) GTEST_SKIP() << folder << " is not installed";
    int compared = 0;
    double worst = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".mid") continue;
        SCOPED_TRACE(entry.path().string());
        const auto file = readFile(entry.path());
        const MidiSummary ours = summarizeMidi(file);
        const double theirs = fluidPlayerSeconds(file);
        // FluidSynth counts time in whole milliseconds and applies each tempo change at the next one.
        EXPECT_NEAR(ours.durationSeconds, theirs, 0.01 + 0.002 * ours.tempoChanges);
        worst = std::max(worst, std::abs(ours.durationSeconds - theirs));
        ++compared;
    }
    EXPECT_GT(compared, 0);
    std::printf("%d files, largest difference %.1f ms\n", compared, worst * 1000);
}

}  // namespace
}  // namespace vy::audio
