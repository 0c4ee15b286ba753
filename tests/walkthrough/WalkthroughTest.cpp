// The whole game played through the real program, headless: from the intro to both endings, with
// the input scripts of this folder, judged by the runner's trace and state dump at the places that
// matter. A script's lines "# @NAME" mark those places: the script is run up to the mark and the
// dump shows the state there.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "walkthrough/Json.h"

namespace vy::walkthrough {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a run that left no trace shows up as a
// run without events.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An input script of this folder, or several joined.
std::string script(std::initializer_list<const char*> names) {
    std::string text;
    for (const char* name : names) {
        fs::path path = fs::path(VY_TEST_DIR) / name;
        // slurp would turn a missing file into nothing, and the test would then play a shorter
        // script; the throw names the file instead.
        if (!fs::exists(path)) throw std::runtime_error("no walkthrough script " + path.string());
        // The files are joined with nothing between them, so each one has to end its last line
        // itself.
        text += slurp(path);
    }
    return text;
}

// The script up to and including its mark "# @mark".
std::string upTo(const std::string& text, const std::string& mark) {
    // The line end belongs to the search text: without it the mark "press-1" would also match a
    // line "# @press-10". The first match counts.
    std::string line = "# @" + mark + "\n";
    std::size_t at = text.find(line);
    if (at == std::string::npos) throw std::runtime_error("the script has no mark " + line);
    return text.substr(0, at + line.size());
}

// What one run of the program left behind. The pointers that events and form return lead into
// trace and dump, so they hold only as long as this object lives and its trace stays unchanged;
// keep the Played in a named variable while using them.
struct Played {
    int status = -1;
    std::string output;
    std::string errors;
    double wallMs = 0;
    std::vector<Json> trace;
    // Stays Null when the program wrote no dump; asking it for a member then throws, which gtest
    // reports as a failure of the test.
    Json dump;

