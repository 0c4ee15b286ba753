// The damaged-file sweep: how a run is judged, where files are cut and flipped, and how a run under
// a time limit ends.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Damage.h"
#include "GameRun.h"
#include "Judge.h"

namespace {

using Faults = std::set<std::string>;

// A run is written as exit status, whether it timed out, standard error and trace. The field told
// says whether the judge must find that the game reported something, and faults is the exact set
// expected, so an extra fault fails a case as much as a missing one.
struct JudgeCase {
    const char* what;
    sweep::ShippedFile file;
    bool damagedEmpty;
    sweep::RunResult run;
    bool told;
    Faults faults;
};

TEST(SweepJudge, CountsEachFaultOfTheGame) {
    const sweep::ShippedFile bgx{"Data", "Cave.bgx"};
    const sweep::ShippedFile mid{"Music", "Tune.mid"};
    const sweep::ShippedFile walk{"Data", "Walkthrough.txt"};
    // The event spells the file in capitals, unlike "Tune.mid", so the music case also shows that
    // case is ignored when the trace is matched.
    const std::string musicEvent = "{\"event\": \"music\", \"file\": \"TUNE.MID\"}\n";
    // Several cases differ in one thing only. An error must not exit with 0 unless the file is
    // music, and a warning must not stop the run. Status 4 is accepted for the walkthrough,
    // whereas status 5 counts as a crash. Silence is a fault for an empty file, but not for a .dbg
    // file or for music the trace does not show as played. A hang has status -1 and still must not
    // be counted as a crash.
    const std::vector<JudgeCase> cases{
        {"nothing said", bgx, false, {0, false, "", ""}, false, {}},
        {"a sound fault", bgx, false, {1, false, "Cave.bgx:3: a row is short\n", ""}, true, {}},
        {"named in another case", bgx, false, {1, false, "cave.BGX:3: a row is short\n", ""}, true, {}},
        {"no line", bgx, false, {1, false, "Cave.bgx: a row is short\n", ""}, true, {"no line"}},
        {"a picture needs no line", {"Graphics", "a.bmp"}, false, {1, false, "a.bmp: cut short\n", ""}, true, {}},
        {"a broken line", bgx, false, {1, false, "Cave.bgx:3: a row\nis short\n", ""}, true, {"two lines"}},
        {"a control character in the trace",
         bgx,
         false,
         {1, false, "Cave.bgx:3: a row\n", "{\"event\": \"error\", \"text\": \"a\\u0007row\"}\n"},
         true,
         {"two lines"}},
        {"a cut-off trace line is no event",
         bgx,
         false,
         {1, false, "Cave.bgx:3: a row\n", "{\"event\": \"error\", \"text\": \"a\\nrow\""},
         true,
         {}},
        {"told twice", bgx, false, {1, false, "Cave.bgx:3: short\nCave.bgx:3: short\n", ""}, true, {"repeated"}},
        {"elsewhere", bgx, false, {1, false, "Other.bgx:3: short\n", ""}, true, {"elsewhere"}},
        {"an empty file read in silence", bgx, true, {0, false, "", ""}, false, {"silent"}},
        {"an empty debug file may be silent", {"Data", "Cave.dbg"}, true, {0, false, "", ""}, false, {}},
        {"music never played may be silent", mid, true, {0, false, "", ""}, false, {}},
        {"music played in silence", mid, true, {0, false, "", musicEvent}, false, {"silent"}},
        {"music goes on after its fault", mid, false, {0, false, "Tune.mid: cut short\n", ""}, true, {}},
        {"an error that exits 0", bgx, false, {0, false, "Cave.bgx:3: short\n", ""}, true, {"exit"}},
        {"a warning goes on", bgx, false, {0, false, "Cave.bgx:3: warning: odd\n", ""}, true, {}},
        {"a warning that stops", bgx, false, {1, false, "Cave.bgx:3: warning: odd\n", ""}, true, {"exit"}},
        {"the demo misses a goal", walk, false, {4, false, "Walkthrough.txt:2: not reached\n", ""}, true, {}},
        {"the demo ends as a world fault", walk, false, {1, false, "Walkthrough.txt:2: bad\n", ""}, true, {"exit"}},
        {"a signal", bgx, false, {-11, false, "", ""}, false, {"crash"}},
        {"an unknown status", bgx, false, {5, false, "Cave.bgx:3: short\n", ""}, true, {"crash"}},
        {"a sanitizer report",
         bgx,
         false,
         {1, false, "==1==ERROR: AddressSanitizer: heap\n", ""},
         true,
         {"crash", "elsewhere"}},
        {"a hang is no crash", bgx, false, {-1, true, "", ""}, false, {"hang"}},
    };
    for (const auto& c : cases) {
        const sweep::Verdict verdict = sweep::judge(c.file, c.damagedEmpty, 100, c.run);
        EXPECT_EQ(verdict.told, c.told) << c.what;
        EXPECT_EQ(verdict.faults, c.faults) << c.what;
    }
}

TEST(SweepJudge, ReadsMessagesAsFileLineText) {
    const auto withLine = sweep::readMessage("Cave.bgx:12: a row is short");
    ASSERT_TRUE(withLine);
    EXPECT_EQ(withLine->file, "Cave.bgx");
    EXPECT_EQ(withLine->line, "12");
    EXPECT_EQ(withLine->text, "a row is short");
    const auto withoutLine = sweep::readMessage("a.bmp: 12: cut");
    ASSERT_TRUE(withoutLine);
    // The line number must follow the first colon directly. Here a space comes first, so "12"
    // belongs to the text.
    EXPECT_EQ(withoutLine->line, "");
    EXPECT_EQ(withoutLine->text, "12: cut");
    // In turn these lack a colon, a file name, the space after the line number, and a number where
    // the line should be.
    for (const char* notOne : {"no colon", ": no file", "Cave.bgx:12 no space", "Cave.bgx:x: word"}) {
        EXPECT_FALSE(sweep::readMessage(notOne)) << notOne;
    }
}

TEST(SweepDamage, CutsEmptyOneByteEvenlyAndOneShort) {
    EXPECT_EQ(sweep::cutPoints(0, 8), (std::vector<std::size_t>{0}));
    EXPECT_EQ(sweep::cutPoints(1, 8), (std::vector<std::size_t>{0}));
    // The cuts are 0, 1, evenly spaced ones and one byte short of the end. With 8 cuts the five
    // inner ones are sixths of 100 rounded down: 16, 33, 50, 66 and 83. Small files give fewer,
    // because cuts that coincide are kept once and the full length is not a cut.
    EXPECT_EQ(sweep::cutPoints(100, 4), (std::vector<std::size_t>{0, 1, 50, 99}));
    EXPECT_EQ(sweep::cutPoints(100, 8), (std::vector<std::size_t>{0, 1, 16, 33, 50, 66, 83, 99}));
    EXPECT_EQ(sweep::cutPoints(3, 8), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(SweepDamage, FlipsOneByteEachTheSameForASeed) {
    const std::string data(64, 'a');
    sweep::SeededRandom first(7);
    sweep::SeededRandom again(7);
    sweep::SeededRandom other(8);
    const auto copies = sweep::damagedCopies(data, 4, 6, first);
    const auto repeated = sweep::damagedCopies(data, 4, 6, again);
    const auto different = sweep::damagedCopies(data, 4, 6, other);
    // Four cuts come first, then six copies with a changed byte.
    ASSERT_EQ(copies.size(), 10U);
    bool anyDifferent = false;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i].how, repeated[i].how);
        EXPECT_EQ(copies[i].bytes, repeated[i].bytes);
        // One differing copy is enough, since the cuts do not depend on the seed and two seeds may
        // agree on some flips.
        anyDifferent = anyDifferent || copies[i].bytes != different[i].bytes;
    }
    EXPECT_TRUE(anyDifferent);
    for (std::size_t i = 4; i < copies.size(); ++i) {
        // The description of a flip carries the byte's position after its first five characters,
        // and it has to name the byte that really changed.
        const std::size_t at = std::stoul(copies[i].how.substr(5));
        ASSERT_EQ(copies[i].bytes.size(), data.size());
        std::size_t changed = 0;
        for (std::size_t j = 0; j < data.size(); ++j) {
            changed += copies[i].bytes[j] != data[j] ? 1 : 0;
        }
        EXPECT_EQ(changed, 1U) << copies[i].how;
        EXPECT_NE(copies[i].bytes[at], data[at]) << copies[i].how;
    }
    EXPECT_TRUE(sweep::damagedCopies("", 4, 6, first).size() == 1);  // an empty file is only "cut" once
}

