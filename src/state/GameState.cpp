/*
 * Works out the folders for music, saves, graphics and data, and where else to look for a save.
 */
#include "state/GameState.h"

namespace vy {

Folders folderForms(const std::string& programFolder) {
    if (programFolder == DevelopmentDirectory) {
        return {"C:\\Vy25\\Music\\", "C:\\Vy25\\Savegames\\", "C:\\Vy25\\Graphics\\", "C:\\Vy25\\Data\\"};
    }
    return {programFolder + "/Music/", programFolder + "/Savegames/", programFolder + "/Graphics/",
            programFolder + "/Data/"};
}

void SetPaths(GameState& state) {
    state.folders = folderForms(state.programFolder);
    state.saveFallbackPath.clear();
    // The folders are rebuilt first, so a repeated call still finds the program's own save folder
    // here to keep as the fallback.
    if (!state.saveFolderOverride.empty() && state.saveFolderOverride != state.folders.savePath) {
        state.saveFallbackPath = state.folders.savePath;
        state.folders.savePath = state.saveFolderOverride;
    }
}

}  // namespace vy
