#pragma once
// The player's settings: a small "key = value" file in the user's configuration folder
// ($XDG_CONFIG_HOME/veyrune/settings.ini, else ~/.config/veyrune/settings.ini), written with its
// defaults on first run. Lines are "key = value" (unlock-duration, soundfont); lines starting with
// '#' are comments.
#include <iosfwd>
#include <string>

namespace vy::data {

struct Settings {
    std::string unlockDuration = "6.0";  // seconds the debug media must last to unlock debug mode
    std::string soundFont;               // a .sf2 file; empty: the usual General MIDI SoundFonts
};

std::string settingsPath();
// Reads the settings (writing the defaults first when the file does not exist). A malformed line is
// reported on standard error with the file and line, and that setting keeps its default. A file or
// folder that cannot be written or read is reported once, and the defaults are used.
Settings loadSettings(const std::string& path);
// The same, reporting to the given stream.
Settings loadSettings(const std::string& path, std::ostream& reports);

}  // namespace vy::data
