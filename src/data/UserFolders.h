#pragma once
// The user's own folders by the XDG base-directory rules: a variable that is set to an absolute
// path wins, else the usual folder under the home folder.
#include <string>

namespace vy::data {

// The home folder: $HOME, else the account's home from the password database, else "/tmp".
std::string homeFolder();
// $XDG_DATA_HOME, else ~/.local/share (no trailing separator).
std::string userDataFolder();
// $XDG_CONFIG_HOME, else ~/.config (no trailing separator).
std::string userConfigFolder();
// $XDG_PICTURES_DIR, else the pictures folder named in user-dirs.dirs of the configuration folder,
// else ~/Pictures.
std::string userPicturesFolder();

}  // namespace vy::data