    // Keeps the order of the trace. Each trace line must have a text member "event", or the
    // comparison throws.
    std::vector<const Json*> events(const std::string& kind) const {
        std::vector<const Json*> found;
        for (const Json& event : trace)
            if (event["event"].string() == kind) found.push_back(&event);
        return found;
    }
    std::vector<std::string> transmissions() const {
        std::vector<std::string> texts;
        for (const Json* event : events("transmission")) texts.push_back((*event)["text"].string());
        return texts;
    }
    bool hasMusic(const std::string& file) const {
        for (const Json* event : events("music"))
            if ((*event)["file"].string() == file) return true;
        return false;
    }
    // The time of the first event of that kind whose field holds the text; -1 when there is none.
    long long timeOf(const std::string& kind, const std::string& field, const std::string& value) const {
        // Events of one kind need not all carry the field, or carry it as text; those are passed
        // over, since reading them directly would throw.
        for (const Json* event : events(kind))
            if (event->has(field) && (*event)[field].isString() && (*event)[field].string() == value)
                return static_cast<long long>((*event)["t"].number());
        // 0 is a real time, the one at which the intro's window comes up, so it cannot stand for
        // "none".
        return -1;
    }
    // Null means that the window is not in the dump at all. A hidden window is still found, so
    // EXPECT_FALSE(form(...)) asks for more than showsForm being false.
    const Json* form(const std::string& name) const {
        for (const Json& form : dump["forms"].array())
            if (form["name"].string() == name) return &form;
        return nullptr;
    }
    bool showsForm(const std::string& name) const {
        const Json* found = form(name);
        return found && (*found)["visible"].boolean();
    }
    // The picture code and the wall code of tile (Xtile, Ytile) of room (Xroom, Yroom).
    char tile(int xRoom, int yRoom, int xTile, int yTile) const { return cell("tileRows", xRoom, yRoom, xTile, yTile); }
    char wall(int xRoom, int yRoom, int xTile, int yTile) const { return cell("wallRows", xRoom, yRoom, xTile, yTile); }
    std::vector<int> finalSwitches() const {
        std::vector<int> states;
        for (const Json& item : dump["finalSwitches"].array()) states.push_back(item.integer());
        return states;
    }
    // Puts world, room and cell into one text, as in "DARKNESS (1, 1) cell 57", so that one
    // comparison checks all four values and a failure prints them.
    std::string place() const {
        return dump["world"].string() + " (" + std::to_string(dump["mapPosX"].integer()) + ", " +
               std::to_string(dump["mapPosY"].integer()) + ") cell " + std::to_string(dump["index"].integer());
    }

private:
    // The rows run through all rooms, 11 tiles to a room, while rooms and tiles count from 1; the
    // 12 takes off one room and one tile. Tile (2, 3) of room (6, 4) is row 4 * 11 + 3 - 12 = 35
    // and column 6 * 11 + 2 - 12 = 56, both counted from 0. Coordinates outside the map make at()
    // throw.
    char cell(const char* rows, int xRoom, int yRoom, int xTile, int yTile) const {
        const std::string& row = dump[rows][static_cast<std::size_t>(yRoom * 11 + yTile - 12)].string();
        return row.at(static_cast<std::size_t>(xRoom * 11 + xTile - 12));
    }
};

// The story lists of a game that has come as far as the final puzzle: every crystal, both gates,
// every socket and passage of the overworld, the five gold orbs; the red sword only when asked for.
enum class RedSword { Without, With };

// The parts of a save that a test chooses. The default place is the one where a new game enters
// the overworld, room (7, 7) cell 98.
struct SaveContent {
    int mapPosX = 7;
    int mapPosY = 7;
    int index = 98;
    // Both sets hold the positions, counted from 1, whose flag is 1. writeSave goes from 1 to 100,
    // so a position outside that range would be dropped without a word.
    std::set<int> flags;
    std::set<int> flags2;
    std::vector<std::string> inventory;
};

SaveContent storyUpToTheFinalPuzzle(RedSword sword) {
    SaveContent save;
    for (int position : {1,  2,  3,  4,  5,  6,  7,  15, 18, 28, 29, 30, 31, 32, 33, 34, 42, 43,
                         44, 45, 46, 52, 53, 55, 62, 63, 64, 70, 71, 77, 78, 80, 81, 83, 84, 85})
        save.flags.insert(position);
    for (int position : {1,  2,  6,  7,  12, 13, 14, 17, 18, 19, 20, 23, 24, 25, 28, 29,
                         30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46})
        save.flags2.insert(position);
    // These are twelve items, the number the inventory window's test expects.
    save.inventory = {"Lone Tree Leaf", "Water Token", "Lava Token Half A", "Wall Key",   "Zuza Seal",  "Looking Glass",
                      "Bend Block",     "Gold Orb 1",  "Gold Orb 2",        "Gold Orb 3", "Gold Orb 4", "Gold Orb 5"};
    // The sword is both a flag and an item, and the two are set together. It goes last into the
    // inventory, where the test of the saved slots looks for it.
    if (sword == RedSword::With) {
        save.flags2.insert(47);
        save.inventory.push_back("RED SWORD");
    }
    return save;
}

// Gives each test a game folder of its own. The runs within one test share that folder, so a slot
// saved by one run, or by writeSave, can be loaded by the next; the script, trace, dump and
// outputs are replaced at each run.
class Walkthrough : public ::testing::Test {
protected:
    void SetUp() override {
        // A short folder name: fontconfig leaks a little of its configuration when
        // XDG_CONFIG_HOME is longer than about 93 characters, which a sanitizer build reports.
        root = fs::temp_directory_path() /
               ("veyrune-walk-" + std::to_string(::getpid()) + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()));
        // An earlier process with the same number may have left a folder of this name, and its
        // saves would otherwise show up in this test.
        fs::remove_all(root);
        // The folder starts without saves, so a slot found later was written during this test.
        fs::create_directories(root / "Savegames");
        for (const char* folder : {"Data", "Graphics", "Music"})
            fs::copy(fs::path(VY_GAME_DIR) / folder, root / folder, fs::copy_options::recursive);
        // The program is started through std::system and inherits these variables, so they have to
        // be set before the first run. They point into root, which TearDown removes.
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "share").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(root); }

    // Without a start the program begins at its intro; the tests also pass "game" and "slot1" to
    // "slot3".
    Played run(const std::string& input, const std::string& start = "") {
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before the program starts.
        std::ofstream(root / "script.txt", std::ios::binary) << input;
        return runProgram((start.empty() ? "" : " --start " + start) + " --input " + (root / "script.txt").string());
    }

    // The program headless with these arguments, its trace and its state dump.
    Played runProgram(const std::string& arguments) {
        // Without these removals a run that wrote nothing would be judged by the trace and dump of
        // the run before it. The two output files need none, as the shell empties them.
        fs::remove(root / "trace.jsonl");
        fs::remove(root / "dump.json");
        // The arguments follow the root path directly and so must begin with a blank. Nothing is
        // quoted for the shell, so the paths must hold no blanks or characters special to it.
        std::string command = std::string(VY_GAME_DIR) + "/veyrune --headless --root " + root.string() + arguments +
                              " --trace " + (root / "trace.jsonl").string() + " --dump-state " +
                              (root / "dump.json").string() + " >" + (root / "output.txt").string() + " 2>" +
                              (root / "errors.txt").string();
        const auto started = std::chrono::steady_clock::now();
        int raw = std::system(command.c_str());
        Played result;
        result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        // std::system returns a wait status, not the exit code itself. When the shell did not exit
        // normally there is no code, and -1 keeps that apart from every real one.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.output = slurp(root / "output.txt");
        result.errors = slurp(root / "errors.txt");
        std::istringstream lines(slurp(root / "trace.jsonl"));
        // Each line is a JSON value of its own, so the lines are parsed one by one; a line that is
        // cut off throws.
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) result.trace.push_back(Json::parse(line));
        if (fs::exists(root / "dump.json")) result.dump = Json::parse(slurp(root / "dump.json"));
        return result;
    }

    // A save file as the game writes one: CR LF lines, numbers with a blank on each side.
    void writeSave(int slot, const SaveContent& save) {
        // Replaces whatever the slot held. The stream closes when the function returns, so the
        // next run finds the whole file.
        std::ofstream out(root / "Savegames" / ("Save" + std::to_string(slot) + ".sav"), std::ios::binary);
        out << "Compatible\r\n"
            << ' ' << save.mapPosX << " \r\n"
            << ' ' << save.mapPosY << " \r\n"
            << ' ' << save.index << " \r\n"
            << '"' << (root / "Music" / "faxtown.mid").string() << "\"\r\n";
        // Always a hundred lines, the flag of position n on line n of the list, whether it is set
        // or not.
        for (int position = 1; position <= 100; ++position)
            out << (save.flags.count(position) ? " 1 " : " 0 ") << "\r\n";
        // Ends a flag list and stands without quotes; the one behind the inventory has them, like
        // the items there. The inventory has no fixed length, so its end mark is what closes it.
        out << "XXXXX\r\n";
        for (int position = 1; position <= 100; ++position)
            out << (save.flags2.count(position) ? " 1 " : " 0 ") << "\r\n";
        out << "XXXXX\r\n";
        for (const std::string& item : save.inventory) out << '"' << item << "\"\r\n";
        out << "\"XXXXX\"\r\n";
    }

    fs::path root;
};

// Every key of a walkthrough reaches a window that takes it; a stray key means the script and the
// game have parted ways.
void expectEveryInputTaken(const Played& run) {
    // ADD_FAILURE does not end the test, so one run reports all its ignored inputs.
    for (const Json* event : run.events("ignored"))
        ADD_FAILURE() << "input ignored at " << (*event)["t"].number() << " ms: " << (*event)["reason"].string();
}

