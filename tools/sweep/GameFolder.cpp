/*
 * Indexes a built game folder and works out, for each file in it, how to start the game so that
 * the file gets used. The constructor lists the folders, finds the worlds and records which world
 * first names each picture or piece of music; the const methods then only read those tables. Names
 * are compared in lower case throughout, while the spelling found on disk is kept for paths and
 * arguments. The free functions at the end supply a well-formed save, a label for grouping files
 * and the exit codes that count as correct for a damaged file.
 */
#include "GameFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace sweep {

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ','; }

std::string trimmed(const std::string& text) {
    // Bytes read as Latin-1: the file separators and the next line and no-break space are spaces too.
    const auto space = [](unsigned char c) {
        return std::isspace(c) != 0 || (c >= 0x1c && c <= 0x1f) || c == 0x85 || c == 0xa0;
    };
    auto begin = std::find_if_not(text.begin(), text.end(), space);
    // The backward search stops at begin, so text made only of spaces gives an empty string rather
    // than a reversed range.
    auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), space).base();
    return {begin, end};
}

}  // namespace

std::vector<std::string> readFields(const std::string& path) {
    const std::string text = readBytes(path);
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            ++i;
        } else if (text[i] == '"') {
            std::size_t end = text.find('"', i + 1);
            // A quote that is never closed takes the rest of the file. The index then lands one
            // past the size, which still ends the loop.
            end = end == std::string::npos ? text.size() : end;
            fields.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            // Spaces do not end an unquoted field, so names with spaces inside stay whole;
            // trimming removes only the outer ones.
            while (end < text.size() && text[end] != ',' && text[end] != '\r' && text[end] != '\n') {
                ++end;
            }
            fields.push_back(trimmed(text.substr(i, end - i)));
            i = end;
        }
    }
    return fields;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The result keeps its dot and its case: Save1.sav gives .sav. A name whose only dots lead it,
// such as .bgx, has no extension, so its stem is the whole name.
std::string extensionOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.find_first_not_of('.') >= dot) {
        return "";
    }
    return name.substr(dot);
}

std::string stemOf(const std::string& name) { return name.substr(0, name.size() - extensionOf(name).size()); }

GameFolder::GameFolder(const std::string& folder) : folder_(fs::absolute(folder).lexically_normal().string()) {
    // Paths are built by adding a slash and a name, so trailing slashes go, but a lone root slash
    // stays.
    while (folder_.size() > 1 && folder_.back() == '/') {
        folder_.pop_back();
    }
    for (const char* sub : {"Data", "Graphics", "Music"}) {
        std::error_code error;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_ + "/" + sub, error)) {
            names.push_back(entry.path().filename().string());
        }
        // A folder that cannot be opened yields an iterator already at its end, so the loop is
        // skipped and the error shows up here.
        if (error) {
            throw std::runtime_error(folder_ + "/" + sub + ": not a built game folder (" + error.message() + ")");
        }
        // Directory order is unspecified; sorting makes the picks and the first-namer rule the
        // same on every machine.
        std::sort(names.begin(), names.end());
        files_[sub] = std::move(names);
    }
    if (!fs::exists(binary())) {
        throw std::runtime_error(binary() + ": no game to play in this folder");
    }
    for (const auto& name : files_["Data"]) {
        if (lowerCase(extensionOf(name)) == ".bgx") {
            // The key is lower case for lookups, the value is the spelling on disk that is later
            // passed to the game.
            worlds_[lowerCase(stemOf(name))] = stemOf(name);
        }
    }
    // The first world to name a picture or a piece of music is the one that plays it: the start
    // world first, the others in name order.
    std::vector<std::string> bases;
    for (const auto& [lower, base] : worlds_) {
        bases.push_back(base);
    }
    std::stable_sort(bases.begin(), bases.end(), [](const std::string& a, const std::string& b) {
        const auto key = [](const std::string& base) {
            // False sorts before true, so the pair puts darkness ahead of every other world
            // whatever its letter.
            return std::make_pair(lowerCase(base) != "darkness", lowerCase(base));
        };
        return key(a) < key(b);
    });
    for (const auto& base : bases) {
        for (const auto& name : files_["Data"]) {
            if (lowerCase(stemOf(name)) != lowerCase(base)) {
                continue;
            }
            const std::string path = folder_ + "/Data/" + name;
            const std::string ext = lowerCase(extensionOf(name));
            if (ext == ".bid") {
                const auto fields = readFields(path);
                // Fields alternate between a number and a name, so the names sit at odd positions:
                // 1, 3, 5 and so on.
                for (std::size_t i = 1; i < fields.size(); i += 2) {
                    // emplace leaves an existing entry alone, which is what lets the earliest
                    // world in the order keep a shared file.
                    namedBy_.emplace(lowerCase(fields[i]), base);
                }
            } else if (ext == ".exi") {
                const auto fields = readFields(path);
                if (!fields.empty()) {
                    namedBy_.emplace(lowerCase(fields[0]), base);
                }
            }
        }
    }
}

