/*
 * Reads the text notation of a piece and plays it out into a Score of timed notes. Lines are first
 * sorted into header values, patterns and parts, with the music kept as plain tokens; notes get
 * their meaning only when a part is performed, so a part may use a pattern that is defined further
 * down. Tempo changes are gathered from all parts during the performance, so the tempo map and the
 * total length are settled last. Mistakes in the text end the work with a FileError that names the
 * line.
 */
#include "musicgen/NotationParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/FileError.h"

namespace vy::music {
namespace {

// Keeps its source line, so that a mistake found while playing a pattern is reported where it was
// written, not where the pattern was used.
struct Token {
    std::string text;
    int line = 0;
};

// Channel 0 and program -1 mean "not given", which readPartHeader turns into errors or a default.
// The program is held counting from 0, although the text counts from 1.
struct PartOptions {
    std::string name;
    int line = 0;
    int channel = 0;
    int program = -1;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
    int gate = 90;
    int transpose = 0;
    std::vector<Token> tokens;
};

// The tokens stay unread, because the same pattern can be played with different transpositions and
// on different channels.
struct Pattern {
    int line = 0;
    std::vector<Token> tokens;
};

// General MIDI percussion keys by short name.
const std::map<std::string, int>& drumKeys() {
    static const std::map<std::string, int> keys = {
        {"kick2", 35},    {"kick", 36},   {"rim", 37},    {"snare", 38},   {"clap", 39},   {"snare2", 40},
        {"tom6", 41},     {"hat", 42},    {"tom5", 43},   {"phat", 44},    {"tom4", 45},   {"ohat", 46},
        {"tom3", 47},     {"tom2", 48},   {"crash", 49},  {"tom1", 50},    {"ride", 51},   {"china", 52},
        {"rbell", 53},    {"tamb", 54},   {"splash", 55}, {"cowbell", 56}, {"crash2", 57}, {"ride2", 59},
        {"bongo", 60},    {"lbongo", 61}, {"mconga", 62}, {"conga", 63},   {"lconga", 64}, {"timbale", 65},
        {"ltimbale", 66}, {"agogo", 67},  {"lagogo", 68}, {"cabasa", 69},  {"shaker", 70}, {"wblock", 76},
        {"lwblock", 77},  {"mtri", 80},   {"tri", 81},
    };
    return keys;
}

// The names are lower case and notes start with a capital, so "f" is a loudness and "F4" a note.
const std::map<std::string, int>& dynamics() {
    static const std::map<std::string, int> levels = {
        {"ppp", 28}, {"pp", 40}, {"p", 55}, {"mp", 70}, {"mf", 85}, {"f", 100}, {"ff", 112}, {"fff", 124},
    };
    return levels;
}

class Parser {
public:
    Parser(const std::string& text, std::string fileName) : fileName_(std::move(fileName)) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // Files are read in binary mode, so lines with Windows endings still carry their
            // carriage return here.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
        }
    }

    // Works once per Parser, as the finished score is moved out. The blocks must be read
    // completely before the first part is performed, since patterns may stand after it.
    Score parse() {
        readBlocks();
        if (!haveTempo_) fail(1, "the piece has no \"tempo\" line");
        if (parts_.empty()) fail(static_cast<int>(lines_.size()), "the piece has no part");
        // The first entry is at tick 0 and must be in place before finishTempoMap, which
        // overwrites it when a part changes the tempo at its very start.
        score_.tempos.push_back({0, initialTempo_});
        std::set<int> channels;
        for (auto& options : parts_) {
            // Program and controls belong to a channel, so two parts on one channel would change
            // each other's sound.
            if (!channels.insert(options.channel).second)
                fail(options.line, "channel " + std::to_string(options.channel) + " is used by two parts");
            score_.parts.push_back(perform(options));
        }
        finishTempoMap();
        finishLength();
        return std::move(score_);
    }

private:
    [[noreturn]] void fail(int line, const std::string& message) const { throw FileError(fileName_, line, message); }

