#pragma once
// The player's settings: a small "key = value" file in the user's configuration folder
// ($XDG_CONFIG_HOME/veyrune/settings.ini, else ~/.config/veyrune/settings.ini), written with its
// defaults on first run; lines starting with '#' are comments. What the player changes while
// playing (scale, fullscreen, volume) is written back into the file, which keeps its comments.
#include <iosfwd>
#include <map>
#include <string>

namespace vy::data {

struct Settings {
    std::string unlockDuration = "6.0";  // seconds the debug media must last to unlock debug mode
    std::string soundFont;               // a .sf2 file; empty: the usual General MIDI SoundFonts
    int scale = 0;                       // whole factor of the windows; 0: the largest that fits
    bool fullscreen = false;
    bool singleWindow = false;
    int musicVolume = 100;  // 0 to 100
    int soundVolume = 100;
    bool pauseWhenUnfocused = true;
    bool reduceFlashing = false;  // a dim pulse of at most 3 changes a second instead of full flashes
    // The game's keys bound to other keys of the keyboard: "key-up = W" makes W walk up.
    std::map<std::string, std::string> keyBindings;  // game key name (Up, Space, Ctrl, I, ...) -> key name
};

std::string settingsPath();
// Reads the settings (writing the defaults first when the file does not exist). A malformed line is
// reported on standard error with the file and line, and that setting keeps its default. A file or
// folder that cannot be written or read is reported once, and the defaults are used.
Settings loadSettings(const std::string& path);
// The same, reporting to the given stream.
Settings loadSettings(const std::string& path, std::ostream& reports);
// Writes one setting into the file: its line replaced where it is, or added at the end; the rest of
// the file is kept as it is. A file that cannot be written is reported, and nothing is lost.
void updateSetting(const std::string& path, const std::string& key, const std::string& value, std::ostream& reports);

}  // namespace vy::data
