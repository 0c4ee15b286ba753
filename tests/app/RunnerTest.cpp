// The headless runner as tests and bug reports use it: the game binary on a tiny world of its own,
// driven by input scripts, judged by its exit status, trace and state dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Bitmaps.h"

namespace vy::app {
namespace {

namespace fs = std::filesystem;

// Starts the game binary as a child process on a small world in a temporary folder and judges it
// from outside. SetUp copies the fixture data and paints plain bitmaps with writeBmp; run writes
// the script, starts the binary through the shell and gathers exit status, error output, trace and
// state dump into a RunResult. The tests then search those texts for fragments or compare them
// whole. Runs within one test share the same root folder, so files a test changes stay changed for
// its next run.
void writeBmp(const fs::path& path, int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::ofstream(path, std::ios::binary) << test::bmpBytes(width, height, r, g, b);
}

// Reads in binary so that line ends come through untouched. A file that cannot be opened gives an
// empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RunResult {
    // Stays -1 when the command did not exit normally, which no expected status equals.
    int status = -1;
    std::string errors;
    std::string trace;
    std::string dump;
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together give each test a folder of its own, even when several
        // test processes run at once.
        root = fs::temp_directory_path() / ("veyrune-runner-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Graphics");
        fs::create_directories(root / "Music");
        // Without the recursive option this copies the files directly in Data but not any
        // subfolders; the copy also creates root/Data.
        fs::copy(fs::path(VY_TEST_DIR) / "fixtures" / "Data", root / "Data");
        writeBmp(root / "Graphics" / "Fx_Floor.bmp", 33, 33, 90, 140, 60);
        writeBmp(root / "Graphics" / "Fx_Wall.bmp", 33, 33, 80, 70, 60);
        writeBmp(root / "Graphics" / "Vy_Tarq.bmp", 100, 100, 200, 150, 100);
        writeBmp(root / "Graphics" / "Vy_ArrowOn.bmp", 19, 12, 255, 255, 255);
        writeBmp(root / "Graphics" / "Vy_ArrowOff.bmp", 19, 12, 0, 0, 0);
        writeBmp(root / "Graphics" / "Vy_Title.bmp", 559, 403, 160, 20, 20);
        // The child process inherits this, so configuration looked up through XDG_CONFIG_HOME is
        // sought in the test's folder and not in the home of whoever runs the tests.
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(root); }

    RunResult run(const std::string& script, const std::string& extra = "--start game") {
        // The temporary stream closes at the end of the statement, so the script is fully on disk
        // before the game starts.
        std::ofstream(root / "script.txt") << script;
        std::string command = std::string(VY_GAME_DIR) + "/veyrune --headless --root " + root.string() + " " + extra +
                              " --input " + (root / "script.txt").string() + " --trace " +
                              (root / "trace.jsonl").string() + " --dump-state " + (root / "dump.json").string() +
                              " 2>" + (root / "errors.txt").string();
        // A second run in the same test must not be credited with the first one's trace or dump; a
        // run that writes none then leaves these strings empty.
        fs::remove(root / "trace.jsonl");
        fs::remove(root / "dump.json");
        int raw = std::system(command.c_str());
        RunResult result;
        // std::system returns a wait status, not the exit code itself, so it has to be unpacked.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.errors = slurp(root / "errors.txt");
        if (fs::exists(root / "trace.jsonl")) result.trace = slurp(root / "trace.jsonl");
        if (fs::exists(root / "dump.json")) result.dump = slurp(root / "dump.json");
        return result;
    }

    fs::path root;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(RunnerTest, AWalkEndsWithTheDumpOfWhereTheHeroStands) {
    RunResult result = run("key Right 2\nkey Down\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(has(result.dump, "\"world\":\"DARKNESS\"")) << result.dump.substr(0, 300);
    EXPECT_TRUE(has(result.dump, "\"index\":74"));
    EXPECT_TRUE(has(result.dump, "\"targetCell\":74"));
    // Cells count from 1 in rows of 11, and a tile is 33 pixels wide and high. Cell 74 is 73 steps
    // past the first: 6 full rows and 7 columns, so top is 6 * 33 = 198 and left is 7 * 33 = 231.
    EXPECT_TRUE(has(result.dump, "\"hero\":{\"left\":231,\"top\":198,\"visible\":true}"));
    EXPECT_TRUE(has(result.dump, "\"picture\":\"Fx_Wall.bmp\",\"tag\":\"1\""));
    EXPECT_TRUE(has(result.trace, "{\"t\":0,\"event\":\"input\""));
    // Presses are 50 ms apart: Right at 0 and 50, Down at 100.
    EXPECT_TRUE(has(result.trace, "{\"t\":100,\"event\":\"input\""));
    EXPECT_TRUE(has(result.trace, "\"event\":\"exit\",\"code\":0}"));
}

