/*
 * Reads a walkthrough text line by line into goals and, apart from them, cells to avoid by world.
 * parseWalkthrough() first settles whether a line belongs to the wanted ending, then hands it to
 * parseAvoid() or parseGoal(). Both use a LineParser, which knows the file and line and so can
 * name them in each fault. The first fault ends the parse as a FileError. What is checked here,
 * such as ranges and conditions that must be present, is relied on when the goals are played.
 */
#include "app/Walkthrough.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "base/FileError.h"
#include "data/TextOps.h"

namespace vy::app {

namespace {

// Splits at any run of white space, so extra blanks between words do not matter. Blank text gives
// no words.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Returns at least one part, and keeps empty ones: "a, b," gives "a", "b" and "". Callers pass
// each part on to be parsed, so a stray comma is reported and not dropped.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1) {
        parts.push_back(trimmedOfBlanks(text.substr(from, at - from)));
    }
    parts.push_back(trimmedOfBlanks(text.substr(from)));
    return parts;
}

class LineParser {
public:
    // Keeps a reference to the file name, so the string must outlive the parser.
    LineParser(const std::string& file, int line) : file_(file), line_(line) {}

    // Only builds the error; the caller throws it.
    FileError fault(const std::string& what) const { return FileError(file_, line_, what); }

    int number(const std::string& text, int least, int most, const char* what) const {
        int value = 0;
        auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end must be reached, so "5x" is refused although it begins with a number. Text
        // without digits and numbers too large for an int come back as an error code, and "-1"
        // fails the lower bound.
        if (code != std::errc() || end != text.data() + text.size() || value < least || value > most) {
            throw fault(std::string(what) + " \"" + text + "\" is not a whole number from " + std::to_string(least) +
                        " to " + std::to_string(most));
        }
        return value;
    }

    // from is the index of the first number: 1 after a verb such as walk, 0 when the words are the
    // place alone. Exactly three words must follow, so anything after the cell is a fault.
    Place place(const std::vector<std::string>& words, std::size_t from) const {
        if (words.size() != from + 3) throw fault("a place is written X Y CELL: the room's column and row, and a cell");
        return {number(words[from], 1, 99, "the room column"), number(words[from + 1], 1, 99, "the room row"),
                number(words[from + 2], 1, 121, "the cell")};
    }

    // The text must come without leading blanks, since a name is cut off by the length of the
    // first word.
    Condition condition(const std::string& text) const {
        const std::vector<std::string> words = wordsOf(text);
        if (words.empty()) throw fault("an empty condition (conditions: flag, flag2, item, world, at, room, form)");
        Condition condition;
        condition.text = text;
        const std::string& kind = words[0];
        // Taken from the text and not from the words, so a name of several words stays whole:
        // "item Red Key" gives "Red Key".
        auto rest = [&] { return trimmedOfBlanks(text.substr(kind.size())); };
        if (kind == "flag" || kind == "flag2") {
            if (words.size() != 2) throw fault("\"" + kind + "\" takes a list position");
            condition.kind = kind == "flag" ? Condition::Kind::Flag : Condition::Kind::Flag2;
            condition.position = number(words[1], 1, 100, "the list position");
        } else if (kind == "item" || kind == "world" || kind == "form") {
            condition.name = rest();
            if (condition.name.empty()) throw fault("\"" + kind + "\" takes a name");
            condition.kind = kind == "item"    ? Condition::Kind::Item
                             : kind == "world" ? Condition::Kind::World
                                               : Condition::Kind::Form;
            // Stored in upper case because the walker compares it with the current world's name in
            // upper case. Item and form names stay as written.
            if (kind == "world") condition.name = data::upper(condition.name);
        } else if (kind == "at") {
            condition.kind = Condition::Kind::At;
            condition.place = place(words, 1);
        } else if (kind == "room") {
            if (words.size() != 3) throw fault("\"room\" takes the room's column and row");
            condition.kind = Condition::Kind::Room;
            // 0 is no cell, as they start at 1; a room condition does not look at it.
            condition.place = {number(words[1], 1, 99, "the room column"), number(words[2], 1, 99, "the room row"), 0};
        } else {
            throw fault("unknown condition \"" + kind + "\" (conditions: flag, flag2, item, world, at, room, form)");
        }
        return condition;
    }

    std::vector<Condition> conditions(const std::string& text) const {
        std::vector<Condition> all;
        for (const std::string& part : splitAt(text, ',')) all.push_back(condition(part));
        return all;
    }

private:
    const std::string& file_;
    int line_;
};

