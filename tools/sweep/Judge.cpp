/*
 * Decides from a finished run's status, standard error and trace which faults the game showed.
 * judge splits standard error into lines and reads each as a message, then reads the trace line by
 * line through a small JSON parser, and adds a fault name to a set for each rule broken. The
 * checks build on each other: the messages and the reached flag must be complete before the later
 * rules use them, and the exit status is compared only when neither a hang nor a crash was found.
 */
#include "Judge.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace sweep {

// The names must match the strings judge inserts: the sweep looks up its tallies by them, so a
// fault missing here would get no column and not count as bad.
const std::vector<std::string>& gameFaults() {
    static const std::vector<std::string> faults{"crash",     "hang",     "no line", "two lines",
                                                 "elsewhere", "repeated", "silent",  "exit"};
    return faults;
}

namespace {

// Kinds whose messages must name a line. The entries are lower case with the dot, the form the
// lookup in judge produces.
const std::set<std::string> textKinds{".bgx", ".bbi", ".anm", ".exi", ".bid", ".gab",
                                      ".gai", ".aid", ".dbg", ".sav", ".ini", ".txt"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up do not count, so UTF-8 text passes. The parameter is unsigned because a
// signed char would make those bytes negative and thus smaller than 0x20.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// The piece after the last newline is kept even when empty: "a\nb\n" gives "a", "b" and "", and an
// empty text gives one empty line. Callers have to pass over such pieces.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// The separators 0x1c to 0x1f count as blank besides what isspace accepts. An empty line is blank
// as well.
bool isBlank(const std::string& line) {
    return std::all_of(line.begin(), line.end(),
                       [](unsigned char c) { return std::isspace(c) != 0 || (c >= 0x1c && c <= 0x1f); });
}

// Looks for the marks anywhere in the output, because a sanitizer can report and still let the
// program end with an ordinary status.
bool sanitizerSpoke(const std::string& errors) {
    for (const char* mark : {"AddressSanitizer", "UndefinedBehaviorSanitizer", "runtime error:", "LeakSanitizer"}) {
        if (errors.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Just enough JSON to read the trace: a line is an event only when all of it is one valid value.
class JsonLine {
public:
    // Keeps a reference, so the text must outlive the parser. The position only moves on, so one
    // parser reads one line once.
    explicit JsonLine(const std::string& text) : text_(text) {}

    // Only string members at the top level are returned. Numbers, nested values and the like are
    // still checked in full, since one bad value makes the whole line no event.
    std::optional<std::map<std::string, std::string>> object() {
        std::map<std::string, std::string> members;
        skipSpace();
        if (!take('{')) {
            return std::nullopt;
        }
        skipSpace();
        if (!take('}')) {
            // After a comma a further name is required, so {"a":"b",} is refused.
            do {
                skipSpace();
                std::string key;
                if (!string(key)) {
                    return std::nullopt;
                }
                skipSpace();
                if (!take(':')) {
                    return std::nullopt;
                }
                skipSpace();
                std::string text;
                if (peek() == '"') {
                    if (!string(text)) {
                        return std::nullopt;
                    }
                    members[key] = text;
                } else {
                    if (!value(0)) {
                        return std::nullopt;
                    }
                    members.erase(key);  // the last of a repeated name holds
                }
                skipSpace();
            } while (take(','));
            if (!take('}')) {
                return std::nullopt;
            }
        }
        skipSpace();
        // Anything but white space after the closing brace refuses the line, such as two objects
        // written on one line.
        if (at_ != text_.size()) {
            return std::nullopt;
        }
        return members;
    }

private:
    // Gives NUL at the end of the text, which lets the callers compare without a bounds check.
    // take tests the position too, so that this NUL is never consumed.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool take(char c) {
        if (peek() == c && at_ < text_.size()) {
            ++at_;
            return true;
        }
        return false;
    }
    void skipSpace() {
        while (at_ < text_.size() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++at_;
        }
    }
    // Does not look at what follows the word: "nullx" matches here and fails in the caller, which
    // finds x where a comma or a closing bracket must be.
    bool word(const char* expected) {
        const std::string w(expected);
        if (text_.compare(at_, w.size(), w) != 0) {
            return false;
        }
        at_ += w.size();
        return true;
    }

    // Writes the code point in one to four bytes: 0xe9 becomes 0xc3 (0xc0 | 3) and 0xa9 (0x80 |
    // 0x29).
    static void appendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xc0 | (code >> 6U));
            out += static_cast<char>(0x80 | (code & 0x3fU));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xe0 | (code >> 12U));
            out += static_cast<char>(0x80 | ((code >> 6U) & 0x3fU));
            out += static_cast<char>(0x80 | (code & 0x3fU));
        } else {
            out += static_cast<char>(0xf0 | (code >> 18U));
            out += static_cast<char>(0x80 | ((code >> 12U) & 0x3fU));
            out += static_cast<char>(0x80 | ((code >> 6U) & 0x3fU));
            out += static_cast<char>(0x80 | (code & 0x3fU));
        }
    }

