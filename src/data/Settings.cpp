#include "data/Settings.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "data/UserFolders.h"

namespace vy::data {

namespace {
constexpr const char* DefaultFile =
    "# Veyrune settings. One \"key = value\" a line; lines starting with # are comments.\n"
    "\n"
    "# Seconds that the media named in Data/Debugpath.dbg must last, exactly, to unlock debug mode.\n"
    "unlock-duration = 6.0\n"
    "\n"
    "# A SoundFont (.sf2) for the music. Empty: the usual General MIDI SoundFonts of the system.\n"
    "soundfont =\n";

std::string trimmed(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) return std::string();
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

bool isDuration(const std::string& text) {
    double seconds = 0;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, seconds);
    return !text.empty() && error == std::errc() && end == last && std::isfinite(seconds) && seconds >= 0;
}

void writeDefaults(const std::string& path, std::ostream& reports) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    std::ofstream out;
    if (!error) out.open(path, std::ios::binary);
    if (error || !out) {
        reports << path << ": cannot write the default settings" << (error ? ": " + error.message() : std::string())
                << "; using the defaults\n";
        return;
    }
    out << DefaultFile;
    out.close();
    if (!out) reports << path << ": cannot write the default settings; using the defaults\n";
}
}  // namespace

std::string settingsPath() { return userConfigFolder() + "/veyrune/settings.ini"; }

Settings loadSettings(const std::string& path) { return loadSettings(path, std::cerr); }

Settings loadSettings(const std::string& path, std::ostream& reports) {
    Settings settings;
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) {
        writeDefaults(path, reports);
        return settings;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reports << path << ": cannot read the settings; using the defaults\n";
        return settings;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string content = trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        auto where = [&] { return path + ":" + std::to_string(number) + ": "; };
        std::size_t equals = content.find('=');
        if (equals == std::string::npos) {
            reports << where() << "expected \"key = value\", found \"" << content << "\"\n";
            continue;
        }
        std::string key = trimmed(content.substr(0, equals));
        std::string value = trimmed(content.substr(equals + 1));
        if (key == "unlock-duration") {
            if (isDuration(value)) {
                settings.unlockDuration = value;
            } else {
                reports << where() << "unlock-duration must be a number of seconds, such as 6.0, not \"" << value
                        << "\"; using " << settings.unlockDuration << "\n";
            }
        } else if (key == "soundfont") {
            settings.soundFont = value;
        } else {
            reports << where() << "unknown setting \"" << key << "\"\n";
        }
    }
    return settings;
}

}  // namespace vy::data
