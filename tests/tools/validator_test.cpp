// The world validator on a tiny world of two rooms (a lever, and a chamber behind a door that opens
// later in the story) and on copies of it that each carry one fault, named after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Validator.h"
#include "data/TempFolder.h"
#include "support/Bitmaps.h"

namespace vy::test {
namespace {

namespace fs = std::filesystem;
using namespace vy::validator;

// Builds a small game folder on disk for each check, runs the validator over it and searches the
// faults it returns. A GameFolder lays a named fixture over the base world and adds pictures and
// music, while miniWorld describes what the story needs there. Each row of the fault table starts
// from fresh copies of both and brings in its fault through its fixture, its tweak or both. A
// tweak has to run after the folder is filled and before validate reads it.
const std::string fixtures = VY_TEST_DIR "/validator_fixtures/";

struct GameFolder {
    TempFolder folder;

    // The base world, then the files of the named fixture over it.
    explicit GameFolder(const std::string& fixture) {
        // Copying a file does not create its folder, so Data must exist before the loop below.
        for (const char* sub : {"Data", "Graphics", "Music"}) fs::create_directory(folder.file(sub));
        // The order matters: the base files go first and the fixture's replace those of the same
        // name. When the fixture is "base" itself, the same files are copied twice, which
        // overwrite_existing allows.
        for (const std::string& from : {std::string("base"), fixture}) {
            for (const auto& entry : fs::directory_iterator(fixtures + from + "/Data")) {
                fs::copy_file(entry.path(), folder.file("Data/" + entry.path().filename().string()),
                              fs::copy_options::overwrite_existing);
            }
        }
        // Tiles have to measure 33 x 33; a case below makes Floor.bmp 32 x 33 and expects a fault.
        for (const char* tile : {"Floor.bmp", "Wall.bmp", "GlowA.bmp", "GlowB.bmp", "Lever.bmp", "Door.bmp"}) {
            folder.write(std::string("Graphics/") + tile, bmpBytes(33, 33));
        }
        folder.write("Graphics/Face.bmp", bmpBytes(100, 100));
        folder.write("Music/Mini.mid", "MThd");
    }
};

WorldCheck miniWorld() {
    WorldCheck w;
    w.name = "Mini";
    w.bgx = "Mini.bgx";
    w.bbi = "Mini.bbi";
    w.anm = "Mini.anm";
    w.exi = "Mini.exi";
    w.bid = "mini.BID";  // looked up without regard to case, as the game does
    w.gab = "Mini.gab";
    w.gai = "Mini.gai";
    // The second stage follows the first by name and turns tile (6, 7) of room (2, 1) into floor,
    // which opens the way to the chamber. Without that change cell 61 cannot be stood on, as a
    // case below shows.
    w.stages = {
        Stage{"at the start", {}, {}, {}, true},
        Stage{"with the door open", {"at the start"}, {{2, 1, 6, 7, "1", WallChange::Floor}}, {}, true},
    };
    // Each place is a room's two numbers and a cell, followed by the name of the stage in which it
    // must be within reach. Entering a room concerns no single cell, hence the 0.
    w.triggers = {
        Trigger{"the lever", Reach::WalkAgainst, {2, 1, 39}, "at the start"},
        Trigger{"the chamber", Reach::StandOn, {2, 1, 61}, "with the door open"},
        Trigger{"the east room", Reach::EnterRoom, {2, 1, 0}, "at the start"},
    };
    // The opposite of a trigger: the same cell 61 that must be reached in the second stage has to
    // stay out of reach in the first.
    w.sealed = {{"the chamber before the door opens", {2, 1, 61}, "at the start"}};
    w.pictures = {"Face.bmp"};
    return w;
}

std::string faultsOf(const Report& report) {
    std::string all;
    for (const Fault& fault : report.faults) all += fault.text() + "\n";
    return all;
}

TEST(Validator, FindsNoFaultInASoundWorld) {
    GameFolder game("base");
    const Report report = validate(game.folder.path(), {miniWorld()});
    EXPECT_TRUE(report.faults.empty()) << faultsOf(report);
    EXPECT_EQ(report.worldsChecked, 1);
    // The description from miniWorld names seven data files, so this count includes one that it
    // does not name.
    EXPECT_EQ(report.filesParsed, 8);
}

TEST(Validator, ReportsEachFaultWithItsFile) {
    struct Case {
        const char* fixture;
        std::function<void(GameFolder&, WorldCheck&)> tweak;
        std::string file;     // the file the fault names
        std::string message;  // a piece of the fault's message
    };
    const auto none = [](GameFolder&, WorldCheck&) {};
    const std::vector<Case> cases = {
        // Reaching what the story needs, and only that.
        {"east_room_walled_off", none, "Mini.bgx",
         "the lever: cell 39 of room (2, 1) cannot be walked against at the start"},
        {"east_room_walled_off", none, "Mini.bgx", "the east room: room (2, 1) cannot be entered at the start"},
        {"chamber_wall_gap", none, "Mini.bgx",
         "the chamber before the door opens: cell 61 of room (2, 1) can be reached at the start"},
        {"edge_opens_onto_wall", none, "Mini.bgx",
         "cell 45 of room (2, 1) leads west onto a wall, cell 55 of room (1, 1)"},
        {"base", [](GameFolder&, WorldCheck& w) { w.messagePointsNamed = 3; }, "Mini.gai",
         "the file holds 1 message points, but the script needs point 3"},
        {"base", [](GameFolder&, WorldCheck& w) { w.stages[1].changes.clear(); }, "Mini.bgx",
         "the chamber: cell 61 of room (2, 1) cannot be stood on with the door open"},
        {"base",
         [](GameFolder&, WorldCheck& w) {
             w.triggers.push_back({"a trap", Reach::StandOn, {1, 2, 61}, "at the start"});
         },
         "Mini.bgx", "a trap names cell 61 of room (1, 2), which the world does not have"},
        {"base",
         [](GameFolder&, WorldCheck& w) {
             // Picture numbers run on from the digits into the letters: "9" is picture 9, "A" is
             // 10 and "Z" is 35, far beyond the six in the list.
             w.otherChanges.push_back({2, 1, 6, 4, "Z"});
         },
         "Mini.bgx", "turns tile (6, 4) of room (2, 1) into \"Z\", picture 35, but the picture list has 6"},
        {"base", [](GameFolder&, WorldCheck& w) { w.stages[1].after = {"later"}; }, "Mini.bgx",
         "follows \"later\", which comes later or not at all"},
        {"start_in_wall", none, "Mini.exi", "the hero starts in a wall, cell 1 of room (1, 1)"},
        // Message points.
        {"message_point_in_missing_room", none, "Mini.gai:1", "names room (3, 1), which the world does not have"},
        {"message_point_portrait_missing", none, "Mini.gai:1", "names portrait 9, but Scripts.aid lists 1"},
        {"message_point_out_of_reach", none, "Mini.gai:2", "on cell 1 of room (1, 1) can never be walked against"},
        {"message_texts_miscounted", none, "Mini.gab", "holds 2 texts for the 1 message points"},
        {"sign_with_nothing_to_say",
         [](GameFolder& g, WorldCheck&) { g.folder.write("Graphics/Old_Sign.bmp", bmpBytes(33, 33)); }, "Mini.bgx",
         "Old_Sign.bmp on cell 25 of room (1, 1) has nothing to say: no message point stands on it"},
        // Files that do not parse or do not fit together.
        {"entry_file_short", none, "Mini.exi:2", "the file ends before the start room's row"},
        {"tile_beyond_picture_list", none, "Mini.bgx:3",
         "column 8 holds the tile \"9\", picture 9, but the picture list has 6"},
        {"wall_rows_short", none, "Mini.bbi", "the file has 10 rows, but Mini.bgx has 11"},
        {"animation_names_missing_picture", none, "Mini.anm:1", "the entry \"37\" does not name two pictures"},
        // Pictures, music and other worlds.
        {"base", [](GameFolder& g, WorldCheck&) { fs::remove(g.folder.file("Graphics/Lever.bmp")); }, "Lever.bmp",
         "the picture is missing (named by Mini.bid (picture 5))"},
        {"base", [](GameFolder& g, WorldCheck&) { g.folder.write("Graphics/Floor.bmp", bmpBytes(32, 33)); },
         "Floor.bmp", "the picture is 32 x 33, but Mini.bid (picture 1) needs 33 x 33"},
        {"base", [](GameFolder& g, WorldCheck&) { g.folder.write("Graphics/Face.bmp", "not a picture"); }, "Face.bmp",
         "not a BMP or JPEG picture"},
        {"base", [](GameFolder& g, WorldCheck&) { fs::remove(g.folder.file("Music/Mini.mid")); }, "Mini.mid",
         "the music file is missing (named by Mini.exi)"},
        {"base", [](GameFolder&, WorldCheck& w) { w.music.push_back("Gone.mid"); }, "Gone.mid",
         "the music file is missing (named by the Mini world)"},
        {"base",
         [](GameFolder&, WorldCheck& w) {
             w.exits.push_back({"the well", "Other.bgx", "Other.bbi", {1, 1, 61}, {}});
         },
         "Other.bgx", "the file is missing (named by the well of the Mini world)"},
        {"base",
         [](GameFolder&, WorldCheck& w) {
             // This exit leads back into the same world, and cell 1 of room (1, 1) is the wall
             // that the start_in_wall case uses too.
             w.exits.push_back({"the door", "Mini.bgx", "Mini.bbi", {1, 1, 1}, {}});
         },
         "Mini.bgx", "the door of the Mini world puts the hero into a wall, cell 1 of room (1, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + ": " + c.message);
        GameFolder game(c.fixture);
        WorldCheck world = miniWorld();
        c.tweak(game, world);
        const Report report = validate(game.folder.path(), {world});
        bool found = false;
        for (const Fault& fault : report.faults) {
            const std::string text = fault.text();
            found =
                found || (text.find(c.file + ": ") != std::string::npos && text.find(c.message) != std::string::npos);
        }
        EXPECT_TRUE(found) << faultsOf(report);
    }
}

TEST(Validator, ReportsPicturesAndMusicTheProgramNamesThatAreMissing) {
    GameFolder game("base");
    // With no worlds given, the names listed for the battle are what is left to look up. Face.bmp
    // and Mini.mid exist in the folder, so one picture and one music file remain to be reported.
    const Report report =
        validate(game.folder.path(), {}, {{"the battle", {"Face.bmp", "Sword.bmp"}, {"Mini.mid", "Battle.mid"}}});
    std::vector<std::string> faults;
    // The folder part of the path is dropped because it depends on where the temporary folder
    // lies.
    for (const Fault& fault : report.faults)
        faults.push_back(fs::path(fault.file).filename().string() + ": " + fault.message);
    // Unlike the table above, this compares the whole list, so an extra fault or a different order
    // fails the test.
    EXPECT_EQ(faults, (std::vector<std::string>{"Sword.bmp: the picture is missing (named by the battle)",
                                                "Battle.mid: the music file is missing (named by the battle)"}));
}

}  // namespace
}  // namespace vy::test