// The dump shows the state at the end of a run and nothing earlier. Each place is therefore
// reached by a fresh run of the same script from its beginning, cut at a later mark each time; the
// last run plays it whole.
TEST_F(Walkthrough, ANewGameGoesFromTheIntroThroughDarknessToTheOverworld) {
    const std::string walk = script({"new-game.txt"});

    Played start = run(upTo(walk, "darkness-start"));
    ASSERT_EQ(start.status, 0) << start.errors;
    // Compares game time from the trace, not wall time, so an exact value can be asked for.
    EXPECT_EQ(start.timeOf("form", "name", "Form2"), 7500) << "the intro lasts 7.5 s";
    EXPECT_TRUE(start.hasMusic("TEV.wav"));
    EXPECT_TRUE(start.hasMusic("Scare.mid"));
    EXPECT_TRUE(start.hasMusic("Return2emptiness.mid"));
    EXPECT_EQ(start.place(), "DARKNESS (1, 1) cell 57");
    // -1 stands for flashing and 0 for not flashing, as the checks before and after the teleport
    // show.
    EXPECT_EQ(start.dump["screenFlashing"].integer(), -1);
    EXPECT_EQ(start.dump["music"]["file"].string(), "Darknessmusic.mid");
    // Intro and title must be closed, not merely hidden.
    EXPECT_FALSE(start.form("Form1"));
    EXPECT_FALSE(start.form("Form2"));
    EXPECT_TRUE(start.showsForm("FrmGame"));

    Played beforeTeleport = run(upTo(walk, "before-teleport"));
    EXPECT_EQ(beforeTeleport.place(), "DARKNESS (1, 1) cell 63");
    EXPECT_EQ(beforeTeleport.dump["screenFlashing"].integer(), -1) << "the first room flashes all the way";

    Played afterTeleport = run(upTo(walk, "after-teleport"));
    EXPECT_EQ(afterTeleport.place(), "DARKNESS (3, 5) cell 105");
    EXPECT_EQ(afterTeleport.dump["screenFlashing"].integer(), 0);

    Played overworld = run(walk);
    ASSERT_EQ(overworld.status, 0) << overworld.errors;
    expectEveryInputTaken(overworld);
    EXPECT_EQ(overworld.place(), "VYOVERWORLD (7, 7) cell 98");
    EXPECT_EQ(overworld.dump["music"]["file"].string(), "faxtown.mid");
    EXPECT_EQ(overworld.dump["screenFlashing"].integer(), 0);
    // The whole list is compared, so a line that is missing, repeated, added or out of order
    // fails.
    EXPECT_EQ(overworld.transmissions(),
              (std::vector<std::string>{
                  "Where am I? Everything keeps flashing, and it is so dark that I can hardly see my own feet. I had "
                  "better feel my way along the walls.",
                  "A circle of runes glows on the floor. It hums louder the closer I get...",
                  "Whoa! The runes carried me somewhere else. At least the flashing has stopped. There is a cold "
                  "draught coming from the east.",
                  "Light, at last! A bright portal. This must be the way out of the darkness."}));
    EXPECT_TRUE(overworld.showsForm("FrmGame"));
    EXPECT_TRUE(overworld.dump["forms"].size() == 1) << "only the game window is left open";
}

TEST_F(Walkthrough, TheTitleMenuAppearsByItselfOnceItsMusicHasPlayedThrough) {
    // The title window comes up at 7500 ms, so this click falls 50 ms later, and the test needs it
    // to be ignored.
    Played early = run("wait 7550\nclick Form2.Label1\n");
    ASSERT_EQ(early.status, 0) << early.errors;
    // Exactly one ignored input, the click; together with the missing game window it shows that
    // the menu did not react.
    ASSERT_EQ(early.events("ignored").size(), 1u) << "the menu is still hidden while the music plays";
    EXPECT_FALSE(early.form("FrmGame"));

    // The same click, 200000 ms of game time later. No click on Form2.Image1 comes before it,
    // unlike in the slot test below, so the menu must have appeared by itself.
    Played later = run("wait 7550\nwait 200000\nclick Form2.Label1\n");
    ASSERT_EQ(later.status, 0) << later.errors;
    expectEveryInputTaken(later);
    EXPECT_EQ(later.place(), "DARKNESS (1, 1) cell 57");
}

