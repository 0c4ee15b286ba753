// Ending the voices of let-go notes once they have faded out of hearing: what is cut is quiet, the
// rest of the sound is untouched, and notes still held, by a key or by the pedal, ring on.
#include "platform/sdl/FadedTails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/sdl/SynthSettings.h"
#include "support/SoundFontTest.h"

namespace vy::platform {
namespace {

using audio::test::SoundFont;
constexpr std::size_t Chunk = 1024;  // a sound device's period
constexpr int Strings = 49;          // a slow release: about two seconds
constexpr double Decibels = 40;

struct Rendering {
    std::vector<float> stereo;
    std::vector<int> voices;  // after each chunk
    double releaseSeconds = 0;
};

enum class Hold { Key, LetGo, Pedal };

// A chord of the strings for half a second, then `how` for four seconds more.
Rendering render(Hold how, bool endTails) {
    fluid_settings_t* settings = newSynthSettings();
    fluid_synth_t* synth = newGameSynth(settings);
    EXPECT_NE(fluid_synth_sfload(synth, SoundFont, 1), FLUID_FAILED);
    fluid_synth_program_change(synth, 0, Strings);
    for (int key : {60, 64, 67}) fluid_synth_noteon(synth, 0, key, 100);
    FadedTails tails(Decibels, Decibels);
    Rendering result;
    const auto chunk = [&] {
        result.stereo.resize(result.stereo.size() + 2 * Chunk);
        float* at = result.stereo.data() + result.stereo.size() - 2 * Chunk;
        fluid_synth_write_float(synth, static_cast<int>(Chunk), at, 0, 2, at, 1, 2);
        if (endTails) tails.afterRendering(synth, static_cast<int>(Chunk));
        result.voices.push_back(fluid_synth_get_active_voice_count(synth));
    };
    while (result.stereo.size() < 2 * SynthSampleRate / 2) chunk();
    std::vector<fluid_voice_t*> voices(32, nullptr);
    fluid_synth_get_voicelist(synth, voices.data(), static_cast<int>(voices.size()) - 1, -1);
    for (fluid_voice_t* voice : voices) {
        if (voice == nullptr) break;
        result.releaseSeconds =
            std::max(result.releaseSeconds, std::exp2(fluid_voice_gen_get(voice, GEN_VOLENVRELEASE) / 1200.0));
    }
    if (how == Hold::Pedal) fluid_synth_cc(synth, 0, 64, 127);
    if (how != Hold::Key) {
        for (int key : {60, 64, 67}) fluid_synth_noteoff(synth, 0, key);
    }
    while (result.stereo.size() < 2 * SynthSampleRate * 9 / 2) chunk();
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

double seconds(std::size_t chunks) { return static_cast<double>(chunks * Chunk) / SynthSampleRate; }

// Seconds from the release (at half a second) until the last voice ended.
double tailSeconds(const Rendering& r) {
    const auto silent = std::find(r.voices.begin(), r.voices.end(), 0);
    return seconds(static_cast<std::size_t>(silent - r.voices.begin())) - 0.5;
}

float peak(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
    float most = 0;
    for (std::size_t i = from; i < std::min(to, stereo.size()); ++i) most = std::max(most, std::fabs(stereo[i]));
    return most;
}

using FadedTailsTest = audio::test::SoundFontTest;

TEST_F(FadedTailsTest, ALetGoNoteEndsOnceFadedAndOnlyTheQuietRestIsCut) {
    const Rendering whole = render(Hold::LetGo, false);
    const Rendering cut = render(Hold::LetGo, true);
    ASSERT_GT(whole.releaseSeconds, 1.0) << "the strings should let go slowly";

    // The release falls 96 dB in its time, so 40 dB of it take 40/96 of the time (the slowest
    // voice's). A voice is seen let go, seen faded, faded out and ended a chunk apart each: so late
    // by four chunks at most, never early.
    EXPECT_NEAR(tailSeconds(whole), whole.releaseSeconds, 0.1);
    const double expected = whole.releaseSeconds * Decibels / 96;
    EXPECT_GE(tailSeconds(cut), expected);
    EXPECT_LE(tailSeconds(cut), expected + 4 * seconds(1));

    // What is cut was 40 dB below the note: the rest is untouched, and the fade makes no click.
    std::vector<float> removed(whole.stereo.size());
    for (std::size_t i = 0; i < removed.size(); ++i) removed[i] = whole.stereo[i] - cut.stereo[i];
    const float note = peak(whole.stereo, 0, 2 * SynthSampleRate / 2);
    EXPECT_LT(peak(removed, 0, removed.size()), note * std::pow(10.0f, -(Decibels - 3) / 20))
        << "the cut took away more than a faded tail";
}

TEST_F(FadedTailsTest, NotesHeldByTheKeyOrByThePedalRingOn) {
    for (Hold how : {Hold::Key, Hold::Pedal}) {
        SCOPED_TRACE(how == Hold::Key ? "held by the key" : "held by the pedal");
        const Rendering whole = render(how, false);
        const Rendering cut = render(how, true);
        EXPECT_GT(cut.voices.back(), 0);
        EXPECT_EQ(cut.stereo, whole.stereo);
    }
}

// Seconds from its release until the first note's voices ended, when a second note begins a tenth of
// a second after the release: on the same key or on another, struck as hard as the first or softer.
double firstTailSeconds(int secondKey, int secondVelocity, double* releaseSeconds) {
    fluid_settings_t* settings = newSynthSettings();
    fluid_synth_t* synth = newGameSynth(settings);
    EXPECT_NE(fluid_synth_sfload(synth, SoundFont, 1), FLUID_FAILED);
    fluid_synth_program_change(synth, 0, Strings);
    FadedTails tails(Decibels, Decibels / 2);
    std::vector<float> stereo(2 * Chunk);
    const auto chunk = [&] {
        fluid_synth_write_float(synth, static_cast<int>(Chunk), stereo.data(), 0, 2, stereo.data(), 1, 2);
        tails.afterRendering(synth, static_cast<int>(Chunk));
    };
    fluid_synth_noteon(synth, 0, 60, 100);
    std::vector<fluid_voice_t*> voices(64, nullptr);
    fluid_synth_get_voicelist(synth, voices.data(), static_cast<int>(voices.size()) - 1, -1);
    const unsigned int first = fluid_voice_get_id(voices[0]);
    *releaseSeconds = 0;  // the slowest voice's
    for (std::size_t i = 0; voices[i] != nullptr; ++i) {
        *releaseSeconds =
            std::max(*releaseSeconds, std::exp2(fluid_voice_gen_get(voices[i], GEN_VOLENVRELEASE) / 1200.0));
    }
    for (int i = 0; i < 10; ++i) chunk();
    fluid_synth_noteoff(synth, 0, 60);
    std::size_t chunks = 0;
    for (; chunks < 200; ++chunks) {
        if (chunks == 4) fluid_synth_noteon(synth, 0, secondKey, secondVelocity);
        chunk();
        std::fill(voices.begin(), voices.end(), nullptr);
        fluid_synth_get_voicelist(synth, voices.data(), static_cast<int>(voices.size()) - 1, first);
        if (voices[0] == nullptr) break;
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return seconds(chunks);
}

TEST_F(FadedTailsTest, ATailUnderANewerNoteOfItsKeyStruckAsHardEndsSooner) {
    struct Case {
        const char* what;
        int key, velocity;
        double decibels;  // how far the first note's tail falls before it ends
    };
    for (const Case& c :
         {Case{"the same key as hard", 60, 100, Decibels / 2}, Case{"the same key harder", 60, 127, Decibels / 2},
          Case{"the same key softer, which does not hide it", 60, 40, Decibels},
          Case{"another key", 64, 100, Decibels}}) {
        double release = 0;
        const double tail = firstTailSeconds(c.key, c.velocity, &release);
        EXPECT_NEAR(tail, release * c.decibels / 96, 4 * seconds(1)) << c.what;
    }
}

}  // namespace
}  // namespace vy::platform