TEST_F(RunnerTest, AWorldEnteredStraightAwayDoesNotFlashAsDarknessDid) {
    // Cave gets the very data of Darkness under another name, so differing world files cannot
    // explain a difference in flashing.
    for (const char* ending : {".Exi", ".bbi", ".bgx", ".bid"}) {
        fs::copy_file(root / "Data" / (std::string("Darkness") + ending),
                      root / "Data" / (std::string("Cave") + ending));
    }
    RunResult result = run("wait 200\n", "--start game --world Cave");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(has(result.dump, "\"world\":\"CAVE\"")) << result.dump.substr(0, 300);
    EXPECT_TRUE(has(result.dump, "\"screenFlashing\":0")) << result.dump.substr(0, 600);
}

TEST_F(RunnerTest, AMessagePointOpensTheDialogueAndTheDumpShowsIt) {
    // The fifth Up, at 200 ms, meets the wall and opens the dialogue; the script ends there, so
    // the dump catches it still open.
    RunResult open = run("key Up 5\n");
    ASSERT_EQ(open.status, 0) << open.errors;
    EXPECT_TRUE(
        has(open.dump,
            "{\"name\":\"FrmTransmission\",\"visible\":true,\"enabled\":true,\"text\":\"A wall, cold and wet.\"}"))
        << open.dump;
    EXPECT_TRUE(
        has(open.trace, "\"event\":\"transmission\",\"portrait\":\"Vy_Tarq.bmp\",\"text\":\"A wall, cold and wet.\""));

    // The dialogue closes only as the run unwinds, after the exit: the exit stays the trace's last line.
    const std::string lastLine = "{\"t\":200,\"event\":\"exit\",\"code\":0}\n";
    // The sizes are unsigned: with a shorter trace the subtraction below would wrap round to a
    // huge position.
    ASSERT_GE(open.trace.size(), lastLine.size());
    EXPECT_EQ(open.trace.substr(open.trace.size() - lastLine.size()), lastLine) << open.trace;

    RunResult closed = run("key Up 5\nkey Ctrl\nkey Right\n");
    ASSERT_EQ(closed.status, 0) << closed.errors;
    // The walk test puts the start at 74 - 11 - 2 = 61. Four Ups lead to 61 - 44 = 17, the fifth
    // is stopped by the wall, and once Ctrl has closed the dialogue Right leads to 18.
    EXPECT_TRUE(has(closed.dump, "\"index\":18"));
    EXPECT_FALSE(has(closed.dump, "\"name\":\"FrmTransmission\""));
}

TEST_F(RunnerTest, TheSameScriptGivesTheSameTrace) {
    const std::string script = "key Right\nwait 700\nkey Up 5\nkey Space\nkey Left 3\n";
    RunResult first = run(script);
    RunResult second = run(script);
    ASSERT_EQ(first.status, 0) << first.errors;
    // Two empty traces would also be equal, so the comparison needs this to mean anything.
    EXPECT_FALSE(first.trace.empty());
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(first.dump, second.dump);
}

TEST_F(RunnerTest, AMalformedScriptStopsBeforeAnythingRuns) {
    // The first line is good on purpose: an empty trace shows that the whole script is read before
    // its first command is played. Status 2 tells this apart from the 1 of a fault met while
    // running.
    RunResult result = run("key Right\nkey Sideways\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(has(result.errors, "script.txt:2: unknown key \"Sideways\"")) << result.errors;
    EXPECT_TRUE(result.trace.empty());
    EXPECT_TRUE(result.dump.empty());
}

