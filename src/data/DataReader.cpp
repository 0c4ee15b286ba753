/*
 * Loads a whole file into memory and hands it out field by field, or line by line, from one moving
 * position. next does the real work: it skips blanks and line ends, takes a quoted or bare field
 * and consumes one separator; nextRequired and nextNumber build on it and turn bad input into
 * errors. currentLine_ follows the position, while fieldLine_ keeps the line where the last field
 * began, so that an error points there.
 */
#include "data/DataReader.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"

namespace vy::data {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Line ends inside a quoted field: CR LF, LF and a lone CR each end one line.
int countLineEnds(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++count;
    }
    return count;
}
}  // namespace

DataReader::DataReader(const std::string& path) : path_(resolveCaseInsensitive(path)) {
    std::error_code error;
    // Opening a folder as a stream can succeed and fail only on reading, so it is ruled out first.
    if (std::filesystem::is_directory(path_, error)) throw FileError(path, 0, "cannot open the file: it is a folder");
    // Binary, so that line ends arrive as they stand in the file.
    std::ifstream file(path_, std::ios::binary);
    if (!file) throw FileError(path, 0, "cannot open the file");
    std::ostringstream whole;
    whole << file.rdbuf();
    if (file.bad()) throw FileError(path, 0, "cannot read the file");
    content_ = std::move(whole).str();
}

// Skips blanks and line ends before the next field, counting the lines.
void DataReader::skipToField() {
    while (pos_ < content_.size()) {
        char c = content_[pos_];
        if (isBlank(c)) {
            ++pos_;
        } else if (isLineEnd(c)) {
            consumeLineEnd();
        } else {
            // A comma stops the skipping, so a,,b gives an empty field in the middle.
            break;
        }
    }
}

// Consumes one line end at pos_: CR LF, LF or a lone CR.
void DataReader::consumeLineEnd() {
    if (content_[pos_] == '\r' && pos_ + 1 < content_.size() && content_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++currentLine_;
}

// Consumes the comma or line end that closes a field, if there is one.
void DataReader::consumeSeparator() {
    if (pos_ >= content_.size()) return;
    if (content_[pos_] == ',') {
        ++pos_;
    } else if (isLineEnd(content_[pos_])) {
        consumeLineEnd();
    }
}

bool DataReader::atEnd() {
    // Moves the position, so a nextLine after this starts past blanks and empty lines.
    skipToField();
    return pos_ >= content_.size();
}

std::optional<std::string> DataReader::next() {
    skipToField();
    if (pos_ >= content_.size()) return std::nullopt;
    fieldLine_ = currentLine_;
    std::string field;
    if (content_[pos_] == '"') {
        // A double quote cannot be escaped: the next one closes the field.
        std::size_t close = content_.find('"', pos_ + 1);
        if (close == std::string::npos) throw FileError(path_, fieldLine_, "a quoted field has no closing quote");
        field.assign(content_, pos_ + 1, close - pos_ - 1);
        // Line ends inside the quotes never reach consumeLineEnd, so they are counted here.
        currentLine_ += countLineEnds(field);
        pos_ = close + 1;
        // Whatever stands between the closing quote and the separator is not part of the field.
        while (pos_ < content_.size() && content_[pos_] != ',' && !isLineEnd(content_[pos_])) ++pos_;
    } else {
        std::size_t start = pos_;
        while (pos_ < content_.size() && content_[pos_] != ',' && !isLineEnd(content_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && isBlank(content_[end - 1])) --end;
        field.assign(content_, start, end - start);
    }
    consumeSeparator();
    return field;
}

std::optional<std::string> DataReader::nextLine() {
    // Nothing is skipped first: an empty line gives an empty string, not the nothing that marks
    // the end of the file.
    if (pos_ >= content_.size()) return std::nullopt;
    fieldLine_ = currentLine_;
    std::size_t start = pos_;
    while (pos_ < content_.size() && !isLineEnd(content_[pos_])) ++pos_;
    std::string line(content_, start, pos_ - start);
    if (pos_ < content_.size()) consumeLineEnd();
    return line;
}

std::string DataReader::nextRequired(const std::string& what) {
    auto field = next();
    if (!field) throw FileError(path_, currentLine_, "the file ends before " + what);
    return *field;
}

int DataReader::nextNumber(const std::string& what) {
    std::string field = nextRequired(what);
    const char* first = field.data();
    const char* last = field.data() + field.size();
    // from_chars takes no plus sign, so it is stepped over; +5 gives 5, while +-5 keeps its plus
    // and is refused.
    if (last - first >= 2 && first[0] == '+' && first[1] != '-') ++first;
    int number = 0;
    auto [end, error] = std::from_chars(first, last, number);
    // end must reach the last character, or 12abc would pass as 12.
    if (field.empty() || error != std::errc() || end != last) {
        throw FileError(path_, fieldLine_, "expected " + what + ", found \"" + field + "\"");
    }
    // Numbers must fit 16 bits: 32767 passes, 32768 does not.
    if (number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max()) {
        throw FileError(path_, fieldLine_, "expected " + what + ", found " + field + ", which is out of range");
    }
    return number;
}

int DataReader::nextNumber() { return nextNumber("a number"); }

void readAllFields(const std::string& path, List& into) {
    DataReader reader(path);
    while (auto field = reader.next()) into.append(Value(std::move(*field)));
}

}  // namespace vy::data
