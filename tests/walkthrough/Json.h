/*
 * Parses a whole JSON text into a tree of values that the tests read through accessors. One cursor
 * starts at 0 and passes by reference through parseValue and its helpers, each moving it past what
 * it has read; parseValue calls itself for array items and object members. The accessors check the
 * kind through expect, so reading a value as the wrong kind throws instead of giving a default.
 * Malformed text ends the parse with a std::runtime_error.
 */
#pragma once
// A small reader of the runner's JSON (the state dump and the trace lines), enough for the
// walkthrough's checks: objects, arrays, strings, numbers, true, false and null.
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vy::walkthrough {

// A copy takes its whole subtree along, because items_ and members_ hold the values themselves.
// kind_ tells which of the other fields counts.
class Json {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    static Json parse(const std::string& text) {
        std::size_t at = 0;
        Json value = parseValue(text, at);
        // Blanks may follow the value, other text may not: for "1 x" the number ends at 1, the
        // blank moves the cursor to 2, and 2 is not the length 3.
        skipBlanks(text, at);
        if (at != text.size()) throw std::runtime_error("JSON: text after the value at " + std::to_string(at));
        return value;
    }

    Kind kind() const { return kind_; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    double number() const { return expect(Kind::Number).number_; }
    // The fraction is cut off toward zero, so 2.9 gives 2; the number has to fit an int.
    int integer() const { return static_cast<int>(number()); }
    bool boolean() const { return expect(Kind::Boolean).boolean_; }
    const std::string& string() const { return expect(Kind::String).string_; }
    const std::vector<Json>& array() const { return expect(Kind::Array).items_; }

    // Gives false for a value that is no object, where operator[] would throw.
    bool has(const std::string& key) const { return kind_ == Kind::Object && members_.count(key) != 0; }
    const Json& operator[](const std::string& key) const {
        auto found = expect(Kind::Object).members_.find(key);
        if (found == members_.end()) throw std::runtime_error("JSON: no member \"" + key + "\"");
        return found->second;
    }
    // An index past the end throws std::out_of_range from at(), not the std::runtime_error of the
    // other checks.
    const Json& operator[](std::size_t index) const { return array().at(index); }
    // A kind without elements throws here by way of array().
    std::size_t size() const { return kind_ == Kind::Object ? members_.size() : array().size(); }

private:
    // Returns the value itself so that an accessor can check and read in one expression.
    const Json& expect(Kind kind) const {
        if (kind_ != kind) throw std::runtime_error("JSON: a value of another kind than the test expects");
        return *this;
    }

    static void skipBlanks(const std::string& text, std::size_t& at) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    }

    static void take(const std::string& text, std::size_t& at, char wanted) {
        skipBlanks(text, at);
        if (at >= text.size() || text[at] != wanted)
            throw std::runtime_error(std::string("JSON: expected '") + wanted + "' at " + std::to_string(at));
        ++at;
    }

    static std::string parseString(const std::string& text, std::size_t& at) {
        take(text, at, '"');
        std::string out;
        while (at < text.size() && text[at] != '"') {
            char c = text[at++];
            if (c != '\\') {
                out += c;
                continue;
            }
            // A text that ends right after a backslash leaves the loop; the take below then throws
            // for the missing quote.
            if (at >= text.size()) break;
            char escape = text[at++];
            switch (escape) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    // In a text cut short this moves the cursor past the end; the loop then stops
                    // and the closing take throws.
                    unsigned code = static_cast<unsigned>(std::strtoul(text.substr(at, 4).c_str(), nullptr, 16));
                    at += 4;
                    // The game's texts are single-byte; a code below 256 stands for that byte.
                    if (code < 256) {
                        out += static_cast<char>(code);
                    } else if (code < 0x800) {
                        out += static_cast<char>(0xC0 | (code >> 6));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    } else {
                        // Three UTF-8 bytes: 0x20AC becomes E2 82 AC.
                        out += static_cast<char>(0xE0 | (code >> 12));
                        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    }
                    break;
                }
                // Covers the escaped quote, backslash and slash, which stand for themselves.
                default:
                    out += escape;
                    break;
            }
        }
        take(text, at, '"');
        return out;
    }

    static Json parseValue(const std::string& text, std::size_t& at) {
        skipBlanks(text, at);
        if (at >= text.size()) throw std::runtime_error("JSON: the text ends before a value");
        Json value;
        char c = text[at];
        if (c == '{') {
            value.kind_ = Kind::Object;
            ++at;
            skipBlanks(text, at);
            // The empty object needs its own exit, since the loop below begins by demanding a key.
            if (at < text.size() && text[at] == '}') {
                ++at;
                return value;
            }
            for (;;) {
                std::string key = parseString(text, at);
                take(text, at, ':');
                // A key that occurs twice keeps its last value.
                value.members_[key] = parseValue(text, at);
                skipBlanks(text, at);
                // After a comma the loop demands another key, so "{"a":1,}" throws at the brace.
                if (at < text.size() && text[at] == ',') {
                    ++at;
                    continue;
                }
                take(text, at, '}');
                return value;
            }
        }
        if (c == '[') {
            value.kind_ = Kind::Array;
            ++at;
            skipBlanks(text, at);
            if (at < text.size() && text[at] == ']') {
                ++at;
                return value;
            }
            for (;;) {
                value.items_.push_back(parseValue(text, at));
                skipBlanks(text, at);
                if (at < text.size() && text[at] == ',') {
                    ++at;
                    continue;
                }
                take(text, at, ']');
                return value;
            }
        }
        if (c == '"') {
            value.kind_ = Kind::String;
            value.string_ = parseString(text, at);
            return value;
        }
        // compare stops at the end of the text, so a rest shorter than the word is simply unequal.
        if (text.compare(at, 4, "true") == 0 || text.compare(at, 5, "false") == 0) {
            value.kind_ = Kind::Boolean;
            value.boolean_ = text[at] == 't';
            at += value.boolean_ ? 4 : 5;
            return value;
        }
        // The value is already of kind Null from its initializer; just the cursor has to move.
        if (text.compare(at, 4, "null") == 0) {
            at += 4;
            return value;
        }
        char* end = nullptr;
        // strtod reports where it stopped. No movement means that no number stands here, which
        // also catches a stray "]" after a comma in an array.
        value.number_ = std::strtod(text.c_str() + at, &end);
        if (end == text.c_str() + at) throw std::runtime_error("JSON: no value at " + std::to_string(at));
        value.kind_ = Kind::Number;
        at = static_cast<std::size_t>(end - text.c_str());
        return value;
    }

    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Json> items_;
    std::map<std::string, Json> members_;
};

}  // namespace vy::walkthrough
