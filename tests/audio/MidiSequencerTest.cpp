// The desktop's MIDI sequencer, rendered through the game's synthesizer away from any sound device:
// when its notes sound, how it loops, and where a piece started part-way in begins.
#include "platform/sdl/MidiSequencer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/sdl/SynthSettings.h"
#include "support/MidiBytes.h"
#include "support/SoundFontTest.h"

namespace vy::platform {
namespace {

using audio::test::Bytes;
using audio::test::TrackBytes;

using audio::test::SoundFont;
constexpr double Rate = SynthSampleRate;

class MidiSequencerTest : public audio::test::SoundFontTest {
protected:
    // Seconds of the piece as the sound output renders it, in blocks of 1024 frames, by a synthesizer
    // of its own (so that no tail of another piece rings in it).
    static std::vector<float> render(const Bytes& file, bool loop, double startSeconds, double seconds) {
        fluid_settings_t* settings = newSynthSettings();
        fluid_synth_t* synth = newGameSynth(settings);
        EXPECT_NE(fluid_synth_sfload(synth, SoundFont, 0), FLUID_FAILED);
        std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * Rate));
        {
            std::unique_ptr<MidiSequencer> sequencer[] = {std::make_unique<MidiSequencer>(
                synth, 2, std::make_shared<const MidiPiece>(readMidi(file)), loop, startSeconds)};
            for (std::size_t at = 0; at < stereo.size() / 2; at += 1024) {
                const int frames = static_cast<int>(std::min<std::size_t>(1024, stereo.size() / 2 - at));
                renderSequenced(synth, sequencer, nullptr, stereo.data() + 2 * at, frames);
            }
        }
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return stereo;
    }
};

// Seconds at which the sound rises out of silence (after at least a tenth of a second of it).
std::vector<double> onsets(const std::vector<float>& stereo) {
    std::vector<double> found;
    std::size_t quietSince = 0;
    for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        const bool loud = std::fabs(stereo[2 * frame]) > 0.01f || std::fabs(stereo[2 * frame + 1]) > 0.01f;
        if (!loud) continue;
        if (frame - quietSince > static_cast<std::size_t>(Rate / 10) || (found.empty() && quietSince == 0)) {
            found.push_back(static_cast<double>(frame) / Rate);
        }
        quietSince = frame;
    }
    return found;
}

double rms(const std::vector<float>& stereo, double from, double to) {
    double sum = 0;
    const auto first = static_cast<std::size_t>(2 * from * Rate);
    const auto last = std::min(stereo.size(), static_cast<std::size_t>(2 * to * Rate));
    for (std::size_t i = first; i < last; ++i) sum += double{stereo[i]} * stereo[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0;
}

// A short staccato note of the piano on channel 1, `at` quarter notes (120 a minute) from the last.
TrackBytes& blip(TrackBytes& track, std::uint32_t at) {
    return track.delta(at).raw({0x90, 72, 110}).delta(24).raw({0x80, 72, 0});
}

TEST_F(MidiSequencerTest, NotesSoundWhenTheirTimeComesAndLoopsStartOver) {
    TrackBytes once;
    blip(once, 480).endOfTrack(0);  // a note at 0.5 s
    TrackBytes bar;
    blip(bar, 240).endOfTrack(696);  // a note at 0.25 s of a piece of 1 s
    struct Case {
        const char* name;
        Bytes file;
        bool loop;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"a note half a second in", audio::test::midiFile(0, 480, {once}), false, {0.5}},
        {"a piece played once does not start over", audio::test::midiFile(0, 480, {bar}), false, {0.25}},
        {"a looping piece starts over at its end", audio::test::midiFile(0, 480, {bar}), true, {0.25, 1.25, 2.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> heard = onsets(render(c.file, c.loop, 0, 3.0));
        EXPECT_EQ(onsets(render(c.file, c.loop, std::nan(""), 3.0)), heard) << "a start that is no number";
        ASSERT_EQ(heard.size(), c.expected.size());
        // One synthesizer block of 64 frames early at most, and the attack of the sample late.
        for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], c.expected[i] + 0.004, 0.006) << i;
    }
}

TEST_F(MidiSequencerTest, APieceStartedPartWayInSoundsAsIfItHadPlayedUpToThere) {
    TrackBytes held;  // a note from 0.5 s to 3 s
    held.delta(480).raw({0x90, 60, 110}).delta(2400).raw({0x80, 60, 0}).endOfTrack(0);
    TrackBytes ended;  // a note from 0.2 s to 0.4 s, ended by a note on of no velocity
    ended.delta(192).raw({0x90, 60, 110}).delta(192).raw({0x90, 60, 0}).delta(2496).raw({0xB0, 1, 0}).endOfTrack(0);
    TrackBytes drum;  // a crash cymbal at 0.5 s, let go at 3 s
    drum.delta(480).raw({0x99, 49, 110}).delta(2400).raw({0x89, 49, 0}).endOfTrack(0);
    TrackBytes quiet;  // the volume down at the start, a note from 0.5 s to 3 s
    quiet.delta(0).raw({0xB0, 7, 0}).delta(480).raw({0x90, 60, 110}).delta(2400).raw({0x80, 60, 0}).endOfTrack(0);
    struct Case {
        const char* name;
        TrackBytes track;
        bool heard;
    };
    const Case cases[] = {
        {"a note that ended before the start does not", ended, false},
        {"a drum hit before the start is not struck again", drum, false},
        {"the volume set before the start holds", quiet, false},
        {"a note held at the start sounds from it", held, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double level = rms(render(audio::test::midiFile(0, 480, {c.track}), false, 1.0, 1.0), 0.0, 1.0);
        if (c.heard) {
            EXPECT_GT(level, 0.01);
        } else {
            EXPECT_LT(level, 0.002);
        }
    }
}

}  // namespace
}  // namespace vy::platform
