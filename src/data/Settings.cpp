/*
 * Turns the settings text file into a Settings value and writes single changes back into the file.
 * Loading starts from the struct's own defaults and overwrites a number or a truth value only when
 * its whole text parses, so a bad line costs one setting and one report. A missing file is first
 * created from the default text. An update works on the raw text, not on a Settings value, which
 * is how comments, order and unknown keys survive, and it replaces the file through a temporary
 * one beside it.
 */
#include "data/Settings.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "data/UserFolders.h"

namespace vy::data {

namespace {
// The values here repeat the initializers of Settings. A first run returns those initializers
// without reading this text back, so a default must be changed in both places.
constexpr const char* DefaultFile =
    "# Veyrune settings. One \"key = value\" a line; lines starting with # are comments.\n"
    "\n"
    "# Seconds that the media named in Data/Debugpath.dbg must last, exactly, to unlock debug mode.\n"
    "unlock-duration = 6.0\n"
    "\n"
    "# A SoundFont (.sf2) for the music. Empty: the usual General MIDI SoundFonts of the system.\n"
    "soundfont =\n"
    "\n"
    "# Windows: a whole factor (0 or empty: the largest that fits the screen), fullscreen, and all\n"
    "# windows composed on one screen. F11 and Alt+Enter change fullscreen and write it here.\n"
    "scale = 0\n"
    "fullscreen = false\n"
    "single-window = false\n"
    "\n"
    "# Volumes from 0 to 100: the music, and the sound effects. + and - change the music's, Ctrl+U\n"
    "# mutes and unmutes both.\n"
    "music-volume = 100\n"
    "sound-volume = 100\n"
    "\n"
    "# Whether the game pauses (clock, music) while none of its windows has the focus.\n"
    "pause-when-unfocused = true\n"
    "\n"
    "# The game flashes the whole view in the Darkness world, the World of Storms and some scenes.\n"
    "# true: a dim pulse of at most 3 changes a second instead.\n"
    "reduce-flashing = false\n"
    "\n"
    "# Other keys for the game's keys, for example \"key-up = W\". The game's keys: up, down, left,\n"
    "# right, space, enter, ctrl, escape, i, 1, 2, 3; the keys: A to Z, 0 to 9, Up, Down, Left, Right,\n"
    "# Space, Enter, Escape, Tab, Ctrl, Shift, Backspace.\n";

// The carriage return counts as blank because getline removes only the line feed, so CR LF files
// read like LF ones. Text made of blanks alone returns early, since substr would throw on a start
// of npos.
std::string trimmed(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) return std::string();
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// The number must use up the whole text, so "50%" and "5.5" fail, and so does "+5", as from_chars
// takes no plus sign. value is written only on success; loadSettings relies on this when it
// reports the value still in use.
bool readWhole(const std::string& text, int low, int high, int& value) {
    int number = 0;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, number);
    if (text.empty() || error != std::errc() || end != last || number < low || number > high) return false;
    value = number;
    return true;
}

// Only these lower-case spellings count: "True" fails and leaves value as it was.
bool readTruth(const std::string& text, bool& value) {
    if (text == "true" || text == "yes" || text == "on" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "no" || text == "off" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

// Only checks the text, which the setting then keeps as written. from_chars also accepts "inf" and
// "nan", hence the isfinite test.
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
    // A path without a folder part skips this and leaves error clear, so the file is then opened
    // in the current folder.
    if (!folder.empty()) fs::create_directories(folder, error);
    std::ofstream out;
    if (!error) out.open(path, std::ios::binary);
    // Both tests are needed: when the folder could not be made, out was never opened, and an
    // unopened stream does not count as failed.
    if (error || !out) {
        reports << path << ": warning: cannot write the default settings"
                << (error ? ": " + error.message() : std::string()) << "; using the defaults\n";
        return;
    }
    out << DefaultFile;
    // Closing flushes the buffered text, so a write that fails late, as on a full disk, shows in
    // the test below.
    out.close();
    if (!out) reports << path << ": warning: cannot write the default settings; using the defaults\n";
}
}  // namespace

std::string settingsPath() { return userConfigFolder() + "/veyrune/settings.ini"; }

Settings loadSettings(const std::string& path) { return loadSettings(path, std::cerr); }

Settings loadSettings(const std::string& path, std::ostream& reports) {
    Settings settings;
    std::error_code error;
    // Only a definite "not there" writes the defaults. When the check itself fails, as in a folder
    // that may not be searched, the open below fails and reports it instead.
    if (!std::filesystem::exists(path, error) && !error) {
        writeDefaults(path, reports);
        return settings;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reports << path << ": warning: cannot read the settings; using the defaults\n";
        return settings;
    }
    std::string line;
    // The count goes up in the loop header, so lines left by continue are counted too and reports
    // match what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        std::string content = trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        auto where = [&] { return path + ":" + std::to_string(number) + ": warning: "; };
        // The first "=" splits the line, so a value may itself contain "=". With nothing after it,
        // the value is empty.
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
        } else if (key == "scale" || key == "music-volume" || key == "sound-volume") {
            // A reference to the field lets one branch serve three settings; after a failed read
            // it still holds the value that the report names.
            int& target = key == "scale"          ? settings.scale
                          : key == "music-volume" ? settings.musicVolume
                                                  : settings.soundVolume;
            const int high = key == "scale" ? 16 : 100;
            // An empty scale is allowed and changes nothing, while an empty volume goes on to
            // readWhole and is reported.
            if (key == "scale" && value.empty()) continue;
            if (!readWhole(value, 0, high, target)) {
                reports << where() << key << " must be a whole number from 0 to " << high << ", not \"" << value
                        << "\"; using " << target << "\n";
            }
        } else if (key == "fullscreen" || key == "single-window" || key == "pause-when-unfocused" ||
                   key == "reduce-flashing") {
            bool& target = key == "fullscreen"             ? settings.fullscreen
                           : key == "single-window"        ? settings.singleWindow
                           : key == "pause-when-unfocused" ? settings.pauseWhenUnfocused
                                                           : settings.reduceFlashing;
            if (!readTruth(value, target)) {
                reports << where() << key << " must be true or false, not \"" << value << "\"; using "
                        << (target ? "true" : "false") << "\n";
            }
        } else if (key.starts_with("key-") && key.size() > 4) {
            // "key-up = W" stores "W" under "up". Neither name is checked here, and a later line
            // for the same key wins. A bare "key-" is too short and is reported as unknown.
            settings.keyBindings[key.substr(4)] = value;
        } else {
            reports << where() << "unknown setting \"" << key << "\"\n";
        }
    }
    return settings;
}

