#pragma once
// The command line of the game:
//   veyrune [--headless] [--root DIR] [--start intro|title|game|slot1|slot2|slot3] [--input FILE]
//           [--trace FILE] [--dump-state FILE] [--screenshots DIR] [--scale N] [--single-window]
//           [-f|--fullscreen] [--soundfont FILE] [--world BASE] [--verbose] [--demo]
//           [--ending sword|rescue] [--walkthrough FILE] [--version] [-h|--help]
#include <optional>
#include <string>
#include <vector>

#include "app/Walkthrough.h"

namespace vy::app {

enum class StartWindow { Intro, Title, Game, Slot1, Slot2, Slot3 };

struct Options {
    bool headless = false;
    std::string root;  // the program folder; empty: the executable's folder
    StartWindow start = StartWindow::Intro;
    std::string inputScript;
    std::string traceFile;
    std::string dumpFile;
    std::string screenshotFolder;
    int scale = 0;  // 0: the largest that fits the screen
    bool singleWindow = false;
    bool fullscreen = false;
    std::string soundFont;
    // A world to enter once the game window is open, by its files' base name ("Vywater"); empty: none.
    std::string world;
    bool verbose = false;  // the sound libraries' own messages on the terminal
    // The walkthrough plays the game: at a player's pace in the window, as fast as it goes headless.
    bool demo = false;
    Ending ending = Ending::Sword;
    std::string walkthroughFile;  // empty: Data/Walkthrough.txt
    bool help = false;
    bool version = false;
};

// Parses the arguments; on a fault returns nothing and sets error to a one-line message.
std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);
// The short form, shown after a fault in the command line.
std::string usage();
// --help: every option with what it does, the keys and the files.
std::string helpText();
// --version: the program's name and version, one line.
std::string versionText();

}  // namespace vy::app