    // "#" starts a comment at the start of a line or after a space; elsewhere it is a sharp.
    static std::string withoutComment(const std::string& line) {
        // In "F#3" the sign follows a letter and stays; in "C4 # soft" it follows a space, and the
        // rest of the line goes.
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
                return line.substr(0, i);
        return line;
    }

    static std::vector<std::string> words(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> result;
        std::string word;
        while (in >> word) result.push_back(word);
        return result;
    }

    // The whole text must be a number within low and high, both included. "4x" is refused, and a
    // value too large for an int is reported as not being a whole number.
    int number(const std::string& text, int line, const std::string& what, int low, int high) const {
        int value = 0;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // from_chars does not accept a plus sign, which a transposition such as "+12" carries.
        if (!text.empty() && *first == '+') ++first;
        auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last || first == last)
            fail(line, what + " must be a whole number, not \"" + text + "\"");
        if (value < low || value > high)
            fail(line, what + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ", not " + text);
        return value;
    }

    // Splits a line of music into tokens: chords "[C4 E4]/4" stay whole, "(" and ")xN" stand alone.
    void tokenize(const std::string& line, int lineNumber, std::vector<Token>& out) const {
        std::size_t i = 0;
        while (i < line.size()) {
            if (std::isspace(static_cast<unsigned char>(line[i]))) {
                ++i;
                continue;
            }
            std::size_t start = i;
            if (line[i] == '(') {
                out.push_back({"(", lineNumber});
                ++i;
                continue;
            }
            // Jumps to the closing bracket so that the spaces inside do not split the chord; the
            // loop below then adds a length such as "/4".
            if (line[i] == '[') {
                std::size_t close = line.find(']', i);
                if (close == std::string::npos) fail(lineNumber, "chord \"[\" is not closed on its line");
                i = close + 1;
            }
            // A token that starts with ")" takes its "xN" along, while a ")" further on ends the
            // token: "E4)x2" gives "E4" and ")x2".
            if (line[i] == ')') ++i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '(' &&
                   line[i] != '[' && !(line[i] == ')' && i > start))
                ++i;
            out.push_back({line.substr(start, i - start), lineNumber});
        }
    }

    // At most one of part and pattern is set, and it tells where a line of music goes. Both are
    // null until the first block and after "end", so music there is reported as an unknown
    // keyword.
    void readBlocks() {
        PartOptions* part = nullptr;
        Pattern* pattern = nullptr;
        std::string patternName;
        for (std::size_t index = 0; index < lines_.size(); ++index) {
            const int lineNumber = static_cast<int>(index) + 1;
            std::string line = withoutComment(lines_[index]);
            auto fields = words(line);
            if (fields.empty()) continue;
            const std::string& keyword = fields[0];
            if (keyword == "pattern") {
                if (pattern) fail(lineNumber, "pattern \"" + patternName + "\" is not closed with \"end\"");
                if (fields.size() != 2) fail(lineNumber, "write \"pattern NAME\"");
                patternName = fields[1];
                if (patterns_.count(patternName)) fail(lineNumber, "pattern \"" + patternName + "\" is defined twice");
                // Points into a map, whose entries stay where they are when others are added.
                pattern = &patterns_[patternName];
                pattern->line = lineNumber;
                // A pattern ends the part before it; that part cannot go on after "end".
                part = nullptr;
            } else if (keyword == "end") {
                if (!pattern) fail(lineNumber, "\"end\" without a pattern");
                if (fields.size() != 1) fail(lineNumber, "nothing may follow \"end\"");
                pattern = nullptr;
            } else if (pattern) {
                // Within a pattern, every line but "pattern" and "end" counts as music, even one
                // that starts with "part". A forgotten "end" therefore shows up at the next
                // "pattern" line or at the end of the text.
                tokenize(line, lineNumber, pattern->tokens);
            } else if (keyword == "part") {
                parts_.push_back(readPartHeader(fields, lineNumber));
                // Taken anew after each push_back, because a growing vector moves its elements and
                // leaves older pointers dangling.
                part = &parts_.back();
            } else if (keyword == "tempo" || keyword == "time" || keyword == "form" || keyword == "tail" ||
                       keyword == "title") {
                // The header has to come first because lengths and bar checks depend on it. A part
                // that was closed by a pattern is covered too, since patterns_ is then no longer
                // empty.
                if (part || !patterns_.empty())
                    fail(lineNumber, "\"" + keyword + "\" belongs before the first pattern and part");
                readHeader(fields, line, lineNumber);
            } else if (part) {
                tokenize(line, lineNumber, part->tokens);
            } else {
                fail(lineNumber, "unknown keyword \"" + keyword + "\"");
            }
        }
        if (pattern) fail(patterns_[patternName].line, "pattern \"" + patternName + "\" is not closed with \"end\"");
    }

    void readHeader(const std::vector<std::string>& fields, const std::string& line, int lineNumber) {
        const std::string& keyword = fields[0];
        if (keyword == "title") {
            // The title is cut from the line itself rather than from its words, which keeps the
            // spacing inside it.
            std::size_t at = line.find("title") + 5;
            std::size_t first = line.find_first_not_of(" \t", at);
            score_.title = first == std::string::npos ? "" : line.substr(first);
            while (!score_.title.empty() && std::isspace(static_cast<unsigned char>(score_.title.back())))
                score_.title.pop_back();
            return;
        }
        if (fields.size() != 2) fail(lineNumber, "\"" + keyword + "\" takes one value");
        const std::string& value = fields[1];
        if (keyword == "tempo") {
            initialTempo_ = microsecondsFor(number(value, lineNumber, "the tempo", 20, 300));
            haveTempo_ = true;
        } else if (keyword == "time") {
            std::size_t slash = value.find('/');
            if (slash == std::string::npos) fail(lineNumber, "write the time signature as \"time 3/4\"");
            score_.beatsPerBar = number(value.substr(0, slash), lineNumber, "beats per bar", 1, 32);
            score_.beatUnit = number(value.substr(slash + 1), lineNumber, "the beat unit", 1, 16);
            if (score_.beatUnit != 2 && score_.beatUnit != 4 && score_.beatUnit != 8 && score_.beatUnit != 16)
                fail(lineNumber, "the beat unit must be 2, 4, 8 or 16");
        } else if (keyword == "form") {
            if (value == "loop")
                score_.form = Form::Loop;
            else if (value == "once")
                score_.form = Form::Once;
            else
                fail(lineNumber, "the form is \"loop\" or \"once\", not \"" + value + "\"");
        } else if (keyword == "tail") {
            // The tail is written like a note length: "1*2" is two whole notes, 3840 ticks at 480
            // to the quarter.
            tail_ = duration(value, lineNumber);
            tailLine_ = lineNumber;
        }
    }

    // 120 beats a minute give 500000; a fraction is dropped, so 140 gives 428571. A beat here is
    // always a quarter, whatever the time signature says.
    static int microsecondsFor(int beatsPerMinute) { return 60000000 / beatsPerMinute; }

    PartOptions readPartHeader(const std::vector<std::string>& fields, int lineNumber) const {
        if (fields.size() < 2) fail(lineNumber, "write \"part NAME channel=N program=N ...\"");
        PartOptions options;
        options.name = fields[1];
        options.line = lineNumber;
        // The new part is not in parts_ yet, so it is compared with earlier ones only.
        for (const auto& part : parts_)
            if (part.name == options.name) fail(lineNumber, "part \"" + options.name + "\" is defined twice");
        for (std::size_t i = 2; i < fields.size(); ++i) {
            std::size_t equals = fields[i].find('=');
            if (equals == std::string::npos)
                fail(lineNumber, "part options are written KEY=VALUE, not \"" + fields[i] + "\"");
            std::string key = fields[i].substr(0, equals);
            std::string value = fields[i].substr(equals + 1);
            if (key == "channel")
                options.channel = number(value, lineNumber, "the channel", 1, 16);
            else if (key == "program")
                options.program = number(value, lineNumber, "the program", 1, 128) - 1;
            else if (key == "volume")
                options.volume = number(value, lineNumber, "the volume", 0, 127);
            else if (key == "pan")
                options.pan = number(value, lineNumber, "the pan", 0, 127);
            else if (key == "reverb")
                options.reverb = number(value, lineNumber, "the reverb", 0, 127);
            else if (key == "chorus")
                options.chorus = number(value, lineNumber, "the chorus", 0, 127);
            else if (key == "gate")
                options.gate = number(value, lineNumber, "the gate", 1, 100);
            else if (key == "transpose")
                options.transpose = number(value, lineNumber, "the transposition", -48, 48);
            else
                fail(lineNumber, "unknown part option \"" + key + "\"");
        }
        if (options.channel == 0) fail(lineNumber, "part \"" + options.name + "\" needs channel=N");
        if (options.channel != drumChannel && options.program < 0)
            fail(lineNumber, "part \"" + options.name + "\" needs program=N (General MIDI, 1 to 128)");
        // Only a drum part can get here without a program; it takes program 0.
        if (options.program < 0) options.program = 0;
        return options;
    }

    // "4", "8.", "8t", "2+8", "1*4": a length in ticks.
    std::int64_t duration(const std::string& text, int line) const {
        // The repeat applies to the whole sum: "4+8*2" is (480 + 240) * 2 = 1440 ticks. With "2+8"
        // the terms add up to 960 + 240 = 1200.
        std::string body = text;
        std::int64_t times = 1;
        if (std::size_t star = body.find('*'); star != std::string::npos) {
            times = number(body.substr(star + 1), line, "the repeat of a length", 1, 256);
            body = body.substr(0, star);
        }
        std::int64_t total = 0;
        std::size_t start = 0;
        while (true) {
            std::size_t plus = body.find('+', start);
            std::string term = body.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
            // An empty term, as in "4+", has no digits and fails there; the full text is passed
            // along for the message.
            total += durationTerm(term, text, line);
            if (plus == std::string::npos) break;
            start = plus + 1;
        }
        return total * times;
    }

    std::int64_t durationTerm(const std::string& term, const std::string& whole, int line) const {
        std::size_t digits = 0;
        while (digits < term.size() && std::isdigit(static_cast<unsigned char>(term[digits]))) ++digits;
        if (digits == 0) fail(line, "\"" + whole + "\" is not a length (write 1, 2, 4, 8, 16, 32 or 64, with . or t)");
        int divisor = number(term.substr(0, digits), line, "a note value", 1, 64);
        if (divisor != 1 && divisor != 2 && divisor != 4 && divisor != 8 && divisor != 16 && divisor != 32 &&
            divisor != 64)
            fail(line, "note values are 1, 2, 4, 8, 16, 32 or 64, not " + std::to_string(divisor));
        // A whole note is four quarters, 1920 ticks, so an eighth is 240 and a 64th is 30.
        std::int64_t ticks = 4 * ticksPerQuarter / divisor;
        std::size_t i = digits;
        if (i < term.size() && term[i] == 't') {
            // Three triplet notes fill the time of two plain ones: "8t" is 240 * 2 / 3 = 160
            // ticks.
            ticks = ticks * 2 / 3;
            ++i;
        }
        // Each dot adds half of what was added before: "4." is 480 + 240 = 720 and "4.." is 840. A
        // triplet sign must stand before the dots.
        std::int64_t add = ticks;
        while (i < term.size() && term[i] == '.') {
            add /= 2;
            ticks += add;
            ++i;
        }
        if (i != term.size()) fail(line, "\"" + whole + "\" is not a length");
        return ticks;
    }

    // "C4", "F#3", "Bb2", "C-1", "n42", or a drum name on channel 10.
    int pitch(const std::string& text, int line, const PartOptions& part, int transpose) const {
        if (text.empty()) fail(line, "a note is missing");
        // A key number is taken as it stands: neither the transposition of the part nor that of a
        // pattern moves it.
        if (text[0] == 'n' && text.size() > 1 && std::isdigit(static_cast<unsigned char>(text[1])))
            return number(text.substr(1), line, "a key number", 0, 127);
        // Drum names are not transposed either, as each key is a different instrument.
        if (auto drum = drumKeys().find(text); drum != drumKeys().end()) {
            if (part.channel != drumChannel) fail(line, "\"" + text + "\" is a drum; drums play on channel 10");
            return drum->second;
        }
        static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        if (text[0] < 'A' || text[0] > 'G') fail(line, "\"" + text + "\" is not a note, rest or drum");
        int semitone = steps[text[0] - 'A'];
        std::size_t i = 1;
        while (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
        if (i == text.size()) fail(line, "note \"" + text + "\" needs an octave, as in C4");
        int octave = number(text.substr(i), line, "the octave of \"" + text + "\"", -1, 9);
        // Octave -1 starts at key 0, so C4 is (4 + 1) * 12 = 60 and Bb2 is 36 + 11 - 1 = 46. On
        // the drum channel the transposition is left out.
        int key = (octave + 1) * 12 + semitone + (part.channel == drumChannel ? 0 : transpose);
        if (key < 0 || key > 127) fail(line, "note \"" + text + "\" is outside the MIDI range");
        return key;
    }

    // Holds an index rather than a pointer, because the list of notes moves as it grows. The line
    // is that of the "~", for the message when no matching note follows.
    struct Tie {
        std::size_t note;
        int line;
    };

    // One state is handed through all nested brackets and patterns, so position, length, loudness,
    // gate and open ties carry on from a pattern into whatever follows it.
    struct Performance {
        const PartOptions* options;
        Part part;
        std::int64_t position = 0;
        // A note without a length takes the last one written; before the first, that is a quarter.
        std::int64_t length = ticksPerQuarter;
        int velocity = dynamics().at("mf");
        int gate = 90;
        std::map<int, Tie> ties;  // pitch -> the held note that the next note of that pitch extends
        std::vector<int> gates;   // the gate of each note, applied at the end
        std::int64_t steps = 0;   // tokens and repeats played, to stop repeats of nothing
    };

    // Repeats of tokens that take no time (dynamics, settings, bar lines, empty brackets) would run
    // for ever without the part growing; a part of 4000 bars needs far fewer steps than this.
    void countStep(Performance& run, int line) const {
        // Three empty brackets nested with "x256" each would already make more than 16 million
        // rounds, so the limit ends them early.
        constexpr std::int64_t mostSteps = 2000000;
        if (++run.steps > mostSteps)
            fail(line, "part \"" + run.part.name + "\" plays more than " + std::to_string(mostSteps) +
                           " notes and settings; check the repeats");
    }

    Part perform(const PartOptions& options) {
        Performance run;
        run.options = &options;
        run.part.name = options.name;
        run.part.line = options.line;
        run.part.channel = options.channel;
        run.part.program = options.program;
        run.gate = options.gate;
        // Controllers 7, 10, 91 and 93 are volume, pan, reverb and chorus. They stand at tick 0,
        // ahead of later "vol" and "pan" settings.
        run.part.controls = {
            {0, 7, options.volume}, {0, 10, options.pan}, {0, 91, options.reverb}, {0, 93, options.chorus}};
        if (options.tokens.empty()) fail(options.line, "part \"" + options.name + "\" has no notes");
        play(run, options.tokens, options.transpose, 0);
        if (!run.ties.empty()) fail(run.ties.begin()->second.line, "the tie \"~\" leads to no note");
        // The gate waits until the ties are joined, so it shortens a held note once, at its end:
        // two tied quarters at gate 90 last 960 * 90 / 100 = 864 ticks. At least one tick remains,
        // even for 30 ticks at gate 1.
        for (std::size_t i = 0; i < run.part.notes.size(); ++i) {
            Note& note = run.part.notes[i];
            note.length = std::max<std::int64_t>(1, note.length * run.gates[i] / 100);
        }
        // The length is the position reached, not the end of the last sound, so closing rests and
        // the gap left by the gate count.
        run.part.length = run.position;
        return std::move(run.part);
    }

    void play(Performance& run, const std::vector<Token>& tokens, int transpose, int depth) {
        // Brackets and patterns both add a level. A pattern that uses itself is stopped here
        // instead of exhausting the stack.
        if (depth > 16) fail(tokens.empty() ? 0 : tokens.front().line, "patterns nest too deep (does one use itself?)");
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            countStep(run, token.line);
            if (token.text == "(") {
                // The search stays within this list of tokens, so a bracket opened in a pattern
                // has to be closed in the same pattern.
                std::size_t close = matchingClose(tokens, i);
                int times = repeatCount(tokens[close]);
                std::vector<Token> inner(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                         tokens.begin() + static_cast<std::ptrdiff_t>(close));
                for (int n = 0; n < times; ++n) {
                    countStep(run, token.line);
                    play(run, inner, transpose, depth + 1);
                }
                // Goes on behind the bracket; the tokens inside have been played by the nested
                // call.
                i = close;
            } else if (token.text[0] == ')') {
                fail(token.line, "\")\" without \"(\"");
            } else {
                playToken(run, token, transpose, depth);
            }
        }
    }

    // The bracket at open raises the level to 1 itself, so the first ")" that brings it back to 0
    // is its partner.
    std::size_t matchingClose(const std::vector<Token>& tokens, std::size_t open) const {
        int level = 0;
        for (std::size_t i = open; i < tokens.size(); ++i) {
            if (tokens[i].text == "(") ++level;
            if (tokens[i].text[0] == ')' && --level == 0) return i;
        }
        fail(tokens[open].line, "\"(\" is not closed");
    }

    // A plain ")" plays the contents once; otherwise the text must be ")x" and a number.
    int repeatCount(const Token& token) const {
        if (token.text == ")") return 1;
        if (token.text.size() < 3 || token.text[1] != 'x') fail(token.line, "write a repeat as \"( ... )x2\"");
        return number(token.text.substr(2), token.line, "the repeat count", 1, 256);
    }

    void playToken(Performance& run, const Token& token, int transpose, int depth) {
        const std::string& text = token.text;
        const int line = token.line;
        // A bar line takes no time and only checks the count. In 3/4 a bar has 1440 ticks, so a
        // "|" at tick 1920 is reported as bar 2, 1 beat in.
        if (text == "|") {
            std::int64_t bar = barTicks();
            if (run.position % bar != 0) {
                std::ostringstream message;
                message << "bar line in the middle of bar " << run.position / bar + 1 << " ("
                        << static_cast<double>(run.position % bar) / beatTicks() << " beats in)";
                fail(line, message.str());
            }
            return;
        }
        if (auto level = dynamics().find(text); level != dynamics().end()) {
            run.velocity = level->second;
            return;
        }
        if (text[0] == '@') {
            playPattern(run, token, transpose, depth);
            return;
        }
        // Settings are recognised by "=" before the text is read as a note, since they would
        // otherwise fail as unknown notes.
        if (std::size_t equals = text.find('='); equals != std::string::npos) {
            setting(run, text.substr(0, equals), text.substr(equals + 1), line);
            return;
        }
        std::string body = text;
        bool tie = false;
        bool accent = false;
        // The marks for tie and accent may stand in either order at the end, after the length:
        // "C4/4~!" and "C4/4!~" mean the same.
        while (!body.empty() && (body.back() == '~' || body.back() == '!')) {
            (body.back() == '~' ? tie : accent) = true;
            body.pop_back();
        }
        std::string head = body;
        std::size_t slash = std::string::npos;
        if (body[0] == '[') {
            std::size_t close = body.find(']');
            // The slash is looked for only after the bracket, so a length inside a chord is left
            // for pitch to refuse.
            slash = body.find('/', close);
            if (slash != std::string::npos && slash != close + 1)
                fail(line, "\"" + text + "\": the length follows \"]\" at once");
            if (slash == std::string::npos && close + 1 != body.size()) fail(line, "\"" + text + "\" is not a chord");
            head = body.substr(0, close + 1);
        } else {
            slash = body.find('/');
            head = body.substr(0, slash);
        }
        // The new length stays in force: in "C4/8 D4 r" all three last an eighth. A rest can set
        // it as well.
        if (slash != std::string::npos) run.length = duration(body.substr(slash + 1), line);
        std::vector<int> keys;
        if (head == "r") {
            if (tie || accent) fail(line, "a rest cannot be tied or accented");
        } else if (head[0] == '[') {
            for (const auto& name : words(head.substr(1, head.size() - 2)))
                keys.push_back(pitch(name, line, *run.options, transpose));
            if (keys.empty()) fail(line, "the chord \"" + text + "\" is empty");
        } else {
            keys.push_back(pitch(head, line, *run.options, transpose));
        }
        // The notes start at the current position, so they must be entered before it moves on. A
        // chord moves it once, however many keys it has.
        sound(run, keys, tie, accent, line);
        run.position += run.length;
        // Far beyond any piece: stops runaway repeats before they eat the machine.
        constexpr std::int64_t longestPart = 4000LL * 4 * ticksPerQuarter;
        if (run.position > longestPart || run.part.notes.size() > 500000)
            fail(line, "part \"" + run.part.name + "\" grows beyond 4000 bars; check the repeats");
    }

    void sound(Performance& run, const std::vector<int>& keys, bool tie, bool accent, int line) {
        // New ties are collected apart, so that after the loop run.ties holds only those that
        // found no partner.
        std::map<int, Tie> held;
        for (int key : keys) {
            auto previous = run.ties.find(key);
            std::size_t index;
            if (previous != run.ties.end()) {
                index = previous->second.note;
                // The held note just grows and keeps the loudness and gate it started with; an
                // accent on the second note has no effect.
                run.part.notes[index].length += run.length;
                run.ties.erase(previous);
            } else {
                index = run.part.notes.size();
                // 127 is the highest MIDI velocity: an accent on "ff" would give 112 + 18 = 130.
                int velocity = std::min(127, run.velocity + (accent ? 18 : 0));
                run.part.notes.push_back({run.position, run.length, key, velocity});
                run.gates.push_back(run.gate);
            }
            if (tie) held[key] = {index, line};
        }
        // Every tied key must return in the very next note or chord. A rest comes here with no
        // keys, so a tie into a rest fails too.
        if (!run.ties.empty()) fail(run.ties.begin()->second.line, "the tie \"~\" leads to a different note");
        run.ties = std::move(held);
    }

    void playPattern(Performance& run, const Token& token, int transpose, int depth) {
        std::string name = token.text.substr(1);
        int shift = 0;
        // The name ends at the first sign: "@riff-12" plays "riff" an octave lower. The sign is
        // left on the number for parsing.
        if (std::size_t sign = name.find_first_of("+-"); sign != std::string::npos) {
            shift = number(name.substr(sign), token.line, "the transposition of a pattern", -48, 48);
            name = name.substr(0, sign);
        }
        auto pattern = patterns_.find(name);
        if (pattern == patterns_.end()) fail(token.line, "no pattern is called \"" + name + "\"");
        // Shifts add up through nested patterns and come on top of the transposition of the part.
        play(run, pattern->second.tokens, transpose + shift, depth + 1);
    }

    void setting(Performance& run, const std::string& key, const std::string& value, int line) {
        if (key == "v") {
            run.velocity = number(value, line, "the velocity", 1, 127);
        } else if (key == "gate") {
            run.gate = number(value, line, "the gate", 1, 100);
        } else if (key == "vol") {
            run.part.controls.push_back({run.position, 7, number(value, line, "the volume", 0, 127)});
        } else if (key == "pan") {
            run.part.controls.push_back({run.position, 10, number(value, line, "the pan", 0, 127)});
        } else if (key == "tempo") {
            int micro = microsecondsFor(number(value, line, "the tempo", 20, 300));
            // Tempo belongs to the whole piece, so all parts share one map. emplace keeps an
            // existing entry, and two parts may name the same tempo at the same tick, but not
            // different ones.
            auto [at, inserted] = tempoChanges_.emplace(run.position, std::make_pair(micro, line));
            if (!inserted && at->second.first != micro)
                fail(line,
                     "a different tempo change at the same moment stands on line " + std::to_string(at->second.second));
        } else {
            fail(line, "unknown setting \"" + key + "\"");
        }
    }

    // In 6/8 a beat is 1920 / 8 = 240 ticks and a bar 6 * 240 = 1440.
    std::int64_t beatTicks() const { return 4 * ticksPerQuarter / score_.beatUnit; }
    std::int64_t barTicks() const { return beatTicks() * score_.beatsPerBar; }

    void finishTempoMap() {
        // The map runs in order of ticks, so the tempos come out ascending, as secondsAt needs
        // them. A change at tick 0 replaces the opening tempo, which avoids two entries for one
        // moment.
        for (const auto& [tick, change] : tempoChanges_) {
            if (tick == 0)
                score_.tempos.front().microsecondsPerQuarter = change.first;
            else
                score_.tempos.push_back({tick, change.first});
        }
    }

    std::string describe(std::int64_t ticks) const {
        std::ostringstream text;
        text << ticks / barTicks() << " bars";
        if (ticks % barTicks()) text << " and " << static_cast<double>(ticks % barTicks()) / beatTicks() << " beats";
        return text.str();
    }

    // Needs the parts performed and still in score_. A loop must have parts of equal length that
    // fill whole bars, or its repeat would drift; a piece played once may have uneven parts.
    void finishLength() {
        std::int64_t longest = 0;
        for (const auto& part : score_.parts) longest = std::max(longest, part.length);
        if (score_.form == Form::Loop) {
            if (tailLine_) fail(tailLine_, "a loop has no tail; it ends at its last bar");
            for (const auto& part : score_.parts)
                if (part.length != longest)
                    fail(part.line, "part \"" + part.name + "\" lasts " + describe(part.length) +
                                        " but the loop lasts " + describe(longest));
            if (longest % barTicks() != 0)
                fail(score_.parts.front().line, "the loop ends inside a bar (" + describe(longest) + ")");
            score_.lengthTicks = longest;
        } else {
            score_.lengthTicks = longest + tail_;
        }
    }

    std::string fileName_;
    std::vector<std::string> lines_;
    Score score_;
    bool haveTempo_ = false;
    int initialTempo_ = 500000;
    std::int64_t tail_ = ticksPerQuarter;
    int tailLine_ = 0;
    std::vector<PartOptions> parts_;
    std::map<std::string, Pattern> patterns_;
    std::map<std::int64_t, std::pair<int, int>> tempoChanges_;  // tick -> (microseconds per quarter, line)
};

}  // namespace

Score parseNotation(const std::string& text, const std::string& fileName) { return Parser(text, fileName).parse(); }

Score readNotationFile(const std::string& path) {
    // Carriage returns pass through here and are removed by the Parser.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseNotation(text.str(), path);
}

// Adds up stretches of constant tempo and relies on score.tempos being sorted by tick. With 500000
// at tick 0 and 1000000 at tick 960, tick 1440 lies at 1 s + 1 s = 2 s.
double secondsAt(const Score& score, std::int64_t tick) {
    double seconds = 0;
    std::int64_t at = 0;
    int micro = score.tempos.empty() ? 500000 : score.tempos.front().microsecondsPerQuarter;
    for (const auto& change : score.tempos) {
        // A change at the very tick asked for affects only what comes after it.
        if (change.tick >= tick) break;
        // This stretch ran at the tempo before the change, so micro may be replaced only
        // afterwards.
        seconds += static_cast<double>(change.tick - at) * micro / ticksPerQuarter / 1e6;
        at = change.tick;
        micro = change.microsecondsPerQuarter;
    }
    return seconds + static_cast<double>(tick - at) * micro / ticksPerQuarter / 1e6;
}

}  // namespace vy::music