TEST(SweepRun, KeepsStandardErrorAndTellsHowTheRunEnded) {
    // Only standard error is kept, so "out" must not appear in the result. The word after "err"
    // proves that the given variable reached the child.
    const auto said = sweep::runWithLimit({"/bin/sh", "-c", "echo out; echo \"err $SWEEP_WORD\" >&2; exit 3"},
                                          {{"SWEEP_WORD", "given"}}, 10);
    EXPECT_EQ(said.status, 3);
    EXPECT_FALSE(said.timedOut);
    EXPECT_EQ(said.errors, "err given\n");

    const auto killed = sweep::runWithLimit({"/bin/sh", "-c", "kill -SEGV $$"}, {}, 10);
    // A run ended by a signal reports the negated signal number, and SIGSEGV is 11. The shell
    // sends it to itself through $$.
    EXPECT_EQ(killed.status, -11);

    // The limit is in seconds and far below the sleep of 30. What was written before the limit
    // must survive the forced end.
    const auto hung = sweep::runWithLimit({"/bin/sh", "-c", "echo started >&2; sleep 30"}, {}, 0.3);
    EXPECT_TRUE(hung.timedOut);
    EXPECT_EQ(hung.status, -1);
    EXPECT_EQ(hung.errors, "started\n");

    // A program that cannot be started throws instead of returning a status, so it cannot be
    // mistaken for a run that failed.
    EXPECT_THROW(sweep::runWithLimit({"/nowhere/veyrune"}, {}, 1), std::runtime_error);
}

}  // namespace
