// How the game's synthesizer loads a SoundFont's samples: a small SoundFont plays exactly as when
// every sample is loaded up front, where loading them on demand played past the ends of the drum
// samples that the SoundFont does not pad with silence.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/OfflineSynth.h"
#include "support/MidiBytes.h"
#include "support/SoundFontTest.h"

namespace vy::platform {
namespace {

using audio::test::SoundFont;
using SampleLoading = audio::test::SoundFontTest;

TEST_F(SampleLoading, ASmallSoundFontsDrumsSoundAsWhenLoadedWhole) {
    // Every drum of the kit, an eighth note apart at 120 a minute.
    audio::test::TrackBytes drums;
    for (int key = 35; key <= 81; ++key) drums.delta(key == 35 ? 0 : 240).raw({0x99, key, 110});
    drums.endOfTrack(960);
    const auto file = audio::test::midiFile(0, 480, {drums});
    SynthChoices game;
    game.tailDecibels = 0;  // both renderings let every voice ring to its end
    SynthChoices whole = game;
    whole.dynamicSamples = false;
    const OfflineRendering ours = renderMidi(SoundFont, file, 14, game);
    const OfflineRendering reference = renderMidi(SoundFont, file, 14, whole);
    ASSERT_EQ(ours.error, "");
    ASSERT_EQ(reference.error, "");
    EXPECT_TRUE(ours.stereo == reference.stereo);
}

}  // namespace
}  // namespace vy::platform
