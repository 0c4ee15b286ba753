// Where the desktop's synthesizer starts a piece that begins part-way: the tick the merged tempo map
// reaches at that time.
#include "platform/sdl/MidiSeek.h"

#include <gtest/gtest.h>

#include "audio/MidiBytes.h"

namespace vy::platform {
namespace {

TEST(MidiSeek, FollowsTheTempoMapOfEveryTrack) {
    audio::test::TrackBytes notes;
    notes.delta(0).raw({0x90, 60, 100}).delta(1920).raw({60, 0}).endOfTrack(0);
    audio::test::TrackBytes tempos;
    tempos.tempo(0, 500000).tempo(960, 250000).endOfTrack(0);
    const auto file = audio::test::midiFile(1, 480, {notes, tempos});
    struct Case {
        double seconds;
        std::int64_t tick;
    };
    for (const Case& c : {Case{0, 0}, Case{0.5, 480}, Case{1.0, 960}, Case{1.25, 1440}, Case{1.5, 1920}}) {
        EXPECT_EQ(midiTickAtSeconds(file, c.seconds), c.tick) << c.seconds << " s";
    }
    EXPECT_EQ(midiTickAtSeconds(std::span(file).first(10), 1.0), 0);  // cut off in its header

    // Damaged files give some tick and never a read outside the buffer (the sanitizers watch).
    for (std::size_t size = 0; size < file.size(); ++size) midiTickAtSeconds(std::span(file).first(size), 1.0);
    for (std::size_t at = 0; at < file.size(); ++at) {
        for (int value : {0x00, 0x7F, 0x80, 0xFF}) {
            auto corrupt = file;
            corrupt[at] = static_cast<std::uint8_t>(value);
            EXPECT_GE(midiTickAtSeconds(corrupt, 1.0), 0);
        }
    }
}

}  // namespace
}  // namespace vy::platform