TEST_F(Walkthrough, ASaveOnTheOverworldComesBackFromItsSlotAndDarknessRefusesToSave) {
    const std::string toOverworld = script({"new-game.txt"});
    // Two steps left lead from cell 98 to 96, a place that differs from the default and so proves
    // that the slot brings back the saved one. The mark lies before Enter, while the box is still
    // open.
    const std::string save = toOverworld + "key Left 2\nkey 1\n# @saved\nkey Enter\n";

    Played saved = run(upTo(save, "saved"));
    ASSERT_EQ(saved.status, 0) << saved.errors;
    // Has to be an ASSERT: the next check follows the pointer.
    ASSERT_TRUE(saved.form("MessageBox"));
    EXPECT_EQ((*saved.form("MessageBox"))["text"].string(), "Game Saved in slot 1.");
    ASSERT_EQ(saved.events("save").size(), 1u);
    EXPECT_EQ((*saved.events("save")[0])["slot"].integer(), 1);
    const std::string place = saved.place();
    EXPECT_EQ(place, "VYOVERWORLD (7, 7) cell 96");

    // Plays everything again, now with Enter, and writes slot 1 a second time from the same place.
    Played closed = run(save);
    ASSERT_EQ(closed.status, 0) << closed.errors;
    expectEveryInputTaken(closed);
    EXPECT_FALSE(closed.form("MessageBox")) << "Enter closes the box";
    const std::string file = slurp(root / "Savegames" / "Save1.sav");
    // rfind with position 0 can match at the very start and nowhere else, so this asks whether the
    // file begins with the header: room 7, 7 and cell 96. The closing quote opens the music path,
    // which differs from run to run.
    EXPECT_EQ(file.rfind("Compatible\r\n 7 \r\n 7 \r\n 96 \r\n\"", 0), 0u) << file.substr(0, 80);

    // Loads the file that the run above left in the same root.
    Played restored = run("wait 100\n", "slot1");
    ASSERT_EQ(restored.status, 0) << restored.errors;
    EXPECT_EQ(restored.place(), place);
    EXPECT_EQ(restored.dump["music"]["file"].string(), "faxtown.mid");
    ASSERT_EQ(restored.dump["flags"].size(), 100u);
    ASSERT_EQ(restored.dump["flags2"].size(), 100u);
    for (const char* list : {"flags", "flags2"})
        for (const Json& item : restored.dump[list].array()) {
            ASSERT_TRUE(item.isString()) << list << " items are text after a load";
            ASSERT_EQ(item.string(), "0");
        }
    // All nine switches stand at 1 after the load.
    EXPECT_EQ(restored.finalSwitches(), std::vector<int>(9, 1));

    // A later game's story comes back whole: saved again from a loaded game, every flag of it
    // returns in its place.
    const SaveContent story = storyUpToTheFinalPuzzle(RedSword::With);
    // Slot 3 comes from the test, not the game. The game loads it and key 1 saves it into slot 1
    // over the earlier save, so the comparison covers both its reading and its writing.
    writeSave(3, story);
    Played resaved = run("key 1\nkey Enter\n", "slot3");
    ASSERT_EQ(resaved.status, 0) << resaved.errors;
    Played later = run("wait 100\n", "slot1");
    ASSERT_EQ(later.status, 0) << later.errors;
    EXPECT_EQ(later.place(), "VYOVERWORLD (7, 7) cell 98");
    // Positions count from 1 and the dump's arrays from 0, hence the - 1. Comparing all hundred
    // also catches a flag that turned up in the wrong place.
    for (int position = 1; position <= 100; ++position) {
        EXPECT_EQ(later.dump["flags"][position - 1].string(), story.flags.count(position) ? "1" : "0") << position;
        EXPECT_EQ(later.dump["flags2"][position - 1].string(), story.flags2.count(position) ? "1" : "0") << position;
    }
    // Thirteen items with the sword; an ASSERT, since the next check indexes by that number.
    ASSERT_EQ(later.dump["inventory"].size(), story.inventory.size());
    EXPECT_EQ(later.dump["inventory"][story.inventory.size() - 1].string(), "RED SWORD");

    // A slot from the title menu: "Load Game" reveals the slots, "1" opens it.
    Played fromMenu = run("wait 7600\nclick Form2.Image1\nclick Form2.Label2\nclick Form2.Label5\n");
    ASSERT_EQ(fromMenu.status, 0) << fromMenu.errors;
    expectEveryInputTaken(fromMenu);
    EXPECT_EQ(fromMenu.place(), "VYOVERWORLD (7, 7) cell 98");
    EXPECT_EQ(fromMenu.dump["loadSlot"].integer(), 1);
    // Index 46 is position 47, the flag of the red sword, so the menu opened the story saved again
    // above.
    EXPECT_EQ(fromMenu.dump["flags2"][46].string(), "1");

    // Key 2 is pressed in DARKNESS. This run closes the box and shows that play goes on at the
    // same cell; the next one stops at the mark to read the box while it is open.
    Played refused = run("key 2\n# @refused\nkey Enter\n", "game");
    ASSERT_EQ(refused.status, 0) << refused.errors;
    Played refusal = run(upTo("key 2\n# @refused\n", "refused"), "game");
    ASSERT_TRUE(refusal.form("MessageBox"));
    EXPECT_EQ((*refusal.form("MessageBox"))["text"].string(), "You can only save on the overworld");
    EXPECT_TRUE(refusal.events("save").empty());
    // Both runs have pressed the key by now, and neither may have left a file.
    EXPECT_FALSE(fs::exists(root / "Savegames" / "Save2.sav"));
    EXPECT_FALSE(refused.form("MessageBox"));
    EXPECT_EQ(refused.place(), "DARKNESS (1, 1) cell 57");
}

