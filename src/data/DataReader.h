#pragma once
// Reads a game data file field by field. Fields are separated by a comma or a line end (CR LF or
// LF); blanks around a field and empty line ends before it are skipped; a field that begins with a
// double quote runs to the next double quote (commas and line ends inside belong to it) and then to
// the separator after it. Bytes are kept as they are. The file name is looked up without regard to
// letter case.
#include <cstdint>
#include <optional>
#include <string>

#include "state/List.h"

namespace vy::data {

class DataReader {
public:
    // Opens the file; throws FileError when it is missing or unreadable.
    explicit DataReader(const std::string& path);

    // The next field, or nothing at the end of the file. A quoted field without its closing quote
    // throws FileError.
    std::optional<std::string> next();
    // The next field read as a decimal number; throws FileError (with the line) when there is none
    // or it is not a number.
    int nextNumber();
    // The same, naming the value in the message ("the start cell").
    int nextNumber(const std::string& what);
    // The next field; throws FileError when the file has ended ("the file ends before " + what).
    std::string nextRequired(const std::string& what);
    bool atEnd();
    // The rest of the current line as it stands, without its line end; nothing at the end of the
    // file.
    std::optional<std::string> nextLine();

    const std::string& path() const { return path_; }
    // Line of the field last read (1-based).
    int line() const { return fieldLine_; }

private:
    void skipToField();
    void consumeLineEnd();
    void consumeSeparator();

    std::string path_;
    std::string content_;
    std::size_t pos_ = 0;
    int currentLine_ = 1;
    int fieldLine_ = 0;
};

// Appends every field of a file to a list, as text.
void readAllFields(const std::string& path, List& into);

}  // namespace vy::data
