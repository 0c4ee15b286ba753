#pragma once
// A fault in a file the game reads (data, picture, music, save, input script): which file, the line
// where that helps (0 when it does not), and what is wrong. Reported on one line as
// "FILE:LINE: message" ("FILE: message" without a line); control characters in the file's name or
// the message (a line end inside a broken quoted field) are written as escapes, so that a report
// never spans two lines.
#include <stdexcept>
#include <string>
#include <utility>

namespace vy {

class FileError : public std::runtime_error {
public:
    FileError(std::string file, int line, const std::string& what)
        : std::runtime_error(describe(file, line, what)), file_(std::move(file)), line_(line), problem_(what) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& problem() const { return problem_; }

    // The one-line form of a report about a file.
    static std::string describe(const std::string& file, int line, const std::string& what) {
        std::string where = escapeControls(file);
        if (line > 0) where += ":" + std::to_string(line);
        return where + ": " + escapeControls(what);
    }

    // CR, LF and tab as \r, \n and \t, other control bytes as \xNN; everything else as it is.
    static std::string escapeControls(const std::string& text) {
        static constexpr char hex[] = "0123456789abcdef";
        std::string out;
        out.reserve(text.size());
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '\r') {
                out += "\\r";
            } else if (c == '\n') {
                out += "\\n";
            } else if (c == '\t') {
                out += "\\t";
            } else if (byte < 0x20 || byte == 0x7f) {
                out += "\\x";
                out += hex[byte >> 4];
                out += hex[byte & 15];
            } else {
                out += c;
            }
        }
        return out;
    }

private:
    std::string file_;
    int line_;
    std::string problem_;
};

}  // namespace vy
