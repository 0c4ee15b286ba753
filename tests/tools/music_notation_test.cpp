// The note notation of the music tool: what a small piece turns into, and faults named by line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "base/FileError.h"
#include "musicgen/MidiFile.h"
#include "musicgen/NotationParser.h"

namespace vy::music {
namespace {

// Parses short tunes held in strings and compares the resulting score and its MIDI bytes with
// expected values. The second test feeds the parser one faulty tune per table row and checks the
// file, line and wording carried by the FileError it throws. The last writes a faulty tune to disk
// and runs the tool as a separate process, checking its exit status and error text.
TEST(MusicNotation, ReadsNotesChordsRepeatsPatternsAndTies) {
    // Both parts must fill four bars of 3/4. In Lead, (@up)x2 gives four eighths and @up+2 two
    // more, which makes 3 beats; the dotted half chord fills bar 2, and the tied F#4 spans bars 3
    // and 4. One round of Kit is 1 + 1/2 + 1/2 + 1 = 3 beats, so x4 matches.
    const std::string source =
        "tempo 120   # two beats a second\n"
        "time 3/4\n"
        "pattern up\n"
        "  C4/8 E4/8\n"
        "end\n"
        "part Lead channel=1 program=1 gate=50\n"
        "  f | (@up)x2 @up+2 | [C4 E4 G4]/2. | r/4 F#4/2~ | F#4/4 r/2 |\n"
        "part Kit channel=10\n"
        "  (kick/4 snare/8! hat/8 r/4)x4\n";
    const Score score = parseNotation(source, "up.tune");
    ASSERT_EQ(score.parts.size(), 2u);
    EXPECT_EQ(score.lengthTicks, 4 * 3 * ticksPerQuarter);
    EXPECT_EQ(score.tempos.front().microsecondsPerQuarter, 500000);
    EXPECT_DOUBLE_EQ(secondsAt(score, score.lengthTicks), 6.0);

    const auto& lead = score.parts[0].notes;
    // Six pattern notes, the three notes of the chord, and a tied pair that counts as one note.
    ASSERT_EQ(lead.size(), 6u + 3u + 1u);
    // The source numbers programs from 1, the score from 0.
    EXPECT_EQ(score.parts[0].program, 0);
    EXPECT_EQ(lead[4].pitch, 62);  // the pattern a tone higher
    EXPECT_EQ(lead[5].tick, 5 * 240);
    EXPECT_EQ(lead[6].tick, 3 * ticksPerQuarter);  // the chord starts bar 2
    EXPECT_EQ(lead[9].pitch, 66);
    // Bars 1 and 2 take 6 quarters and the rest one more, so the tied note starts at 7.
    EXPECT_EQ(lead[9].tick, 7 * ticksPerQuarter);
    EXPECT_EQ(lead[9].length, 3 * ticksPerQuarter / 2);  // tied over the bar: 3 beats at half gate
    EXPECT_EQ(lead[0].velocity, 100);

    const auto& kit = score.parts[1].notes;
    EXPECT_EQ(kit[0].pitch, 36);
    EXPECT_GT(kit[1].velocity, kit[0].velocity);  // accented

    // The file closes every track at the loop length: format 1, tempo track first.
    const auto bytes = encodeMidiFile(score);
    ASSERT_GE(bytes.size(), 14u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MThd");
    EXPECT_EQ(bytes[9], 1);   // format 1
    EXPECT_EQ(bytes[11], 3);  // tempo track and two parts
    // MIDI stores numbers high byte first: 1 << 8 | 224 gives 480 ticks per quarter.
    EXPECT_EQ(bytes[12] << 8 | bytes[13], 480);
}

TEST(MusicNotation, FaultsNameTheFileAndLine) {
    struct Case {
        const char* name;
        std::string source;
        int line;
        const char* says;
    };
    const std::string head = "tempo 100\npart A channel=1 program=1\n";
    // The expected line is where the parser puts the blame, not always where the music goes wrong:
    // a part that ends inside a bar is reported at its "part" line, here 2.
    const Case cases[] = {
        {"unknown note", head + "C4/4 H4/4\n", 3, "is not a note"},
        {"bar line mid-bar", head + "C4/4 C4/4\nC4/8 | C4/2.\n", 4, "bar line in the middle of bar 1"},
        {"odd note value", head + "C4/3\n", 3, "note values are"},
        {"drum outside channel 10", head + "kick/4\n", 3, "channel 10"},
        {"unclosed repeat", head + "( C4/1\n", 3, "not closed"},
        {"undefined pattern", head + "@riff\n", 3, "no pattern"},
        {"self-using pattern", "tempo 90\npattern a\n @a\nend\npart A channel=1 program=1\n@a\n", 3, "nest too deep"},
        {"tie to another note", head + "C4/4~ D4/4 r/2\n", 3, "different note"},
        {"parts of unequal length", head + "C4/1\npart B channel=2 program=33\nC2/2\n", 4, "lasts 0 bars and 2 beats"},
        {"loop ends inside a bar", head + "C4/2\n", 2, "ends inside a bar"},
        {"missing program", "tempo 90\npart A channel=3\nC4/1\n", 2, "needs program"},
        {"program out of range", "tempo 90\npart A channel=3 program=129\nC4/1\n", 2, "from 1 to 128"},
        {"shared channel", head + "C4/1\npart B channel=1 program=2\nC4/1\n", 4, "used by two parts"},
        {"no tempo", "part A channel=1 program=1\nC4/1\n", 1, "no \"tempo\""},
        {"header after a part", head + "C4/1\ntempo 80\n", 4, "belongs before"},
        {"empty part", "tempo 90\npart A channel=1 program=1\n", 2, "has no notes"},
        {"runaway repeats", "tempo 90\npattern a\n(C4/1)x256\nend\npart A channel=1 program=1\n((@a)x256)x256\n", 3,
         "beyond 4000 bars"},
        {"unclosed pattern", "tempo 90\npattern a\nC4/4\n", 2, "not closed with \"end\""},
        // Repeats of what takes no time never make the part grow; they once ran for hours.
        {"repeats of a dynamic", head + "C4/1\n( ( ( ( mf )x256 )x256 )x256 )x256\n", 4, "check the repeats"},
        {"repeats of nothing", head + "C4/1\n( ( ( ( )x256 )x256 )x256 )x256\n", 4, "check the repeats"},
    };
    for (const auto& c : cases) {
        try {
            parseNotation(c.source, "bad.tune");
            ADD_FAILURE() << c.name << ": no fault reported";
        } catch (const FileError& error) {
            EXPECT_EQ(error.file(), "bad.tune") << c.name;
            EXPECT_EQ(error.line(), c.line) << c.name << ": " << error.what();
            EXPECT_NE(error.problem().find(c.says), std::string::npos) << c.name << ": " << error.what();
            // Searching with rfind from position 0 can match only at the start, so the message
            // must begin with file and line.
            EXPECT_EQ(std::string(error.what()).rfind("bad.tune:" + std::to_string(c.line) + ": ", 0), 0u) << c.name;
        }
    }
}

// The build runs the tool itself: a bad source must fail the build with FILE:LINE and leave no file
// behind that a later build would take for finished.
TEST(MusicNotation, ToolFailsOnABadSourceAndWritesNothing) {
    const auto folder = std::filesystem::temp_directory_path() / ("vy-music-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto source = folder / "Bad.tune";
    const auto output = folder / "Music" / "Bad.mid";
    const auto messages = folder / "messages.txt";
    std::ofstream(source) << "tempo 100\npart A channel=1 program=1\nC4/4 X4/4 r/2\n";
    const std::string command =
        std::string(VY_MUSICGEN) + " midi " + source.string() + " " + output.string() + " 2> " + messages.string();
    const int status = std::system(command.c_str());
    // The messages are read into memory first, as they lie in the folder that is removed next.
    std::stringstream said;
    said << std::ifstream(messages).rdbuf();
    std::filesystem::remove_all(folder);
    EXPECT_NE(status, 0);
    EXPECT_NE(said.str().find(source.string() + ":3: "), std::string::npos) << said.str();
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace vy::music
