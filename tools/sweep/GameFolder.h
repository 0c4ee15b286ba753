#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sweep {

// The comma- and line-separated fields of a shipped text file, quotes taken off.
std::vector<std::string> readFields(const std::string& path);

std::string lowerCase(std::string text);
// The extension of a file name with its dot ("" for none or a name that only starts with a dot).
std::string extensionOf(const std::string& name);
std::string stemOf(const std::string& name);

// One file the sweep damages: its folder (Data, Graphics, Music or Savegames) and its name.
struct ShippedFile {
    std::string folder;
    std::string name;
};

// A built game folder and which run reaches each of its files.
class GameFolder {
public:
    // Throws std::runtime_error naming the folder when it is not a built game.
    explicit GameFolder(const std::string& folder);

    const std::string& folder() const { return folder_; }
    std::string binary() const { return folder_ + "/veyrune"; }
    const std::vector<std::string>& files(const std::string& sub) const { return files_.at(sub); }

    // The command-line arguments of a run that reads the file.
    std::vector<std::string> reach(const ShippedFile& file) const;
    // Every shipped file and the save, or for --quick every data file, a few pictures, a MIDI, a
    // WAV and the save.
    std::vector<ShippedFile> allFiles() const;
    std::vector<ShippedFile> quickFiles() const;

private:
    std::string folder_;
    std::map<std::string, std::vector<std::string>> files_;
    std::map<std::string, std::string> worlds_;   // lower-case base -> the base as the .bgx spells it
    std::map<std::string, std::string> namedBy_;  // lower-case picture or music -> the world naming it
};

// A save slot that reads, its music looked for in musicFolder.
std::string goodSave(const std::string& musicFolder);
// The row of the table a file is counted in: "picture .bmp", "save", ".bgx", ...
std::string kindOf(const ShippedFile& file);
// The exit statuses a run may end with when the game told a fault about the file.
std::set<int> expectedExits(const ShippedFile& file);

}  // namespace sweep