TEST_F(Walkthrough, TheOverworldLeadsIntoTheFinalPuzzleWhoseFivePressesOpenTheWayToTheBossWorld) {
    // Written once for all runs below; each loads slot 3 and plays the script from its beginning
    // up to its own mark.
    writeSave(3, storyUpToTheFinalPuzzle(RedSword::Without));
    const std::string walk = script({"overworld-to-final.txt", "final-puzzle.txt"});

    Played inventory = run(upTo(walk, "inventory"), "slot3");
    ASSERT_EQ(inventory.status, 0) << inventory.errors;
    EXPECT_TRUE(inventory.showsForm("frminventory"));
    EXPECT_EQ(inventory.dump["inventory"].size(), 12u);

    Played display = run(upTo(walk, "display"), "slot3");
    ASSERT_EQ(display.status, 0) << display.errors;
    EXPECT_FALSE(display.form("frminventory"));
    EXPECT_EQ(display.place(), "VYOVERWORLD (6, 4) cell 83");
    // Eight tiles of room (6, 4), first column 2 and then column 10, each from top to bottom in
    // rows 3, 5, 7 and 9. Joined into one text, they show in a single failure which of them is
    // wrong.
    const std::string crystals = {display.tile(6, 4, 2, 3),  display.tile(6, 4, 2, 5),  display.tile(6, 4, 2, 7),
                                  display.tile(6, 4, 2, 9),  display.tile(6, 4, 10, 3), display.tile(6, 4, 10, 5),
                                  display.tile(6, 4, 10, 7), display.tile(6, 4, 10, 9)};
    EXPECT_EQ(crystals, "TW[]^_`c");
    // Picture and wall code of tile (6, 3), then of tile (6, 7): picture '5' and wall '0' for
    // each.
    EXPECT_EQ(std::string({display.tile(6, 4, 6, 3), display.wall(6, 4, 6, 3), display.tile(6, 4, 6, 7),
                           display.wall(6, 4, 6, 7)}),
              "5050")
        << "both seals open";

    Played entrance = run(upTo(walk, "final-entrance"), "slot3");
    EXPECT_EQ(entrance.dump["world"].string(), "VYFINAL");
    ASSERT_TRUE(entrance.form("MessageBox"));
    EXPECT_EQ((*entrance.form("MessageBox"))["text"].string(), "The Final puzzle");

    Played start = run(upTo(walk, "final-start"), "slot3");
    EXPECT_EQ(start.place(), "VYFINAL (3, 3) cell 83");
    EXPECT_EQ(start.dump["music"]["file"].string(), "S-Peak.mid");
    EXPECT_EQ(start.finalSwitches(), std::vector<int>(9, 1));

    // The place where the hero stands after a press and the state of all nine switches, 1 to 9 in
    // order, that it leaves.
    struct Press {
        const char* mark;
        const char* place;
        std::vector<int> switches;
    };
    // Each row builds on the one before. The switches form a 3 by 3 square, and a press flips the
    // row and the column of its own switch: from nine ones, the press in room (1, 1) turns 1, 2,
    // 3, 4 and 7 to 0. The press in room (5, 3), switch 6, then flips 3, 4, 5, 6 and 9.
    const Press presses[] = {
        {"press-1", "VYFINAL (1, 1) cell 39", {0, 0, 0, 0, 1, 1, 0, 1, 1}},
        {"press-2", "VYFINAL (5, 3) cell 39", {0, 0, 1, 1, 0, 0, 0, 1, 0}},
        {"press-3", "VYFINAL (5, 1) cell 39", {1, 1, 0, 1, 0, 1, 0, 1, 1}},
        {"press-4", "VYFINAL (1, 1) cell 39", {0, 0, 1, 0, 0, 1, 1, 1, 1}},
        {"press-5", "VYFINAL (5, 5) cell 39", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Press& press : presses) {
        // Replays all presses up to this one, because the loaded save starts with every switch at
        // 1.
        Played after = run(upTo(walk, press.mark), "slot3");
        ASSERT_EQ(after.status, 0) << after.errors;
        EXPECT_EQ(after.place(), press.place) << press.mark;
        EXPECT_EQ(after.finalSwitches(), press.switches) << press.mark;
        for (int k = 1; k <= 9; ++k) {
            // Switch k lies in a room with odd coordinates: k = 6 gives column 5 % 3 = 2 and row 5
            // / 3 = 1, so room (5, 3). The tile there must show '4' for a 1 and '7' for a 0, so
            // picture and state are checked against each other.
            char shown = after.tile(2 * ((k - 1) % 3) + 1, 2 * ((k - 1) / 3) + 1, 6, 4);
            EXPECT_EQ(shown, press.switches[k - 1] ? '4' : '7') << press.mark << ", switch " << k;
        }
        // The slab's wall code may be '0' only with all nine switches at 0, which the table
        // reaches at the fifth press; after the four before it the wall must still be '1'.
        const bool open = press.switches == std::vector<int>(9, 0);
        EXPECT_EQ(after.wall(3, 3, 6, 7), open ? '0' : '1') << press.mark << ": the slab";
    }

    // The whole script, with no mark; here each input must have been taken.
    Played boss = run(walk, "slot3");
    ASSERT_EQ(boss.status, 0) << boss.errors;
    expectEveryInputTaken(boss);
    EXPECT_EQ(boss.place(), "VYBOSS (1, 1) cell 108");
    EXPECT_EQ(boss.dump["music"]["file"].string(), "S-Rites.mid");
    EXPECT_EQ(boss.dump["messagePoints"].size(), 3u) << "the final puzzle's message points stay in force";
}

TEST_F(Walkthrough, WithoutTheRedSwordTheFriendsRescueTheHeroAndTheCreditsWindowEndsTheGame) {
    writeSave(3, storyUpToTheFinalPuzzle(RedSword::Without));
    const std::string walk = script({"overworld-to-final.txt", "final-puzzle.txt", "boss-rescue.txt"});

    // Stops while the credits window is open; the run further down goes on until the program has
    // ended.
    Played credits = run(upTo(walk, "credits"), "slot3");
    ASSERT_EQ(credits.status, 0) << credits.errors;
    EXPECT_TRUE(credits.showsForm("Form3"));
    EXPECT_FALSE(credits.form("FrmGame"));
    EXPECT_FALSE(credits.form("FrmTransmission")) << "every line of the rescue has been closed";
    EXPECT_TRUE(credits.hasMusic("Shad2rm.mid"));
    EXPECT_FALSE(credits.dump["hero"]["visible"].boolean());
    EXPECT_TRUE(credits.hasMusic("TheDarkOrchestra.mid"));

    std::vector<std::string> lines = credits.transmissions();
    // The way to the boss has transmissions of its own, so the rescue is cut out from its first
    // line on. The ASSERT must come before the copy, which would otherwise be empty.
    auto first = std::find(lines.begin(), lines.end(), "An Intruder! I shall eat you by will of the sorcerer!");
    ASSERT_NE(first, lines.end());
    std::vector<std::string> rescue(first, lines.end());
    // An exact number: nothing may follow the last line, and the indexes up to 23 below exist.
    ASSERT_EQ(rescue.size(), 24u);
    EXPECT_EQ(rescue[1], "AAAH! The RED BEAST! I knew I was forgetting something! I do not have the red sword!");
    EXPECT_EQ(rescue[3], "I don't think so, your majesty.");
    EXPECT_EQ(rescue[13], "NO! AHHHHH");
    EXPECT_EQ(rescue[14], "Wow! Thank you! What are you doing here?");
    EXPECT_EQ(rescue[23], "But that, as they say, is another story...");
    ASSERT_EQ(credits.events("sequence").size(), 1u);
    EXPECT_EQ((*credits.events("sequence")[0])["n"].integer(), 11);
    // The thanks must come at a later time, not merely later in the list. Two missing lines would
    // give -1 on both sides and fail as well.
    EXPECT_GT(credits.timeOf("transmission", "text", "Wow! Thank you! What are you doing here?"),
              credits.timeOf("transmission", "text", "NO! AHHHHH"));
    EXPECT_EQ(credits.timeOf("form", "name", "Form4"), -1) << "the battle is never reached";

    // Plays on past the credits mark to the end of the script.
    Played end = run(walk, "slot3");
    ASSERT_EQ(end.status, 0) << end.errors;
    expectEveryInputTaken(end);
    ASSERT_FALSE(end.trace.empty());
    EXPECT_EQ(end.trace.back()["event"].string(), "exit");
    EXPECT_EQ(end.trace.back()["code"].integer(), 0);
    // The dump is written even when the program ends by itself, and no window may be left in it.
    EXPECT_TRUE(end.dump["forms"].array().empty());
}

TEST_F(Walkthrough, WithTheRedSwordTheBeastFallsAndTheWonBattleEndsInTheCreditsRoll) {
    writeSave(3, storyUpToTheFinalPuzzle(RedSword::With));
    const std::string walk = script({"overworld-to-final.txt", "final-puzzle.txt", "boss-sword.txt", "battle-win.txt"});

    Played slain = run(upTo(walk, "beast-slain"), "slot3");
    ASSERT_EQ(slain.status, 0) << slain.errors;
    // -1 stands for slain here.
    EXPECT_EQ(slain.dump["dragonSlain"].integer(), -1);
    EXPECT_EQ(slain.place(), "VYBOSS (1, 1) cell 94");
    EXPECT_EQ(slain.tile(1, 1, 4, 4), '7');
    EXPECT_FALSE(slain.form("FrmTransmission"));
    const std::vector<std::string> lines = slain.transmissions();
    // Guards the step five back from the end in the next check.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(lines.end() - 5, lines.end()),
        (std::vector<std::string>{"An Intruder! I shall eat you by will of the sorcerer!",
                                  "I don't think so, you idiot. I shall slay YOU!", "Ahhh! NO! THE RED SWORD!!! AHHH!",
                                  "DIE!! <Slash!> <Stab!>", "Well, that's over... Now for the sorcerer!"}));

    // Runs on to a later mark and compares the number of transmissions with the run above: an
    // equal number means that nothing new was said at the beast's cell.
    Played again = run(upTo(walk, "beast-again"), "slot3");
    EXPECT_EQ(again.place(), "VYBOSS (1, 1) cell 94");
    EXPECT_EQ(again.transmissions().size(), lines.size()) << "the slain beast says nothing more";

    Played battle = run(upTo(walk, "battle"), "slot3");
    ASSERT_EQ(battle.status, 0) << battle.errors;
    EXPECT_TRUE(battle.showsForm("Form4"));
    EXPECT_FALSE(battle.form("FrmGame"));
    EXPECT_TRUE(battle.hasMusic("StarWarsEI.mid"));
    EXPECT_NE(battle.timeOf("transmission", "text", "Oh, I shall, Tarq-Osmund, I shall!!"), -1);
    // Game time of the battle's start. It is compared further down with a time from another run,
    // which works because both play the same script from the same slot.
    const long long battleStart = battle.timeOf("form", "name", "Form4");

    Played victory = run(upTo(walk, "victory"), "slot3");
    ASSERT_EQ(victory.status, 0) << victory.errors;
    // The sorcerer's line is on screen only after a won battle, so a window that is missing here
    // means that the fight went otherwise.
    ASSERT_TRUE(victory.form("FrmTransmission")) << "the battle was not won in time";
    EXPECT_EQ((*victory.form("FrmTransmission"))["text"].string(), "No!! This cannot be!!");
    // The box titled THE END belongs to the lost battle.
    EXPECT_EQ(victory.timeOf("msgbox", "title", "THE END"), -1);

    Played ending = run(upTo(walk, "ending"), "slot3");
    EXPECT_TRUE(ending.showsForm("Form5"));
    EXPECT_FALSE(ending.form("Form4"));
    // The ending's text has to be the last transmission of all.
    EXPECT_EQ(ending.transmissions().back(),
              "And so, Tarq-Osmund went through the white door. It led back to Earth! He was free at last! But now, "
              "he had a job to do. He had to journey across the land to defeat the evil one once and for all. But "
              "that, as they say, is another story... Veyrune 3!");
    EXPECT_TRUE(ending.hasMusic("Vycredit.mid"));

    Played end = run(walk, "slot3");
    ASSERT_EQ(end.status, 0) << end.errors;
    expectEveryInputTaken(end);
    const long long rollStart = end.timeOf("form", "name", "Form5");
    // Fails also when Form5 never came up, since rollStart is then -1; the difference below would
    // mean nothing.
    ASSERT_GT(rollStart, battleStart);
    ASSERT_EQ(end.trace.back()["event"].string(), "exit");
    EXPECT_EQ(end.trace.back()["code"].integer(), 0);
    // From the window's first showing to the exit event, 152 seconds of game time.
    EXPECT_EQ(static_cast<long long>(end.trace.back()["t"].number()) - rollStart, 152000)
        << "the roll ends the program by itself";
}

