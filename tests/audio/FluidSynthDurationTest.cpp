// Our MIDI durations against an independent reading: FluidSynth's own player, rendered sample by
// sample until it says it has finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/FluidSynthTiming.h"
#include "base/MidiFile.h"
#include "support/MidiBytes.h"

namespace vy::audio {
namespace {

using test::fluidPlayerSeconds;
using test::readFile;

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