void updateSetting(const std::string& path, const std::string& key, const std::string& value, std::ostream& reports) {
    std::string text;
    {
        // Read as binary so that line ends stay as they are. A missing file leaves text empty, and
        // the result is then just the new line.
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string updated;
    bool found = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The line keeps its line feed, so lines that are not replaced are copied byte for byte.
        // trimmed does not remove that line feed, so a blank line is not empty below; it is passed
        // over for having no "=".
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        start = end == std::string::npos ? text.size() : end + 1;
        const std::string content = trimmed(line);
        const std::size_t equals = content.find('=');
        if (!found && !content.empty() && content.front() != '#' && equals != std::string::npos &&
            trimmed(content.substr(0, equals)) == key) {
            line = key;
            line += " = ";
            line += value;
            line += "\n";
            found = true;
        }
        updated += line;
    }
    if (!found) {
        // Without this, a last line that lacks its line feed would run together with the added
        // setting.
        if (!updated.empty() && updated.back() != '\n') updated += '\n';
        updated += key + " = " + value + "\n";
    }
    namespace fs = std::filesystem;
    std::error_code error;
    // The result is not tested here: if the folder is missing, opening the temporary file fails
    // and is reported below.
    fs::create_directories(fs::path(path).parent_path(), error);
    // The temporary file lies in the same folder because a rename works only within one file
    // system.
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << updated;
        out.close();
        if (!out) {
            reports << path << ": warning: cannot write the setting " << key << "\n";
            fs::remove(temporary, error);
            return;
        }
    }
    // Until this succeeds the old settings file is untouched; a failure above has already
    // returned.
    fs::rename(temporary, path, error);
    if (error) {
        // The message is taken from error before remove, which overwrites it.
        reports << path << ": warning: cannot write the setting " << key << ": " << error.message() << "\n";
        fs::remove(temporary, error);
    }
}

}  // namespace vy::data