TEST_F(Walkthrough, ALostBattleEndsTheGameWithItsBox) {
    writeSave(3, storyUpToTheFinalPuzzle(RedSword::With));
    const std::string walk =
        script({"overworld-to-final.txt", "final-puzzle.txt", "boss-sword.txt", "battle-lose.txt"});

    // Stops while the box is open, so that its title and text can be read from the dump.
    Played over = run(upTo(walk, "game-over"), "slot3");
    ASSERT_EQ(over.status, 0) << over.errors;
    ASSERT_TRUE(over.form("MessageBox"));
    EXPECT_EQ((*over.form("MessageBox"))["title"].string(), "THE END");
    EXPECT_EQ((*over.form("MessageBox"))["text"].string(), "Game over. Better luck next time.");
    EXPECT_FALSE(over.form("Form4"));
    const std::vector<std::string> lines = over.transmissions();
    // Guards the step three back from the end in the next check.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Ugh...", "You are dead.", "Hahahah! I am the victor!"}));
    // The ending's window must not have come up after a defeat.
    EXPECT_EQ(over.timeOf("form", "name", "Form5"), -1);

    // The whole script goes on past the box, and the program must then exit with code 0.
    Played end = run(walk, "slot3");
    ASSERT_EQ(end.status, 0) << end.errors;
    expectEveryInputTaken(end);
    ASSERT_EQ(end.trace.back()["event"].string(), "exit");
    EXPECT_EQ(end.trace.back()["code"].integer(), 0);
}

