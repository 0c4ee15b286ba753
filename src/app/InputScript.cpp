/*
 * Reads input scripts into a list of InputCommand values. Text passes through forEachScriptLine,
 * which strips comments and blanks and numbers the lines, then through parseInputLine, which
 * splits a line into words and has parseLine check them by verb. The first fault throws a
 * FileError with the file and line, so a caller gets a whole script or none of it.
 */
#include "app/InputScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "base/FileError.h"

namespace vy::app {

// Names are case-sensitive: "A" gives 65, "a" gives 0. Letters and digits need no table because
// their virtual-key codes equal their ASCII codes. 0 is free to mean unknown, as no name maps to
// it.
int virtualKeyNamed(const std::string& name) {
    static const std::pair<const char*, int> named[] = {
        {"Left", 37},  {"Up", 38},   {"Right", 39},  {"Down", 40}, {"Space", 32},
        {"Enter", 13}, {"Ctrl", 17}, {"Escape", 27}, {"Tab", 9},
    };
    for (const auto& [text, code] : named) {
        if (name == text) return code;
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return name[0];
    return 0;
}

namespace {

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// True only if the whole text is a number that fits an int, so "5ms" fails. A minus sign is
// accepted, which is why the callers check the range themselves.
bool readCount(const std::string& text, int& into) {
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), into);
    return code == std::errc() && end == text.data() + text.size();
}

// words must not be empty: the verb is read at once, and the argument count is words.size() - 1,
// which would wrap around at zero.
InputCommand parseLine(const std::vector<std::string>& words, const std::string& file, int line) {
    auto fault = [&](const std::string& what) { return FileError(file, line, what); };
    const std::string& verb = words[0];
    InputCommand command;
    command.line = line;
    auto needArguments = [&](std::size_t least, std::size_t most) {
        if (words.size() - 1 < least || words.size() - 1 > most) {
            throw fault(
                "\"" + verb + "\" takes " +
                (least == most ? std::to_string(least) : std::to_string(least) + " or " + std::to_string(most)) +
                " argument" + (most == 1 ? "" : "s"));
        }
    };
    // Call it after needArguments, which guarantees that words[1] exists.
    auto keyArgument = [&]() {
        int code = virtualKeyNamed(words[1]);
        if (code == 0) {
            throw fault("unknown key \"" + words[1] +
                        "\" (keys: Left Up Right Down Space Enter Ctrl Escape Tab A-Z 0-9)");
        }
        return code;
    };
    if (verb == "key" || verb == "down" || verb == "up" || verb == "now") {
        needArguments(1, verb == "key" ? 2 : 1);
        command.kind = verb == "key"    ? CommandKind::Key
                       : verb == "down" ? CommandKind::Down
                       : verb == "up"   ? CommandKind::Up
                                        : CommandKind::Now;
        command.virtualKey = keyArgument();
        // Only "key" can get here with three words, since needArguments has limited the other
        // verbs to one argument. Without a count the default of 1 press stands.
        if (words.size() == 3 && (!readCount(words[2], command.count) || command.count < 1 || command.count > 100000)) {
            throw fault("the count \"" + words[2] + "\" is not a whole number from 1 to 100000");
        }
    } else if (verb == "wait") {
        needArguments(1, 1);
        command.kind = CommandKind::Wait;
        if (!readCount(words[1], command.count) || command.count < 0) {
            throw fault("wait takes milliseconds as a whole number, not \"" + words[1] + "\"");
        }
    } else if (verb == "click") {
        needArguments(1, 1);
        command.kind = CommandKind::Click;
        command.target = words[1];
        auto dot = command.target.find('.');
        // Asks for text on both sides of the first dot: "Form." and ".Button" are refused, while
        // "A.B.C" passes because later dots are not looked at.
        if (dot == std::string::npos || dot == 0 || dot + 1 == command.target.size()) {
            throw fault("click takes FORM.CONTROL, not \"" + command.target + "\"");
        }
    } else if (verb == "close") {
        needArguments(0, 0);
        command.kind = CommandKind::Close;
    } else {
        throw fault("unknown command \"" + verb + "\" (commands: key, down, up, now, wait, click, close)");
    }
    return command;
}

}  // namespace

std::string trimmedOfBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

void forEachScriptLine(const std::string& text, const std::function<void(int, const std::string&)>& take) {
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are dropped, so the numbers in messages match the
        // file.
        ++lineNumber;
        // The comment goes first and takes a carriage return after it along; the next line handles
        // files with CRLF endings where no comment was cut.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string body = trimmedOfBlanks(line);
        if (!body.empty()) take(lineNumber, body);
    }
}

InputCommand parseInputLine(const std::string& line, const std::string& fileName, int lineNumber) {
    auto words = wordsOf(line);
    // Guards parseLine for callers that pass a line directly; lines from forEachScriptLine hold at
    // least one character that is not a space or tab.
    if (words.empty()) throw FileError(fileName, lineNumber, "the line holds no command");
    InputCommand command = parseLine(words, fileName, lineNumber);
    command.text = trimmedOfBlanks(line);
    return command;
}

std::vector<InputCommand> parseInputScript(const std::string& text, const std::string& fileName) {
    std::vector<InputCommand> commands;
    forEachScriptLine(text, [&](int lineNumber, const std::string& line) {
        commands.push_back(parseInputLine(line, fileName, lineNumber));
    });
    return commands;
}

std::vector<InputCommand> readInputScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, 0, "cannot open the input script");
    std::ostringstream content;
    content << in.rdbuf();
    return parseInputScript(content.str(), path);
}

}  // namespace vy::app
