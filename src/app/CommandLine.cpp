#include "app/CommandLine.h"

#include <charconv>

namespace vy::app {

std::string usage() {
    return "usage: veyrune [--headless] [--root DIR] [--start intro|title|game|slot1|slot2|slot3]\n"
           "               [--input FILE] [--trace FILE] [--dump-state FILE] [--screenshots DIR]\n"
           "               [--scale N] [--single-window] [-f|--fullscreen] [--soundfont FILE]\n"
           "               [--verbose] [--demo] [--ending sword|rescue] [--walkthrough FILE]\n";
}

namespace {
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

std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return false;
            }
            into = arguments[++i];
            return true;
        };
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
            options.demo = true;
        } else if (argument == "--ending") {
            if (!value(text)) return std::nullopt;
            if (text != "sword" && text != "rescue") {
                error = "--ending takes sword or rescue, not \"" + text + "\"";
                return std::nullopt;
            }
            options.ending = text == "sword" ? Ending::Sword : Ending::Rescue;
            options.demo = true;
        } else if (argument == "-h" || argument == "--help") {
            options.help = true;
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
            auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), scale);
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
    if (options.demo && !options.inputScript.empty()) {
        error = "--demo plays the walkthrough; it cannot take an input script as well";
        return std::nullopt;
    }
    return options;
}

}  // namespace vy::app