// --- The walkthrough of the game's Data folder, played by the program itself (--demo --headless). ---

// A list item of the dump as the game compares them: the number 1 and the text "1" are the same.
std::string itemText(const Json& item) { return item.isString() ? item.string() : std::to_string(item.integer()); }

// Where the story stood when the program ended: both flag lists, the inventory, the last window shown.
std::string storyAtTheEnd(const Played& run) {
    // One text for the whole story, so that two runs compare with a single == and a failure prints
    // both. itemText is needed because a loaded game holds its flags as text, where a new one may
    // hold numbers.
    std::string story;
    for (const char* list : {"flags", "flags2"}) {
        story += list;
        story += ":";
        for (const Json& item : run.dump[list].array()) story += itemText(item);
        story += "\n";
    }
    story += "carrying:";
    for (const Json& item : run.dump["inventory"].array()) story += " " + itemText(item) + ";";
    story += "\nlast window:";
    // Each shown window replaces the name behind the last colon, so the last one stays: "last
    // window:Form4" is cut back to "last window:" and becomes "last window:Form5". This relies on
    // window names without a colon.
    for (const Json* event : run.events("form"))
        if ((*event)["action"].string() == "show")
            story = story.substr(0, story.rfind(':') + 1) + (*event)["name"].string();
    return story;
}

// The position counts from 1, as in SaveContent.
bool flag2Set(const Played& run, int position) { return itemText(run.dump["flags2"][position - 1]) == "1"; }

// The figures of one walk: the program's own line (keys, game time, the goal that took the way
// finder longest) and the wall time it took.
void reportFigures(const char* name, const Played& run) {
    // The time of the last event serves as the length of the game; an empty trace counts as 0.
    const double gameMs = run.trace.empty() ? 0 : run.trace.back()["t"].number();
    // The program's own output is expected to end its line, since the second figure follows it
    // directly. A wall time of 0 would divide by zero, hence the check.
    std::cout << name << ": " << run.output << name << ": " << run.wallMs << " ms of wall time, game time "
              << (run.wallMs > 0 ? gameMs / run.wallMs : 0) << " times as fast\n";
    ::testing::Test::RecordProperty(std::string(name) + "WallMs", static_cast<int>(run.wallMs));
    ::testing::Test::RecordProperty(std::string(name) + "GameMs", static_cast<int>(gameMs));
}

void expectTheProgramEndedByItself(const Played& run) {
    // An ASSERT in a helper leaves the helper, not the test that called it, so the caller still
    // runs on after this failure.
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back()["event"].string(), "exit");
    EXPECT_EQ(run.trace.back()["code"].integer(), 0);
    EXPECT_TRUE(run.dump["forms"].array().empty()) << "every window has closed";
}

TEST_F(Walkthrough, TheWalkthroughPlaysANewGameThroughEveryWorldToTheWonBattleAndTheEndingRoll) {
    // No script is given: --demo makes the program play its own walkthrough from a new game.
    Played walk = runProgram(" --demo");
    ASSERT_EQ(walk.status, 0) << walk.errors;
    EXPECT_EQ(walk.errors, "");
    expectEveryInputTaken(walk);
    reportFigures("sword", walk);
    EXPECT_EQ(walk.timeOf("form", "name", "Form1"), 0) << "from the intro";

    // Every world, all sixteen crystals, the Lost and Turbo Crystals, the five gold orbs, the Lens,
    // the sword.
    std::set<std::string> worlds;
    // As a set, the worlds count once however often they are entered, and their order is left
    // open; a world too many fails as much as one too few.
    for (const Json* event : walk.events("world")) worlds.insert((*event)["name"].string());
    EXPECT_EQ(worlds,
              (std::set<std::string>{"DARKNESS", "VYOVERWORLD", "VYWATER", "VYELECTRIC", "VYICE", "VYFIRE", "VYSKY",
                                     "VYDEAD", "VYSTORM", "VYSHADOW", "VYLOST1", "VYLOST2", "VYFINAL", "VYBOSS"}));
    for (int position :
         {6, 13, 18, 19, 23, 28, 29, 30, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 31, 32, 33, 34, 35, 36, 47})
        EXPECT_TRUE(flag2Set(walk, position)) << "flags2 position " << position;
    // The slots are collected in a set as well, so saving twice into one is allowed, but all three
    // must have been used: the resumed runs below load them.
    std::set<std::string> saved;
    for (const Json* event : walk.events("save")) saved.insert(std::to_string((*event)["slot"].integer()));
    EXPECT_EQ(saved, (std::set<std::string>{"1", "2", "3"}));

    // The battle is won, and the ending's roll ends the program by itself.
    const long long battle = walk.timeOf("form", "name", "Form4");
    const long long roll = walk.timeOf("form", "name", "Form5");
    // Checked first, because a missing battle would give -1 and any roll time would then be
    // greater.
    ASSERT_NE(battle, -1);
    ASSERT_GT(roll, battle);
    EXPECT_EQ(walk.timeOf("msgbox", "title", "THE END"), -1) << "the battle was lost";
    expectTheProgramEndedByItself(walk);
    // The same length of the roll as after the scripted battle.
    EXPECT_EQ(static_cast<long long>(walk.trace.back()["t"].number()) - roll, 152000);

    // A new run of the program that loads a slot goes on from where the walkthrough saved it, and
    // comes to the same end.
    const std::string end = storyAtTheEnd(walk);
    // The slots are the ones the walk above saved into the same root, so these runs depend on it
    // and on its order before them.
    for (const char* slot : {"slot1", "slot2", "slot3"}) {
        Played resumed = runProgram(std::string(" --demo --start ") + slot);
        ASSERT_EQ(resumed.status, 0) << slot << ": " << resumed.errors;
        expectEveryInputTaken(resumed);
        expectTheProgramEndedByItself(resumed);
        EXPECT_EQ(storyAtTheEnd(resumed), end) << slot;
    }
}