// Adds to the world's list, so several avoid lines for one world add up. The world is a single
// word, and one "until" goes for all places on the line.
void parseAvoid(const LineParser& parser, const std::string& rest, Walkthrough& walkthrough) {
    const std::vector<std::string> words = wordsOf(rest);
    if (words.empty()) throw parser.fault("\"avoid\" takes a world and its places");
    const std::string world = data::upper(words[0]);
    std::string places = trimmedOfBlanks(rest.substr(rest.find(words[0]) + words[0].size()));
    std::optional<Condition> until;
    // The blanks added around the text let "until" match as a whole word even at its start or end.
    // The one in front shifts positions by 1, so at is where "until" itself begins in places, and
    // at + 5 is just past it.
    if (const auto at = (" " + places + " ").find(" until "); at != std::string::npos) {
        until = parser.condition(trimmedOfBlanks(places.substr(std::min(places.size(), at + 5))));
        places = trimmedOfBlanks(places.substr(0, at));
    }
    std::vector<AvoidedCell>& into = walkthrough.avoid[world];
    // Each cell gets its own copy of the condition. A line without places gives one empty part,
    // which place() refuses.
    for (const std::string& text : splitAt(places, ',')) into.push_back({parser.place(wordsOf(text), 0), until});
}

Goal parseGoal(const LineParser& parser, const std::string& body, const std::string& file, int line) {
    Goal goal;
    std::string action = body;
    if (auto arrow = body.find("->"); arrow != std::string::npos) {
        action = trimmedOfBlanks(body.substr(0, arrow));
        // Parsed before the goal itself, so a fault in the conditions is the one reported when
        // both are wrong. An arrow with nothing behind it is a fault too.
        goal.conditions = parser.conditions(body.substr(arrow + 2));
    }
    const std::vector<std::string> words = wordsOf(action);
    if (words.empty()) throw parser.fault("\"->\" follows no goal");
    const std::string& verb = words[0];
    if (verb == "walk" || verb == "touch") {
        goal.kind = verb == "walk" ? GoalKind::Walk : GoalKind::Touch;
        goal.place = parser.place(words, 1);
    } else if (verb == "repeat") {
        // Without an end the repeat would count as done before its first press, because an empty
        // list of conditions holds.
        if (words.size() != 2 || goal.conditions.empty()) throw parser.fault("\"repeat KEY -> WHAT\" needs its end");
        goal.kind = GoalKind::Repeat;
        goal.input = parseInputLine("key " + words[1], file, line);
    } else if (verb == "save") {
        if (words.size() != 2) throw parser.fault("\"save\" takes a slot");
        goal.kind = GoalKind::Save;
        goal.slot = parser.number(words[1], 1, 3, "the slot");
    } else if (verb == "restart") {
        if (words.size() != 1) throw parser.fault("\"restart\" takes nothing");
        goal.kind = GoalKind::Restart;
    } else if (verb == "expect") {
        goal.kind = GoalKind::Expect;
        if (!goal.conditions.empty()) throw parser.fault("\"expect\" lists what it means without \"->\"");
        // An expect keeps its list in the same field as the conditions after an arrow, so one
        // check serves both. An expect with no list fails as an empty condition.
        goal.conditions = parser.conditions(trimmedOfBlanks(action.substr(verb.size())));
    } else {
        goal.kind = GoalKind::Input;
        try {
            goal.input = parseInputLine(action, file, line);
        } catch (const FileError&) {
            // Replaces the input parser's message with one that names all the goals, since the
            // word may have been meant as any of them.
            throw parser.fault("unknown goal \"" + verb +
                               "\" (goals: walk, touch, repeat, save, restart, expect, avoid, and the input "
                               "commands key, down, up, now, wait, click)");
        }
    }
    return goal;
}

}  // namespace

Walkthrough parseWalkthrough(const std::string& text, const std::string& fileName, Ending ending) {
    Walkthrough walkthrough;
    walkthrough.file = fileName;
    forEachScriptLine(text, [&](int lineNumber, const std::string& line) {
        std::string body = line;
        const LineParser parser(fileName, lineNumber);
        for (const auto& [prefix, only] : {std::pair{"sword:", Ending::Sword}, std::pair{"rescue:", Ending::Rescue}}) {
            if (body.starts_with(prefix)) {
                if (only != ending)
                    body.clear();
                else
                    body = trimmedOfBlanks(body.substr(std::string(prefix).size()));
                break;
            }
        }
        if (body.empty()) return;
        // The bare word is let through as well, so that parseAvoid() can say what is lacking. A
        // longer word that begins with "avoid" goes on to parseGoal().
        if (body.starts_with("avoid ") || body == "avoid") {
            parseAvoid(parser, body.substr(5), walkthrough);
            return;
        }
        Goal goal = parseGoal(parser, body, fileName, lineNumber);
        goal.line = lineNumber;
        // The text leaves out the ending's prefix; the walker quotes it in failures and figures.
        goal.text = body;
        walkthrough.goals.push_back(std::move(goal));
    });
    return walkthrough;
}

// Unlike parseWalkthrough(), it refuses a text without goals, so an empty file or one with only
// avoid lines is an error.
Walkthrough readWalkthrough(const std::string& path, Ending ending) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, 0, "cannot open the walkthrough");
    std::ostringstream content;
    content << in.rdbuf();
    Walkthrough walkthrough = parseWalkthrough(content.str(), path, ending);
    if (walkthrough.goals.empty()) throw FileError(path, 1, "the walkthrough holds no goals");
    return walkthrough;
}

}  // namespace vy::app