// Gives the command-line arguments that bring the game to the point where this file is used.
// Folder rules come first, then the tables filled by the constructor; a file that no rule or table
// knows still gets a general start.
std::vector<std::string> GameFolder::reach(const ShippedFile& file) const {
    const std::string lowerName = lowerCase(file.name);
    const auto openWorld = [](const std::string& base) -> std::vector<std::string> {
        if (lowerCase(base) == "darkness") {
            return {"--start", "game"};
        }
        return {"--start", "game", "--world", base};
    };
    if (file.folder == "Savegames") {
        return {"--start", "slot1"};
    }
    if (file.folder == "Data") {
        if (lowerCase(extensionOf(file.name)) == ".dbg") {
            return {"--start", "intro"};
        }
        if (lowerName == "walkthrough.txt") {
            return {"--demo"};  // the game plays itself through, reading its goals
        }
        const auto world = worlds_.find(lowerCase(stemOf(file.name)));
        // Data files belong to a world by stem, so any file sharing a stem with a .bgx opens that
        // world; the rest get an ordinary new game.
        return world == worlds_.end() ? std::vector<std::string>{"--start", "game"} : openWorld(world->second);
    }
    const auto world = namedBy_.find(lowerName);
    if (world == namedBy_.end()) {
        // No world names this file, so it is tried on the intro if it is one of these three,
        // otherwise on the title screen.
        const bool intro = lowerName == "vy_tarq.bmp" || lowerName == "vy_logo.bmp" || lowerName == "tev.wav";
        return {"--start", intro ? "intro" : "title"};
    }
    return openWorld(world->second);
}

std::vector<ShippedFile> GameFolder::allFiles() const {
    std::vector<ShippedFile> picked;
    for (const char* sub : {"Data", "Graphics", "Music"}) {
        for (const auto& name : files_.at(sub)) {
            picked.push_back({sub, name});
        }
    }
    // The save is added by name without looking on disk, since the constructor does not list that
    // folder.
    picked.push_back({"Savegames", "Save1.sav"});
    return picked;
}

// A smaller selection for a short run: all of Data, but just a few pictures and at most one piece
// of music for each of the two formats.
std::vector<ShippedFile> GameFolder::quickFiles() const {
    std::vector<ShippedFile> picked;
    for (const auto& name : files_.at("Data")) {
        picked.push_back({"Data", name});
    }
    // A tile of the first room, the portrait of the intro and the title screen.
    const std::string startPictures = folder_ + "/Data/Darkness.bid";
    const auto fields = readFields(startPictures);
    if (fields.size() < 2) {
        throw std::runtime_error(startPictures + ": names no picture of the first room");
    }
    // Field 0 is the number of the first picture and field 1 its name, hence the check for two
    // fields above.
    const std::string firstTile = lowerCase(fields[1]);
    for (const auto& name : files_.at("Graphics")) {
        const std::string lower = lowerCase(name);
        if (lower == firstTile || lower == "vy_tarq.bmp" || lower == "vy_title.bmp") {
            picked.push_back({"Graphics", name});
        }
    }
    for (const char* ext : {".mid", ".wav"}) {
        const auto& music = files_.at("Music");
        const auto hasExt = [ext](const std::string& name) {
            const std::string lower = lowerCase(name);
            // The length test must come first, as the subtraction would wrap round for names under
            // four characters.
            return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ext) == 0;
        };
        // A piece that some world names is preferred, because reach can then open that world;
        // failing that, the first of the format in name order is taken.
        auto chosen = std::find_if(music.begin(), music.end(), [&](const std::string& name) {
            return hasExt(name) && namedBy_.count(lowerCase(name)) != 0;
        });
        if (chosen == music.end()) {
            chosen = std::find_if(music.begin(), music.end(), hasExt);
        }
        if (chosen != music.end()) {
            picked.push_back({"Music", *chosen});
        }
    }
    picked.push_back({"Savegames", "Save1.sav"});
    return picked;
}

// Builds a save in the layout of one value per line with CR LF ends: five opening lines, then two
// blocks of 100 zero flags, each closed by a marker line, then a quoted marker, 208 lines in all.
// The order and count matter, as nothing labels the values.
std::string goodSave(const std::string& musicFolder) {
    std::string flags;
    for (int i = 0; i < 100; ++i) {
        flags += " 0 \r\n";
    }
    return "Compatible\r\n 7 \r\n 7 \r\n 98 \r\n\"" + musicFolder + "/faxtown.mid\"\r\n" + flags + "XXXXX\r\n" + flags +
           "XXXXX\r\n\"XXXXX\"\r\n";
}

// Files with the same label count as one kind: a bitmap in Graphics gives "picture .bmp", a world
// in Data gives ".bgx", and a file without an extension stands for itself.
std::string kindOf(const ShippedFile& file) {
    const std::string ext = lowerCase(extensionOf(file.name));
    if (file.folder == "Graphics") {
        return "picture " + ext;
    }
    if (file.folder == "Savegames") {
        return "save";
    }
    return ext.empty() ? file.name : ext;
}

// Exit codes accepted when the file is damaged. Damaged music must not stop the game, so 0 is the
// one right answer there; other files should make it end with 1, apart from the script below.
std::set<int> expectedExits(const ShippedFile& file) {
    if (file.folder == "Music") {
        return {0};
    }
    if (lowerCase(file.name) == "walkthrough.txt") {
        // The demo's script: refused before anything runs (2), or a goal it no longer reaches (4).
        return {2, 4};
    }
    return {1};
}

}  // namespace sweep