    // Reads exactly four hex digits in either case: "00e9" gives 14 * 16 + 9 = 233. The end of the
    // text counts as a wrong digit, because peek then gives NUL.
    bool hex4(std::uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            if (!std::isxdigit(static_cast<unsigned char>(c))) {
                return false;
            }
            code = code * 16 + static_cast<std::uint32_t>(isDigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
            ++at_;
        }
        return true;
    }

    // Appends the decoded text to `out` and stops behind the closing quote. Running out of text
    // first is a failure, and `out` then holds only a part.
    bool string(std::string& out) {
        if (!take('"')) {
            return false;
        }
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') {
                return true;
            }
            if (isControl(static_cast<unsigned char>(c)) && c != 0x7f) {
                return false;  // a raw control character is not JSON
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            const char escape = peek();
            // May step one past the end when the backslash is the last character. The NUL from
            // peek then falls to the default case, which fails before the position is used again.
            ++at_;
            switch (escape) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!hex4(code)) {
                        return false;
                    }
                    if (code >= 0xd800 && code < 0xdc00 && text_.compare(at_, 2, "\\u") == 0) {
                        const std::size_t back = at_;
                        at_ += 2;
                        std::uint32_t low = 0;
                        if (hex4(low) && low >= 0xdc00 && low < 0xe000) {
                            code = 0x10000 + ((code - 0xd800) << 10U) + (low - 0xdc00);
                        } else {
                            // The second escape is no low half, so it is left to be read on its
                            // own in the next round and the first is written alone.
                            at_ = back;
                        }
                    }
                    appendUtf8(out, code);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }

    bool number() {
        const std::size_t start = at_;
        take('-');
        // Infinity, with or without the minus, and NaN in value() are accepted although strict
        // JSON has neither.
        if (word("Infinity")) {
            return true;
        }
        // A number that starts with 0 has no further digits before the point: in "01" the 1 is
        // left over and the caller refuses it.
        if (take('0')) {
        } else if (isDigit(peek())) {
            while (isDigit(peek())) {
                ++at_;
            }
        } else {
            return false;
        }
        if (take('.')) {
            if (!isDigit(peek())) {
                return false;
            }
            while (isDigit(peek())) {
                ++at_;
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (!take('+')) {
                take('-');
            }
            if (!isDigit(peek())) {
                return false;
            }
            while (isDigit(peek())) {
                ++at_;
            }
        }
        return at_ > start;
    }

    // Checks one value of any type and moves past it without keeping anything. Brackets recurse,
    // and the depth limit keeps a line of endless "[" from using up the stack; such a line is
    // simply no event.
    bool value(int depth) {
        if (depth > 200) {
            return false;
        }
        skipSpace();
        const char c = peek();
        if (c == '"') {
            std::string ignored;
            return string(ignored);
        }
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++at_;
            skipSpace();
            if (take(close)) {
                return true;
            }
            do {
                skipSpace();
                if (c == '{') {
                    std::string key;
                    skipSpace();
                    if (!string(key)) {
                        return false;
                    }
                    skipSpace();
                    if (!take(':')) {
                        return false;
                    }
                }
                if (!value(depth + 1)) {
                    return false;
                }
                skipSpace();
            } while (take(','));
            return take(close);
        }
        // number() comes last because it may move the position before failing, while a word that
        // does not match leaves it in place.
        return word("true") || word("false") || word("null") || word("NaN") || number();
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

// A member that is missing or not a string reads as "", which matches none of the event kinds
// judge asks for.
std::string memberOf(const std::map<std::string, std::string>& event, const std::string& name) {
    const auto found = event.find(name);
    return found == event.end() ? std::string() : found->second;
}

}  // namespace

