#pragma once
// Where the save slots live: beside the program, or in the user's data folder when the program is
// installed system-wide (its own folder is then not writable).
#include <string>

namespace vy::data {

// programFolder + "/Savegames/"; installed system-wide, $XDG_DATA_HOME/veyrune/Savegames/ (else
// ~/.local/share/veyrune/Savegames/). Ends in the path separator.
std::string saveFolder(const std::string& programFolder, bool installedSystemWide);

}  // namespace vy::data