TEST_F(Walkthrough, TheRescueWalkthroughLeavesTheRedSwordAndEndsInTheCreditsWindow) {
    Played walk = runProgram(" --demo --ending rescue");
    ASSERT_EQ(walk.status, 0) << walk.errors;
    expectEveryInputTaken(walk);
    reportFigures("rescue", walk);
    // The flag that the other walkthrough must have set is the one that has to be missing here.
    EXPECT_FALSE(flag2Set(walk, 47)) << "no red sword";
    for (int position : {37, 38, 39, 40, 41, 42, 43, 44, 45, 46})
        EXPECT_TRUE(flag2Set(walk, position)) << "flags2 position " << position;
    // The battle's window belongs to the other ending; here the last line of the rescue and the
    // credits window Form3 must appear instead.
    EXPECT_EQ(walk.timeOf("form", "name", "Form4"), -1) << "the battle is never reached";
    EXPECT_NE(walk.timeOf("transmission", "text", "But that, as they say, is another story..."), -1);
    EXPECT_NE(walk.timeOf("form", "name", "Form3"), -1);
    expectTheProgramEndedByItself(walk);
}

// A walkthrough whose way is broken stops at the goal it cannot reach, names it with its line, and
// tells where the hero stood and what he carried.
TEST_F(Walkthrough, ABrokenWayStopsTheWalkNamingTheGoalAndWhereTheHeroStood) {
    // One line of a walkthrough that cannot be fulfilled, and the reason the program must give for
    // it.
    struct Case {
        const char* goal;
        const char* why;
    };
    // A cell without a way in the same room, a touch whose promised flag does not come, and a room
    // that cannot be reached.
    const Case cases[] = {
        {"walk 1 1 1", "no way from room (1, 1) cell 57 to room (1, 1) cell 1"},
        {"touch 1 1 46 -> flag 99", "\"flag 99\" does not hold"},
        {"walk 2 2 61", "no way from room (1, 1) cell 57 to room (2, 2) cell 61"},
    };
    for (const Case& c : cases) {
        const fs::path file = root / "broken.txt";
        std::ofstream(file, std::ios::binary) << "# a new game\nwait 7600\nclick Form2.Image1\n"
                                              << "click Form2.Label1 -> world DARKNESS, at 1 1 57\n"
                                              << c.goal << "\nwalk 1 1 64\n";
        Played broken = runProgram(" --demo --walkthrough " + file.string());
        // A goal that is not reached has an exit code of its own, 4, so it cannot be taken for a
        // crash, which would not give this number here.
        EXPECT_EQ(broken.status, 4) << c.goal;
        const std::string expected = file.string() + ":5: \"" + c.goal + "\" was not reached: " + c.why;
        // Searches for the message within the error text, so other text around it does no harm.
        EXPECT_NE(broken.errors.find(expected), std::string::npos) << broken.errors;
        // The cell is left open, since the hero may have moved before the walk stopped.
        EXPECT_NE(broken.errors.find("the hero stood in DARKNESS room (1, 1) cell "), std::string::npos)
            << broken.errors;
        EXPECT_NE(broken.errors.find("carrying: nothing"), std::string::npos) << broken.errors;
        ASSERT_FALSE(broken.trace.empty());
        // Even a walk that stops early has to close its trace with the exit event.
        EXPECT_EQ(broken.trace.back()["event"].string(), "exit");
    }
}

// A click waits for its window to come up, however long the intro takes on a slow machine; a
// window that never comes is named.
TEST_F(Walkthrough, AClickWaitsForItsWindowToComeUp) {
    const fs::path file = root / "early.txt";
    // The first line clicks at once, without the wait of the cases above, although Form2 comes up
    // only when the intro is over.
    std::ofstream(file, std::ios::binary) << "click Form2.Image1\nclick Form2.Label1 -> world DARKNESS, at 1 1 57\n";
    Played early = runProgram(" --demo --walkthrough " + file.string());
    EXPECT_EQ(early.status, 0) << early.errors;

    std::ofstream(file, std::ios::binary) << "click Form7.Label1\n";
    Played never = runProgram(" --demo --walkthrough " + file.string());
    EXPECT_EQ(never.status, 4);
    EXPECT_NE(
        never.errors.find(file.string() + ":1: \"click Form7.Label1\" was not reached: the form Form7 never came up"),
        std::string::npos)
        << never.errors;
}

}  // namespace
}  // namespace vy::walkthrough
