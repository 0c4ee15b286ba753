/*
 * Finds the user's folders by trying one source after another until one gives an absolute path.
 * The data, configuration and pictures lookups fall back on the home folder, which has a last
 * resort of its own, so none of them returns an empty path. No folder is created or checked for
 * existence.
 */
#include "data/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace vy::data {

namespace {
// A variable's value when it is set to an absolute path; the base-directory rules ignore relative
// ones.
std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable fails here too, its first character being the closing zero.
    if (value == nullptr || value[0] != '/') return std::string();
    std::string folder = value;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The pictures folder as user-dirs.dirs names it: XDG_PICTURES_DIR="$HOME/Pictures", where only
// "$HOME/..." and absolute paths count.
std::string picturesFolderOfUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // The key must start the line, so commented-out lines are passed over.
        if (line.rfind(key, 0) != 0) continue;
        const std::size_t end = line.find('"', key.size());
        if (end == std::string::npos) return {};
        std::string value = line.substr(key.size(), end - key.size());
        if (value.rfind("$HOME", 0) == 0) value.replace(0, 5, home);
        // A folder set to the home folder itself counts as not set, and the caller falls back to
        // its default.
        if (value.empty() || value[0] != '/' || value == home || value == home + "/") return {};
        return value;
    }
    return {};
}
}  // namespace

std::string homeFolder() {
    std::string home = absoluteVariable("HOME");
    if (!home.empty()) return home;
    // The strings of entry point into this buffer, so it must live until the return has copied the
    // path.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A result of 0 with found still null means that the account has no entry.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return "/tmp";
}

std::string userDataFolder() {
    std::string folder = absoluteVariable("XDG_DATA_HOME");
    return folder.empty() ? homeFolder() + "/.local/share" : folder;
}

std::string userConfigFolder() {
    std::string folder = absoluteVariable("XDG_CONFIG_HOME");
    return folder.empty() ? homeFolder() + "/.config" : folder;
}

std::string userPicturesFolder() {
    std::string folder = absoluteVariable("XDG_PICTURES_DIR");
    if (!folder.empty()) return folder;
    const std::string home = homeFolder();
    folder = picturesFolderOfUserDirs(userConfigFolder() + "/user-dirs.dirs", home);
    return folder.empty() ? home + "/Pictures" : folder;
}

}  // namespace vy::data
