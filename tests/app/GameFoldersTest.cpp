// Where the game finds its Data/, Graphics/ and Music/: beside the program, in an install tree
// relative to it, in the folder it was configured for, or in the --root folder; and where an
// installed game saves.
#include "app/GameFolders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vy::app {
namespace {

namespace fs = std::filesystem;

// Builds small folder trees under a temporary directory and asks findGameFolder and
// saveFolderOverrideFor about them. SetUp lays out the program folder and three candidate places,
// a test fills some of them through holdTheGame, and the result is judged by folder, installed
// flag or exact error text. The places are tried in the order SetUp lists them, so an earlier
// complete one hides the later ones. The tests change the shared tree as they go, and TearDown
// removes it whole.
class GameFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart; clearing first drops
        // what an earlier run with the same id left behind.
        top = fs::temp_directory_path() / ("veyrune-folders-" + std::to_string(::getpid()));
        fs::remove_all(top);
        fs::create_directories(top / "prefix" / "games");
        // The second place runs through prefix/games and back out with "..", so it can be reached
        // only while prefix/games exists.
        places = {(top / "prefix" / "games").string(), (top / "prefix" / "games" / ".." / "share").string(),
                  (top / "configured").string()};
    }
    void TearDown() override { fs::remove_all(top); }

    // The folders stay empty. A shorter list of names makes a place that holds only part of the
    // game.
    void holdTheGame(const fs::path& folder, const std::vector<std::string>& names = {"Data", "Graphics", "Music"}) {
        for (const std::string& name : names) fs::create_directories(folder / name);
    }

    fs::path top;
    DataPlaces places;
};

TEST_F(GameFoldersTest, TheFirstPlaceHoldingAllThreeFoldersIsTheGame) {
    struct Case {
        const char* what;
        std::vector<fs::path> holding;  // relative to top; the first holds only Data/ when partial
        bool partialFirst;
        std::string found;
        bool installed;
    };
    const std::vector<Case> cases = {
        {"a build folder", {"prefix/games", "prefix/share", "configured"}, false, "prefix/games", false},
        {"an install tree anywhere", {"prefix/share", "configured"}, false, "prefix/share", true},
        {"the configured folder", {"configured"}, false, "configured", true},
        {"a program folder with only Data/", {"prefix/games", "configured"}, true, "configured", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one tree: without this, the first case's full prefix/games would win in
        // the second. prefix/games is made again because the second place's path passes through
        // it.
        fs::remove_all(top / "prefix" / "share");
        fs::remove_all(top / "configured");
        fs::remove_all(top / "prefix" / "games");
        fs::create_directories(top / "prefix" / "games");
        for (std::size_t i = 0; i < c.holding.size(); ++i) {
            if (i == 0 && c.partialFirst) {
                holdTheGame(top / c.holding[i], {"Data"});
            } else {
                holdTheGame(top / c.holding[i]);
            }
        }
        std::string error;
        const auto game = findGameFolder("", places, error);
        ASSERT_TRUE(game) << error;
        // The answer comes back without the "..": prefix/games/../share is expected as
        // prefix/share.
        EXPECT_EQ(game->folder, (top / c.found).string());
        EXPECT_EQ(game->installed, c.installed);
    }
}

TEST_F(GameFoldersTest, WithNoPlaceHoldingTheGameOneLineNamesEveryPlaceTried) {
    holdTheGame(top / "configured", {"Data", "Graphics"});
    places.installedFolder = (top / "prefix" / "share" / "").string();  // the same as the second place
    std::string error;
    EXPECT_FALSE(findGameFolder("", places, error));
    // The second and third places are spelled differently, one with ".." and one with a trailing
    // slash, yet the message names that folder once.
    EXPECT_EQ(error, "cannot find the game's Data/, Graphics/ and Music/ folders; looked in " +
                         (top / "prefix" / "games").string() + ", " + (top / "prefix" / "share").string());
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(GameFoldersTest, ARootThatIsNoFolderIsNamedAndNothingIsCreated) {
    // The first place holds a whole game, so a bad root that fell back to the places would be
    // found out here.
    holdTheGame(top / "prefix" / "games");
    std::ofstream(top / "file.txt") << "not a folder";
    struct Case {
        fs::path root;
        std::string problem;
    };
    for (const Case& c : std::vector<Case>{{top / "missing", "no such folder"}, {top / "file.txt", "not a folder"}}) {
        std::string error;
        EXPECT_FALSE(findGameFolder(c.root.string(), places, error));
        EXPECT_EQ(error, "--root " + c.root.string() + ": " + c.problem);
    }
    EXPECT_FALSE(fs::exists(top / "missing"));

    std::string error;
    // The trailing "." must be gone from the folder returned.
    const auto game = findGameFolder((top / "prefix" / "games" / ".").string(), places, error);
    ASSERT_TRUE(game) << error;
    EXPECT_EQ(game->folder, (top / "prefix" / "games").string());
    EXPECT_FALSE(game->installed);
}

TEST_F(GameFoldersTest, AnInstalledGameSavesInTheUsersDataFolderAndWritesNothingBelowItsOwn) {
    const fs::path share = top / "prefix" / "share";
    holdTheGame(share);
    // This changes the environment of the whole test process, hence the unsetenv at the end.
    setenv("XDG_DATA_HOME", (top / "user").c_str(), 1);
    // Joining an empty last part gives the expected path its closing slash.
    EXPECT_EQ(saveFolderOverrideFor({share.string(), true}), (top / "user" / "veyrune" / "Savegames" / "").string());
    EXPECT_FALSE(fs::exists(share / "Savegames"));
    // A game run from its own folder keeps its saves there.
    EXPECT_EQ(saveFolderOverrideFor({(top / "prefix" / "games").string(), false}), "");
    // Nothing in this test makes this Savegames folder, so the call above must have made it.
    EXPECT_TRUE(fs::is_directory(top / "prefix" / "games" / "Savegames"));
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace vy::app
