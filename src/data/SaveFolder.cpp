/*
 * Picks one of two roots for the saves; either result ends in a slash, ready for a file name.
 */
#include "data/SaveFolder.h"

#include "data/UserFolders.h"

namespace vy::data {

std::string saveFolder(const std::string& programFolder, bool installedSystemWide) {
    if (installedSystemWide) return userDataFolder() + "/veyrune/Savegames/";
    return programFolder + "/Savegames/";
}

}  // namespace vy::data
