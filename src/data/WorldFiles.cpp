#include "data/WorldFiles.h"

#include "base/FileError.h"
#include "data/DataReader.h"
#include "data/TextOps.h"

namespace vy::data {

namespace {
constexpr int CellCount = 121;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void readRows(const std::string& path, List& into) {
    List rows;
    readAllFields(path, rows);
    into = std::move(rows);
}

EntryFile readEntryFile(const std::string& path) {
    DataReader reader(path);
    EntryFile entry;
    entry.music = reader.nextRequired("the music name");
    entry.musicLine = reader.line();
    entry.startCell = reader.nextNumber("the start cell");
    if (entry.startCell < 1 || entry.startCell > CellCount) {
        throw FileError(reader.path(), reader.line(),
                        "the start cell " + std::to_string(entry.startCell) + " is not a cell of the room (1 to 121)");
    }
    entry.mapPosX = reader.nextNumber("the start room's column");
    if (entry.mapPosX < 1) throw FileError(reader.path(), reader.line(), "the start room's column must be 1 or more");
    entry.mapPosY = reader.nextNumber("the start room's row");
    if (entry.mapPosY < 1) throw FileError(reader.path(), reader.line(), "the start room's row must be 1 or more");
    return entry;
}

std::string readEntryMusic(const std::string& path) {
    DataReader reader(path);
    return reader.nextRequired("the music name");
}

void readPictureNames(const std::string& path, List& into) {
    DataReader reader(path);
    List names;
    while (reader.next()) {
        int pairLine = reader.line();
        auto name = reader.next();
        if (!name) {
            throw FileError(
                reader.path(), pairLine,
                "the file ends inside a pair: picture " + std::to_string(names.count() + 1) + " has no file name");
        }
        names.append(Value(std::move(*name)));
    }
    into = std::move(names);
}

namespace {
// What is wrong with a message-point code, or nothing.
std::string messagePointFault(const std::string& code) {
    if (code.size() != 6) {
        return "a message point has six characters, not " + std::to_string(code.size());
    }
    if (TileCodeValue(code.substr(0, 1)) < 1 || TileCodeValue(code.substr(1, 1)) < 1) {
        return "the room of a message point must be 1 or more";
    }
    int cell = TileCodeValue(code.substr(2, 1));
    if (cell < 1 || cell > CellCount)
        return "the cell of a message point must be 1 to 121, not " + std::to_string(cell);
    if (TileCodeValue(code.substr(3, 1)) < 1) return "the portrait of a message point must be 1 or more";
    if (!isDigit(code[4])) return "the fifth character of a message point (active) must be a digit";
    if (!isDigit(code[5])) return "the sixth character of a message point (once) must be a digit";
    return std::string();
}
}  // namespace

void checkMessagePoint(const std::string& path, int position, const std::string& code) {
    std::string fault = messagePointFault(code);
    if (!fault.empty()) {
        throw FileError(path, 0, "message point " + std::to_string(position) + " \"" + code + "\": " + fault);
    }
}

void readMessagePoints(const std::string& path, List& into) {
    DataReader reader(path);
    List points;
    while (auto code = reader.next()) {
        std::string fault = messagePointFault(*code);
        if (!fault.empty()) {
            throw FileError(reader.path(), reader.line(),
                            "message point " + std::to_string(points.count() + 1) + " \"" + *code + "\": " + fault);
        }
        points.append(Value(std::move(*code)));
    }
    into = std::move(points);
}

}  // namespace vy::data
