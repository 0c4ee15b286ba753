#pragma once
// A fault in a file the game reads (data, picture, music, save, input script): which file, the line
// where that helps (0 when it does not), and what is wrong. Reported as "FILE:LINE: message".
#include <stdexcept>
#include <string>
#include <utility>

namespace vy {

class FileError : public std::runtime_error {
public:
    FileError(std::string file, int line, const std::string& what)
        : std::runtime_error(format(file, line, what)), file_(std::move(file)), line_(line), problem_(what) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& problem() const { return problem_; }

private:
    static std::string format(const std::string& file, int line, const std::string& what) {
        return line > 0 ? file + ":" + std::to_string(line) + ": " + what : file + ": " + what;
    }
    std::string file_;
    int line_;
    std::string problem_;
};

}  // namespace vy
