/*
 * Turns the program's arguments into an Options value, or into a one-line error when an argument
 * is unknown, lacks its value or has a bad one. parseCommandLine walks the list once from left to
 * right and stops at the first fault; a repeated option keeps its last value. The one rule that
 * spans two options is checked after the walk. Nothing here prints or touches the disk: the text
 * functions return strings, and main decides where they go.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace vy::app {

// The parser, this synopsis and the option list in helpText are separate copies that nothing ties
// together, so a new option has to be added to all three.
std::string usage() {
    return "usage: veyrune [--headless] [--root DIR] [--start intro|title|game|slot1|slot2|slot3]\n"
           "               [--input FILE] [--trace FILE] [--dump-state FILE] [--screenshots DIR]\n"
           "               [--scale N] [--single-window] [-f|--fullscreen] [--soundfont FILE]\n"
           "               [--world BASE] [--verbose] [--demo] [--ending sword|rescue]\n"
           "               [--walkthrough FILE] [--version] [-h|--help]\n";
}

// Starts with usage(), so the synopsis is written once for both texts. VY_DATA_FOLDER is joined to
// the literals around it at compile time, so the build must define it as a quoted string; the same
// holds for VY_VERSION below.
std::string helpText() {
    return usage() +
           "\n"
           "A keyboard-driven tile exploration and puzzle game.\n"
           "\n"
           "Options:\n"
           "  --headless          Run with no window and no sound on a virtual clock, for tests and tools.\n"
           "  --root DIR          Run from the program folder DIR, which holds Data/, Graphics/ and Music/.\n"
           "  --start WINDOW      Open intro (the default), title, game, or slot1, slot2, slot3 to load a save.\n"
           "  --input FILE        Play the input script FILE (key, down, up, now, wait, click; one a line).\n"
           "  --trace FILE        Write what happens during the run to FILE, one JSON object a line.\n"
           "  --dump-state FILE   Write the game's state to FILE as one JSON object when the run ends.\n"
           "  --screenshots DIR   Write a PNG of every shown window into DIR when the run ends.\n"
           "  --scale N           Scale every window by the whole factor N (1 to 16); by default the\n"
           "                      largest at which the title window fits the screen's usable area.\n"
           "  --single-window     Compose all windows on one dark screen in a single window.\n"
           "  -f, --fullscreen    Start fullscreen at the desktop's resolution, letterboxed.\n"
           "  --soundfont FILE    Play the MIDI music with the SoundFont FILE (.sf2).\n"
           "  --world BASE        Once the game window is open, enter the world whose files are BASE.*\n"
           "                      in Data/ (Vywater, VyOverWorld...), as its door would.\n"
           "  --verbose           Let the sound libraries print their own messages.\n"
           "  --demo              Play the whole game by itself at a player's pace; any key you press\n"
           "                      ends the demo and leaves the game to you where it stands. With\n"
           "                      --headless, as fast as it goes: the walkthrough's own test.\n"
           "  --ending ENDING     The ending the demo takes: sword (the default) or rescue.\n"
           "  --walkthrough FILE  Play the walkthrough FILE instead of Data/Walkthrough.txt.\n"
           "  --version           Print the version and exit.\n"
           "  -h, --help          Print this help and exit.\n"
           "\n"
           "Keys:\n"
           "  Arrow keys          Walk (hold to keep walking); on the title menu, move the frame.\n"
           "  Enter, Space        Choose the framed entry of the title menu; OK in a message box.\n"
           "  Down, Space         Page a transmission; Ctrl closes it.\n"
           "  I                   Show the inventory.\n"
           "  1, 2, 3             Save into that slot (only on the overworld).\n"
           "  Enter               Redraw the room.\n"
           "  L                   Turn the Lens of Truth on or off, once it is earned.\n"
           "  Escape, Alt+F4      Ask whether to quit the game.\n"
           "  Alt+Enter, F11      Toggle fullscreen.\n"
           "  + and -             Make the music louder and softer; Ctrl+U mutes and unmutes.\n"
           "  Alt+S, PrintScreen  Save a screenshot into the pictures folder's Veyrune/.\n"
           "  Gamepad             The D-pad or left stick walk, A is Space, B is Ctrl, Start is I,\n"
           "                      Back is Escape.\n"
           "\n"
           "Files:\n"
           "  " VY_DATA_FOLDER
           "/\n"
           "                      The game's Data/, Graphics/ and Music/ when it is installed; a game\n"
           "                      whose folder holds them runs from there.\n"
           "  $XDG_CONFIG_HOME/veyrune/settings.ini (else ~/.config/veyrune/settings.ini)\n"
           "                      The settings, written with their defaults on the first run.\n"
           "  $XDG_DATA_HOME/veyrune/Savegames/ (else ~/.local/share/veyrune/Savegames/)\n"
           "                      The save slots of an installed game; a game run from its own folder\n"
           "                      keeps them in that folder's Savegames/.\n"
           "  $XDG_CONFIG_HOME/veyrune/gamecontrollerdb.txt\n"
           "                      Extra gamepad mappings, if present.\n";
}

std::string versionText() { return "veyrune " VY_VERSION "\n"; }

namespace {
// The match is exact, case included: "slot1" gives Slot1, while "Slot1" gives nothing and leaves
// the wording of the error to the caller.
std::optional<StartWindow> startWindowNamed(const std::string& name) {
    static const std::pair<const char*, StartWindow> names[] = {
        {"intro", StartWindow::Intro}, {"title", StartWindow::Title}, {"game", StartWindow::Game},
        {"slot1", StartWindow::Slot1}, {"slot2", StartWindow::Slot2}, {"slot3", StartWindow::Slot3}};
    for (const auto& [text, window] : names) {
        if (name == text) return window;
    }
    return std::nullopt;
}
}  // namespace

// error is written on the failing paths alone, so a caller must test the returned value and not
// the string. --help and --version do not end the walk: "--help --scale 99" fails on the scale,
// and main then shows that error instead of the help.
std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument as the option's value and moves i past it, so that the loop does
        // not read it as an option. It is taken whatever it looks like: "--root --demo" sets root
        // to "--demo" and starts no demo. On false the error is already set, and the caller just
        // returns nothing.
        auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return false;
            }
            into = arguments[++i];
            return true;
        };
        // Holds a value that must be checked or converted before it goes into options; options
        // that accept any string read straight into their field.
        std::string text;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--single-window") {
            options.singleWindow = true;
        } else if (argument == "-f" || argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--walkthrough") {
            if (!value(options.walkthroughFile)) return std::nullopt;
            // Naming a walkthrough asks for the demo by itself, as --ending does below, so --demo
            // need not be given too.
            options.demo = true;
        } else if (argument == "--ending") {
            if (!value(text)) return std::nullopt;
            // This test must come before the conversion below, which turns any word but "sword"
            // into Rescue.
            if (text != "sword" && text != "rescue") {
                error = "--ending takes sword or rescue, not \"" + text + "\"";
                return std::nullopt;
            }
            options.ending = text == "sword" ? Ending::Sword : Ending::Rescue;
            options.demo = true;
        } else if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--root") {
            if (!value(options.root)) return std::nullopt;
        } else if (argument == "--input") {
            if (!value(options.inputScript)) return std::nullopt;
        } else if (argument == "--trace") {
            if (!value(options.traceFile)) return std::nullopt;
        } else if (argument == "--dump-state") {
            if (!value(options.dumpFile)) return std::nullopt;
        } else if (argument == "--screenshots") {
            if (!value(options.screenshotFolder)) return std::nullopt;
        } else if (argument == "--soundfont") {
            if (!value(options.soundFont)) return std::nullopt;
        } else if (argument == "--world") {
            if (!value(options.world)) return std::nullopt;
            // The name is later joined to the data folder and to endings such as ".bgx", so it
            // must be a bare base name: "Vywater" passes, "Data/Vywater" does not. An empty name
            // is refused because an empty world field means that no world was asked for.
            if (options.world.empty() || options.world.find_first_of("/\\") != std::string::npos) {
                error = "--world takes the base name of a world's files in Data/, not \"" + options.world + "\"";
                return std::nullopt;
            }
        } else if (argument == "--start") {
            if (!value(text)) return std::nullopt;
            auto window = startWindowNamed(text);
            if (!window) {
                error = "--start takes intro, title, game, slot1, slot2 or slot3, not \"" + text + "\"";
                return std::nullopt;
            }
            options.start = *window;
        } else if (argument == "--scale") {
            if (!value(text)) return std::nullopt;
            int scale = 0;
            // from_chars takes no leading blank or plus sign and reports overflow instead of
            // wrapping, so " 2", "+2" and "99999999999" all fail through code.
            auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), scale);
            // Comparing end with the end of the text catches trailing characters: "2x" reads as 2
            // but stops at the x. 0 is refused although it is the field's default, so fitting to
            // the screen is asked for by leaving the option out.
            if (code != std::errc() || end != text.data() + text.size() || scale < 1 || scale > 16) {
                error = "--scale takes a whole number from 1 to 16, not \"" + text + "\"";
                return std::nullopt;
            }
            options.scale = scale;
        } else {
            error = "unknown option \"" + argument + "\"";
            return std::nullopt;
        }
    }
    // Tested after the loop so that the order of the options does not matter. Since --ending and
    // --walkthrough set demo as well, "--input a.txt --ending rescue" is refused here too.
    if (options.demo && !options.inputScript.empty()) {
        error = "--demo plays the walkthrough; it cannot take an input script as well";
        return std::nullopt;
    }
    return options;
}

}  // namespace vy::app