TEST_F(RunnerTest, AMissingDataFileIsReportedByNameAndEndsTheRun) {
    fs::remove(root / "Data" / "Darkness.bid");
    RunResult result = run("key Right\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(has(result.errors, "Darkness.bid")) << result.errors;
    // Unlike a bad script, this fault comes once the trace is open, so it is recorded there as
    // well.
    EXPECT_TRUE(has(result.trace, "\"event\":\"error\""));
}

TEST_F(RunnerTest, AScriptThatEndsInsideAModalBoxDumpsTheBoxAsItStands) {
    // The test writes no save, so starting from slot 1 brings up the box, and a script that only
    // waits leaves it unanswered.
    RunResult result = run("wait 100\n", "--start slot1");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(has(result.dump, "{\"name\":\"MessageBox\",\"visible\":true,\"enabled\":true,\"title\":\"Load Game\""))
        << result.dump;
    EXPECT_TRUE(has(result.dump, "\"time\":100"));
}

// Closing while a game is in play asks first; No goes on playing, Yes ends the run. The title menu
// closes at once.
TEST_F(RunnerTest, ClosingAsksWhileAGameIsInPlay) {
    struct Case {
        const char* name;
        const char* script;
        const char* start;
        // Whether the question must appear in the trace; false also demands that it does not.
        bool asked;
        bool ended;  // before the script ran out: the last command never ran
    } cases[] = {
        {"close button, No", "close\nclick MessageBox.No\nkey Right\n", "--start game", true, false},
        {"close button, Yes", "close\nclick MessageBox.Yes\nkey Right\n", "--start game", true, true},
        {"Escape, Enter is Yes", "key Escape\nkey Enter\nkey Right\n", "--start game", true, true},
        {"Escape, Escape is No", "key Escape\nkey Escape\nkey Right\n", "--start game", true, false},
        {"title menu", "close\nkey Right\n", "--start title", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult result = run(c.script, c.start);
        ASSERT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(has(result.trace, "\"event\":\"msgbox\",\"text\":\"Quit? Progress since your last save is lost.\""),
                  c.asked)
            << result.trace;
        // Right, key 39, is the last command of each script and appears nowhere else in it, so its
        // presence in the trace shows that the game outlived the attempt to close it.
        EXPECT_EQ(has(result.trace, "\"key\":39"), !c.ended) << result.trace;
    }
}

// Golden runs: the trace and dump of a script on the tiny world, compared whole. After a deliberate
// change of the game's behaviour, VY_UPDATE_GOLDEN=1 writes the new expectations.
TEST_F(RunnerTest, GoldenRunsGiveTheirRecordedTraceAndDump) {
    const fs::path golden = fs::path(VY_TEST_DIR) / "golden";
    // A name stands for three files in the golden folder: NAME.txt with the script,
    // NAME.trace.jsonl and NAME.dump.json. Another run needs its name here and its script there;
    // the other two can be written by an update run.
    for (const char* name : {"bump-and-page"}) {
        RunResult result = run(slurp(golden / (std::string(name) + ".txt")));
        ASSERT_EQ(result.status, 0) << name << ": " << result.errors;
        for (std::string* text : {&result.trace, &result.dump}) {
            // The root folder's name holds the process id and differs from run to run, so each
            // mention becomes ROOT before comparing or recording. The search can restart from the
            // beginning because the replacement does not contain the path.
            for (std::size_t at; (at = text->find(root.string())) != std::string::npos;) {
                text->replace(at, root.string().size(), "ROOT");
            }
        }
        const fs::path trace = golden / (std::string(name) + ".trace.jsonl");
        const fs::path dump = golden / (std::string(name) + ".dump.json");
        // Being set is enough, even to an empty value. The files are written before the comparison
        // below, so an updating run compares the results with what it has just recorded.
        if (std::getenv("VY_UPDATE_GOLDEN")) {
            std::ofstream(trace, std::ios::binary) << result.trace;
            std::ofstream(dump, std::ios::binary) << result.dump;
        }
        EXPECT_EQ(result.trace, slurp(trace)) << name;
        EXPECT_EQ(result.dump, slurp(dump)) << name;
    }
}

TEST_F(RunnerTest, AClickOnAHiddenControlIsIgnoredAndTraced) {
    RunResult result = run("click Form2.Label5\n", "--start title");
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(has(result.trace, "\"event\":\"ignored\"")) << result.trace;
    // The click must also have no effect: no load was asked for.
    EXPECT_TRUE(has(result.dump, "\"loadRequested\":0"));
}

// A one-room overworld and a save standing in it.
void writeOverworld(const fs::path& data) {
    std::string tiles, walls;
    // Eleven rows of eleven cells each; the tile digit 1 matches the number of the one entry in
    // the .bid file below.
    for (int row = 0; row < 11; ++row) {
        tiles += std::string(11, '1') + "\r\n";
        walls += std::string(11, '0') + "\r\n";
    }
    std::ofstream(data / "VyOverWorld.bgx", std::ios::binary) << tiles;
    std::ofstream(data / "VyOverWorld.bbi", std::ios::binary) << walls;
    // Writing nothing still creates the file, which is the point: it exists and is empty.
    std::ofstream(data / "VyOverWorld.anm", std::ios::binary) << "";
    std::ofstream(data / "VyOverWorld.exi", std::ios::binary) << "\"m.mid\",61,1,1\r\n";
    std::ofstream(data / "VyOverWorld.bid", std::ios::binary) << "1,Fx_Floor.bmp\r\n";
    std::ofstream(data / "VyOverWorld.gab", std::ios::binary) << "\"Hello\"\r\n";
    std::ofstream(data / "VyOverWorld.gai", std::ios::binary) << "11u100\r\n";
}

std::string goodSave() {
    std::string save = "Compatible\r\n 1 \r\n 1 \r\n 50 \r\n\"m.mid\"\r\n";
    // Two lists of 100 zeros, each closed by its own XXXXX line. With five lines before them and
    // one after, the save has 5 + 2 * 101 + 1 = 208 lines.
    for (int list = 0; list < 2; ++list) {
        for (int k = 0; k < 100; ++k) save += " 0 \r\n";
        save += "XXXXX\r\n";
    }
    return save + "\"XXXXX\"\r\n";
}

// A damaged save is told on one line naming the save and its line, its box shows and a new game
// goes on; the run ends with status 1. A damaged overworld is blamed on itself, not on the save.
TEST_F(RunnerTest, ADamagedSaveIsToldAndANewGameGoesOn) {
    writeOverworld(root / "Data");
    fs::create_directories(root / "Savegames");
    struct Case {
        std::string save;
        std::string cutOverworld;  // rows of VyOverWorld.bgx kept; empty: all
        // The path below root, with as much of the line number and message as the case pins down;
        // the root is put in front when comparing.
        std::string blamed;
        // False when the fault lies in the overworld: then the save must not be named, and no new
        // game is looked for.
        bool newGame;
    };
    const std::string good = goodSave();
    const Case cases[] = {
        {good.substr(0, 200), "", "/Savegames/Save1.sav:", true},
        {"Compat", "", "/Savegames/Save1.sav:1: the file ends inside its first line", true},
        {good, "1111111111\r\n", "/Data/VyOverWorld.bgx:1: ", false},
    };
    for (const Case& c : cases) {
        std::ofstream(root / "Savegames" / "Save1.sav", std::ios::binary) << c.save;
        // The shortened file is not restored for later cases, so a case that cuts the overworld
        // has to come last.
        if (!c.cutOverworld.empty())
            std::ofstream(root / "Data" / "VyOverWorld.bgx", std::ios::binary) << c.cutOverworld;
        // Enter answers the box and Right is then a move in the new game.
        RunResult result = run("key Enter\nkey Right\n", "--start slot1");
        EXPECT_EQ(result.status, 1) << c.blamed << ": " << result.errors;
        std::vector<std::string> errors;  // the tiny world has no music: its warning is not counted
        std::istringstream lines(result.errors);
        for (std::string line; std::getline(lines, line);) {
            if (!has(line, ": warning: ")) errors.push_back(line);
        }
        // Exactly one line is allowed, and errors[0] below relies on there being one.
        ASSERT_EQ(errors.size(), 1u) << result.errors;
        EXPECT_EQ(errors[0].rfind(root.string() + c.blamed, 0), 0u) << result.errors;
        EXPECT_TRUE(has(result.trace, "\"event\":\"error\",\"text\":\"" + root.string() + c.blamed)) << result.trace;
        // Fails only when the save is named although the overworld was the damaged file.
        EXPECT_FALSE(has(result.errors, "Save1.sav") && !c.newGame) << result.errors;
        if (c.newGame) {
            EXPECT_TRUE(has(result.trace, "\"title\":\"Load Game\"")) << result.trace;
            EXPECT_TRUE(has(result.dump, "\"world\":\"DARKNESS\"")) << result.dump.substr(0, 200);
        }
    }
}

}  // namespace
}  // namespace vy::app
