#include "base/MidiFile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/MidiBytes.h"

namespace vy {
namespace {

namespace test = audio::test;
using test::Bytes;
using test::TrackBytes;

// Notes in the first track, the tempo map in the second: the tempo halves the quarter note at tick 960.
// The note track uses running status and carries a system exclusive message and a text event whose
// bytes look like status bytes, which a careless reader would take for events.
Bytes twoTrackPiece() {
    TrackBytes notes;
    notes.delta(0)
        .raw({0xC0, 0x05})  // program change: one data byte
        .delta(0)
        .raw({0x90, 60, 100})
        .delta(480)
        .raw({60, 0})  // running status: note off by velocity 0
        .delta(0)
        .raw({62, 100})
        .delta(0)
        .raw({0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7})
        .delta(480)
        .raw({0x80, 62, 64})
        .delta(0)
        .raw({0xFF, 0x01, 0x03, 0x90, 0xFF, 0x2F})
        .delta(960)
        .raw({0x90, 64, 100})
        .delta(0)
        .raw({64, 0})
        .endOfTrack(0);  // last event at tick 1920
    TrackBytes tempos;
    tempos.tempo(0, 500000).tempo(960, 250000).endOfTrack(0);
    return test::midiFile(1, 480, {notes, tempos});
}

TEST(MidiFile, MergesTheTempoMapOfEveryTrack) {
    const MidiSummary summary = summarizeMidi(twoTrackPiece());
    EXPECT_EQ(summary.format, 1);
    EXPECT_EQ(summary.tracks, 2);
    EXPECT_EQ(summary.lastTick, 1920u);
    EXPECT_EQ(summary.tempoChanges, 2);
    // Two quarters at 0.5 s, two at 0.25 s.
    EXPECT_DOUBLE_EQ(summary.durationSeconds, 1.5);
}

// The messages of both tracks in time order, each at its time along the merged tempo map; the system
// exclusive and text events are not messages, and the running-status note off keeps its bytes.
TEST(MidiFile, GivesTheChannelMessagesInTimeOrder) {
    TrackBytes notes;
    notes.delta(0).raw({0xC0, 0x05}).delta(960).raw({0x90, 62, 100}).delta(960).raw({62, 0}).endOfTrack(0);
    TrackBytes late;
    late.delta(1440).raw({0xB1, 7, 90}).delta(0).raw({0xE1, 0x00, 0x40}).endOfTrack(0);
    TrackBytes tempos;
    tempos.tempo(0, 500000).tempo(960, 250000).endOfTrack(0);
    const MidiPiece piece = readMidi(test::midiFile(1, 480, {notes, late, tempos}));
    struct Expected {
        double seconds;
        int status, data1, data2;
    };
    const Expected expected[] = {
        {0.0, 0xC0, 5, 0}, {1.0, 0x90, 62, 100}, {1.25, 0xB1, 7, 90}, {1.25, 0xE1, 0x00, 0x40}, {1.5, 0x90, 62, 0}};
    ASSERT_EQ(piece.messages.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(piece.messages[i].seconds, expected[i].seconds);
        EXPECT_EQ(piece.messages[i].status, expected[i].status);
        EXPECT_EQ(piece.messages[i].data1, expected[i].data1);
        EXPECT_EQ(piece.messages[i].data2, expected[i].data2);
    }
    const MidiPiece withSysex = readMidi(twoTrackPiece());
    EXPECT_EQ(withSysex.messages.size(), 7u) << "a program change and three notes, each on and off";
}

TEST(MidiFile, DurationIsTheTimeOfTheLastEventOfAnyTrack) {
    struct Case {
        const char* name;
        Bytes file;
        double seconds;
    };
    TrackBytes defaultTempo;
    defaultTempo.delta(0).raw({0x90, 60, 100}).delta(960).raw({0x80, 60, 0}).endOfTrack(0);

    TrackBytes shortNotes;
    shortNotes.delta(0).raw({0x99, 36, 100}).delta(960).raw({36, 0}).endOfTrack(0);
    TrackBytes longConductor;
    longConductor.tempo(0, 1000000).endOfTrack(3840);

    TrackBytes longDelta;
    longDelta.tempo(0, 1000000).delta(200000).raw({0xB0, 7, 100}).endOfTrack(0);

    TrackBytes smpte;
    smpte.tempo(0, 250000).delta(2500).raw({0x90, 60, 0});  // no end-of-track event at all

    Bytes unknownChunk = test::midiFile(0, 480, {defaultTempo});
    Bytes vendorChunk;
    test::appendChunk(vendorChunk, "XFIH", {1, 2, 3});
    unknownChunk.insert(unknownChunk.begin() + 14, vendorChunk.begin(), vendorChunk.end());

    const Case cases[] = {
        {"format 0 at the default 120 beats a minute", test::midiFile(0, 480, {defaultTempo}), 1.0},
        {"a conductor track that outlasts the notes", test::midiFile(1, 480, {shortNotes, longConductor}), 8.0},
        {"a three-byte delta time", test::midiFile(0, 1000, {longDelta}), 200.0},
        {"SMPTE time: 25 frames of 40 ticks, tempo ignored", test::midiFile(0, 0xE728, {smpte}), 2.5},
        {"an unknown chunk before the track", unknownChunk, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(summarizeMidi(c.file).durationSeconds, c.seconds);
    }
}

TEST(MidiFile, RejectsMalformedFiles) {
    TrackBytes fine;
    fine.delta(0).raw({0x90, 60, 100}).endOfTrack(480);
    TrackBytes noStatus;
    noStatus.delta(0).raw({60, 100}).endOfTrack(0);
    TrackBytes fiveByteDelta;
    fiveByteDelta.raw({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 100});
    TrackBytes cutNote;
    cutNote.delta(0).raw({0x90, 60});
    TrackBytes longSysex;
    longSysex.delta(0).raw({0xF0, 0x40, 0x01});

    Bytes wrongTrackCount = test::midiFile(1, 480, {fine, fine});
    wrongTrackCount.resize(wrongTrackCount.size() - fine.bytes().size() - 8);
    Bytes chunkPastEnd = test::midiFile(0, 480, {fine});
    chunkPastEnd.pop_back();

    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not MIDI", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}},
        {"header only", test::midiFile(0, 480, {})},
        {"format 3", test::midiFile(3, 480, {fine})},
        {"division 0", test::midiFile(0, 0, {fine})},
        {"running status with no status before it", test::midiFile(0, 480, {noStatus})},
        {"a delta time of five bytes", test::midiFile(0, 480, {fiveByteDelta})},
        {"a note cut off by the end of its track", test::midiFile(0, 480, {cutNote})},
        {"system exclusive longer than its track", test::midiFile(0, 480, {longSysex})},
        {"fewer tracks than the header announces", wrongTrackCount},
        {"a track chunk longer than the file", chunkPastEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(summarizeMidi(c.file), MidiFormatError);
    }
}

// Every truncation and many single-byte corruptions of a good file either parse or throw; under the
// sanitizers this also proves that nothing reads outside the buffer.
TEST(MidiFile, SurvivesTruncatedAndCorruptedFiles) {
    const Bytes good = twoTrackPiece();
    auto probe = [](const Bytes& bytes) {
        try {
            const MidiSummary summary = summarizeMidi(bytes);
            EXPECT_TRUE(std::isfinite(summary.durationSeconds));
            EXPECT_GE(summary.durationSeconds, 0.0);
        } catch (const MidiFormatError&) {
        }
    };
    for (std::size_t size = 0; size < good.size(); ++size)
        probe(Bytes(good.begin(), good.begin() + static_cast<long>(size)));
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (int value : {0x00, 0x7F, 0x80, 0xF0, 0xFF}) {
            Bytes corrupt = good;
            corrupt[at] = static_cast<std::uint8_t>(value);
            probe(corrupt);
        }
    }
}

}  // namespace
}  // namespace vy