// The file ends at the first colon. "a.bgx:12: bad" gives a.bgx, 12 and bad, "a.png: bad" gives an
// empty line number, and "a.png:12 bad" is no message because the colon and space after the digits
// are missing.
std::optional<Message> readMessage(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) {
        return std::nullopt;
    }
    Message message{line.substr(0, colon), "", ""};
    std::size_t digitsEnd = colon + 1;
    while (digitsEnd < line.size() && isDigit(line[digitsEnd])) {
        ++digitsEnd;
    }
    if (digitsEnd > colon + 1 && line.compare(digitsEnd, 2, ": ") == 0) {
        message.line = line.substr(colon + 1, digitsEnd - colon - 1);
        message.text = line.substr(digitsEnd + 2);
        return message;
    }
    if (line.compare(colon, 2, ": ") == 0) {
        message.text = line.substr(colon + 2);
        return message;
    }
    return std::nullopt;
}

std::optional<std::map<std::string, std::string>> readTraceEvent(const std::string& line) {
    return JsonLine(line).object();
}

// Fills verdict.lines first and works from it, since one message told twice must stay twice in the
// list for the "repeated" check. Several faults can come from one run.
Verdict judge(const ShippedFile& file, bool damagedEmpty, std::size_t originalSize, const RunResult& run) {
    Verdict verdict;
    auto& faults = verdict.faults;
    for (auto& line : splitLines(run.errors)) {
        if (!isBlank(line)) {
            verdict.lines.push_back(std::move(line));
        }
    }
    // A run ended by the time limit has status -1, so it is tested first or it would count as a
    // crash.
    if (run.timedOut) {
        faults.insert("hang");
    } else if (run.status < 0 || run.status > 4 || sanitizerSpoke(run.errors)) {
        faults.insert("crash");
    }
    std::vector<Message> messages;
    for (const auto& line : verdict.lines) {
        auto message = readMessage(line);
        // A message broken by a newline leaves a second piece that does not have the form of a
        // message.
        if (!message) {
            faults.insert("two lines");
            continue;
        }
        if (textKinds.count(lowerCase(extensionOf(message->file))) != 0 && message->line.empty()) {
            faults.insert("no line");
        }
        messages.push_back(std::move(*message));
    }
    const std::string lowerName = lowerCase(file.name);
    // Data files and the save are taken as read by their run. Otherwise a music event in the trace
    // that names the file, in any case of letters, has to show it.
    bool reached = file.folder == "Data" || file.folder == "Savegames";
    for (const auto& line : splitLines(run.trace)) {
        const auto event = readTraceEvent(line);
        if (!event) {
            continue;
        }
        const std::string kind = memberOf(*event, "event");
        if (kind == "error") {
            const std::string text = memberOf(*event, "text");
            // The parser has already decoded the escapes, so a \n written inside the JSON string
            // is a real newline here.
            if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return isControl(c); })) {
                faults.insert("two lines");
            }
        } else if (kind == "music" && lowerCase(memberOf(*event, "file")) == lowerName) {
            reached = true;
        }
    }
    const std::set<std::string> distinct(verdict.lines.begin(), verdict.lines.end());
    // A set drops equal lines, so three lines of which two are the same leave two, and 2 < 3 marks
    // the repeat.
    if (distinct.size() < verdict.lines.size()) {
        faults.insert("repeated");
    }
    // One message without "warning:" in its text is enough to expect an error status; a run with
    // nothing but warnings must exit with 0.
    const bool errorsSaid = std::any_of(messages.begin(), messages.end(), [](const Message& message) {
        return message.text.find("warning:") == std::string::npos;
    });
    // The name may stand anywhere in a message, not only in front, so a complaint about another
    // file that mentions the damaged one also counts.
    const bool namesFile = std::any_of(verdict.lines.begin(), verdict.lines.end(), [&](const std::string& line) {
        return readMessage(line) && lowerCase(line).find(lowerName) != std::string::npos;
    });
    if (!messages.empty() && !namesFile) {
        faults.insert("elsewhere");
    }
    const std::string ext = lowerCase(extensionOf(file.name));
    // A file that shipped empty was not changed by the cut, so silence about it is no fault. An
    // empty .dbg or .anm may also pass without a word.
    if (damagedEmpty && originalSize != 0 && ext != ".dbg" && ext != ".anm" && messages.empty() && reached &&
        !run.timedOut) {
        faults.insert("silent");
    }
    // After a hang or a crash the status says nothing about how the game handled the fault, so it
    // is not held against the kind's list.
    if (!run.timedOut && faults.count("crash") == 0 && !messages.empty()) {
        const std::set<int> want = errorsSaid ? expectedExits(file) : std::set<int>{0};
        if (want.count(run.status) == 0) {
            faults.insert("exit");
        }
    }
    // Counts readable messages only: a run whose lines all failed to read has faults but is
    // tallied under "plays".
    verdict.told = !messages.empty();
    return verdict;
}

}  // namespace sweep
