/*
 * Finds the folder that holds the game's files and decides where its saves go. Candidate places
 * are normalised to one spelling before they are compared, and the outcome is a GameFolder whose
 * installed flag then steers saveFolderOverrideFor. The search itself writes nothing; the save
 * step may create Savegames/.
 */
#include "app/GameFolders.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "data/SaveFolder.h"

namespace vy::app {

namespace {

namespace fs = std::filesystem;

std::string normalised(const fs::path& path) {
    std::error_code error;
    // Works on the text and does not resolve symbolic links, so two links to one folder stay two
    // places. The loop below drops the slash that "/opt/game/" keeps, but leaves the root "/"
    // alone.
    std::string text = fs::absolute(path, error).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

bool holdsTheGame(const std::string& folder) {
    // With an error code passed in, a folder that cannot be examined counts as absent instead of
    // throwing.
    std::error_code error;
    for (const char* name : {"Data", "Graphics", "Music"}) {
        if (!fs::is_directory(fs::path(folder) / name, error)) return false;
    }
    return true;
}

}  // namespace

DataPlaces dataPlacesOf(const std::string& programFolder) {
    return {programFolder, (fs::path(programFolder) / VY_DATA_FROM_PROGRAM).string(), VY_DATA_FOLDER};
}

std::vector<std::string> placesInOrder(const DataPlaces& places) {
    std::vector<std::string> order;
    for (const std::string& place : {places.programFolder, places.installedBesideProgram, places.installedFolder}) {
        if (place.empty()) continue;
        const std::string folder = normalised(place);
        if (std::find(order.begin(), order.end(), folder) == order.end()) order.push_back(folder);
    }
    return order;
}

std::optional<GameFolder> findGameFolder(const std::string& root, const DataPlaces& places, std::string& error) {
    std::error_code fault;
    if (!root.empty()) {
        const std::string folder = normalised(root);
        if (!fs::exists(folder, fault)) {
            error = "--root " + folder + ": no such folder";
            return std::nullopt;
        }
        if (!fs::is_directory(folder, fault)) {
            error = "--root " + folder + ": not a folder";
            return std::nullopt;
        }
        return GameFolder{folder, false};
    }
    const std::vector<std::string> order = placesInOrder(places);
    for (const std::string& folder : order) {
        // A game found anywhere but in the program folder counts as installed. Both sides are
        // normalised, or a trailing slash would make them differ.
        if (holdsTheGame(folder)) return GameFolder{folder, folder != normalised(places.programFolder)};
    }
    error = "cannot find the game's Data/, Graphics/ and Music/ folders; looked in";
    for (std::size_t i = 0; i < order.size(); ++i) error += (i == 0 ? " " : ", ") + order[i];
    return std::nullopt;
}

std::string saveFolderOverrideFor(const GameFolder& game) {
    if (game.installed) return data::saveFolder(game.folder, true);
    std::error_code error;
    const fs::path saves = fs::path(game.folder) / "Savegames";
    fs::create_directories(saves, error);
    // An existing Savegames/ gives no error above even when it is read-only, so write access is
    // tested separately.
    if (!error && ::access(saves.c_str(), W_OK) == 0) return {};
    return data::saveFolder(game.folder, true);
}

}  // namespace vy::app
