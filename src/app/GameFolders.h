#pragma once
// Where the game's own files are (Data/, Graphics/, Music/) and where it may write.
#include <optional>
#include <string>
#include <vector>

namespace vy::app {

struct GameFolder {
    std::string folder;      // holds Data/, Graphics/ and Music/ (no trailing separator)
    bool installed = false;  // an installed copy: nothing is written below it
};

// The places that may hold the game's files when no --root names one, in the order they are tried.
struct DataPlaces {
    std::string programFolder;           // the executable's folder: a build folder or a copy kept together
    std::string installedBesideProgram;  // relative to the executable's folder: an install tree
    std::string installedFolder;         // the folder the build was configured to install into
};

// The places of this build, for the executable in programFolder.
DataPlaces dataPlacesOf(const std::string& programFolder);

// The folders as they are tried, made absolute and without repeats.
std::vector<std::string> placesInOrder(const DataPlaces& places);

// A --root folder is taken as it is but must exist; otherwise the first place that holds all three
// folders. On a fault returns nothing and sets error to one line that names the folder or every
// place tried. Creates nothing.
std::optional<GameFolder> findGameFolder(const std::string& root, const DataPlaces& places, std::string& error);

// The save folder that replaces the program folder's Savegames/, or empty to keep it: an installed
// game, or a program folder whose Savegames/ cannot be written, saves in the user's data folder.
std::string saveFolderOverrideFor(const GameFolder& game);

}  // namespace vy::app
