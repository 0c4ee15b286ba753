/*
 * Reads a world's text files into lists and refuses malformed ones with a FileError that names the
 * place. The list readers fill local lists and hand them over at the end, so a throw leaves the
 * caller's list as it was. Beside each item they record the reader's line, which the world checks
 * use for their messages. checkWorldRooms comes before checkTileCodes, which walks the tiles by
 * the size it returns. Rows, columns and cells count from 1.
 */
#include "data/WorldFiles.h"

#include <algorithm>
#include <map>

#include "base/FileError.h"
#include "data/DataReader.h"
#include "data/TextOps.h"

namespace vy::data {

namespace {
constexpr int CellCount = 121;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Row lengths and the number of rows are not checked here; no fields give an empty list.
void readRows(const std::string& path, List& into, FieldLines* lines) {
    DataReader reader(path);
    List rows;
    FieldLines read;
    while (auto field = reader.next()) {
        rows.append(Value(std::move(*field)));
        read.push_back(reader.line());
    }
    // Rows and lines grow together in the loop, so the entry at index i - 1 of lines belongs to
    // row i; lineOf depends on that.
    into = std::move(rows);
    if (lines != nullptr) *lines = std::move(read);
}

EntryFile readEntryFile(const std::string& path) {
    DataReader reader(path);
    EntryFile entry;
    // The fields have no names in the file, so these reads must stay in its order: music, start
    // cell, room column, room row.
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
    // One line stands for both room numbers: the one where the second was read.
    entry.roomLine = reader.line();
    if (entry.mapPosY < 1) throw FileError(reader.path(), reader.line(), "the start room's row must be 1 or more");
    return entry;
}

// Stops after the first field, so a fault in the start cell or room does not matter here.
std::string readEntryMusic(const std::string& path) {
    DataReader reader(path);
    return reader.nextRequired("the music name");
}

// Fields come in pairs, and the first of each is read but not used: pictures are numbered by
// position alone. The fields 1, a.bmp, 2, b.bmp give a.bmp and b.bmp.
void readPictureNames(const std::string& path, List& into, FieldLines* lines) {
    DataReader reader(path);
    List names;
    FieldLines read;
    while (reader.next()) {
        // Kept before the second read so that an unfinished pair is reported where it begins. With
        // three fields the message names picture 2.
        int pairLine = reader.line();
        auto name = reader.next();
        if (!name) {
            throw FileError(
                reader.path(), pairLine,
                "the file ends inside a pair: picture " + std::to_string(names.count() + 1) + " has no file name");
        }
        names.append(Value(std::move(*name)));
        read.push_back(reader.line());
    }
    into = std::move(names);
    if (lines != nullptr) *lines = std::move(read);
}

namespace {
// What is wrong with a message-point code, or nothing.
std::string messagePointFault(const std::string& code) {
    // The length is tested first because the tests below index fixed positions up to 5.
    if (code.size() != 6) {
        return "a message point has six characters, not " + std::to_string(code.size());
    }
    if (TileCodeValue(code.substr(0, 1)) < 1 || TileCodeValue(code.substr(1, 1)) < 1) {
        return "the room of a message point must be 1 or more";
    }
    // One character covers every cell: "9" is 9, "A" is 10, and byte 176 is 121, the last.
    // Characters such as "/" (47 - 55 = -8) come out negative and fail.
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

void readMessagePoints(const std::string& path, List& into, FieldLines* lines) {
    DataReader reader(path);
    List points;
    FieldLines read;
    while (auto code = reader.next()) {
        // The check comes before the code is moved into the list, as the message still quotes it.
        std::string fault = messagePointFault(*code);
        if (!fault.empty()) {
            throw FileError(reader.path(), reader.line(),
                            "message point " + std::to_string(points.count() + 1) + " \"" + *code + "\": " + fault);
        }
        points.append(Value(std::move(*code)));
        read.push_back(reader.line());
    }
    if (points.empty()) throw FileError(reader.path(), 1, "the file holds no message points");
    into = std::move(points);
    if (lines != nullptr) *lines = std::move(read);
}

namespace {
constexpr int RoomSide = 11;

// A row without a recorded line gets the last one known, or 1 when there are none, so an empty
// file can still be reported.
int lineOf(const WorldRows& rows, int row) {
    if (row >= 1 && row <= static_cast<int>(rows.lines.size())) return rows.lines[static_cast<std::size_t>(row - 1)];
    return rows.lines.empty() ? 1 : rows.lines.back();
}

int lengthOf(const WorldRows& rows, int row) { return static_cast<int>(rows.rows.text(row).size()); }

// The width, in whole rooms, that most rows have (the wider one when two are as common).
int usualWidth(const WorldRows& tiles) {
    std::map<int, int> counts;
    // The division drops a partial room: a row of 25 tiles counts as 2 rooms.
    for (int r = 1; r <= tiles.rows.count(); ++r) ++counts[lengthOf(tiles, r) / RoomSide];
    int width = 0;
    int most = 0;
    for (auto [rooms, count] : counts) {
        // The map runs from narrow to wide, so ">=" lets the wider one win a tie: 11 rows of 2
        // rooms and 11 of 3 give 3. No rows give 0.
        if (count >= most) {
            width = rooms;
            most = count;
        }
    }
    return width;
}
}  // namespace

WorldSize checkWorldRooms(const WorldRows& tiles, const WorldRows& walls) {
    const int count = tiles.rows.count();
    if (count < RoomSide) {
        throw FileError(tiles.path, lineOf(tiles, count),
                        "the file has " + std::to_string(count) + " rows, but a world needs 11 rows or more");
    }
    if (count % RoomSide != 0) {
        throw FileError(tiles.path, lineOf(tiles, count),
                        "the file has " + std::to_string(count) + " rows, which is not a whole number of rooms (" +
                            std::to_string(RoomSide) + " rows each)");
    }
    // 22 rows of 33 tiles make 3 columns and 2 rows of rooms.
    WorldSize size{usualWidth(tiles), count / RoomSide};
    const int tilesWide = size.columns * RoomSide;
    const std::string wide =
        "the world is " + std::to_string(size.columns) + " rooms (" + std::to_string(tilesWide) + " tiles) wide";
    // A usual width of 0 must stop here, since no row could be shorter than 0 tiles and the loops
    // below would accept everything.
    if (size.columns < 1) {
        throw FileError(tiles.path, lineOf(tiles, 1), "the rows are shorter than one room (11 tiles)");
    }
    for (int r = 1; r <= count; ++r) {
        // Only short rows fail. Longer ones pass, and checkTileCodes does not look at the surplus.
        if (lengthOf(tiles, r) < tilesWide) {
            throw FileError(tiles.path, lineOf(tiles, r),
                            "the row has " + std::to_string(lengthOf(tiles, r)) + " tiles, but " + wide);
        }
    }
    // Comes before the loop that reads wall rows up to count. Extra wall rows are allowed and not
    // looked at.
    if (walls.rows.count() < count) {
        throw FileError(walls.path, lineOf(walls, walls.rows.count()),
                        "the file has " + std::to_string(walls.rows.count()) + " rows, but the tile rows have " +
                            std::to_string(count));
    }
    for (int r = 1; r <= count; ++r) {
        if (lengthOf(walls, r) < tilesWide) {
            throw FileError(walls.path, lineOf(walls, r),
                            "the row has " + std::to_string(lengthOf(walls, r)) + " walls, but " + wide);
        }
    }
    return size;
}

void checkTileCodes(const WorldRows& tiles, WorldSize size, const std::string& pictureFile, int pictureCount) {
    for (int r = 1; r <= size.rows * RoomSide; ++r) {
        const std::string row = tiles.rows.text(r);
        // The smaller of the two keeps the index inside the row even if it is shorter than size
        // says.
        const int columns = std::min(size.columns * RoomSide, static_cast<int>(row.size()));
        for (int c = 1; c <= columns; ++c) {
            // A single character keeps TileCodeValue from reading neighbouring digits as one
            // number.
            const std::string code(1, row[static_cast<std::size_t>(c - 1)]);
            const int picture = TileCodeValue(code);
            // 0 is accepted although the pictures count from 1. With 12 pictures "C" (12) passes
            // and "D" (13) throws; a space gives -23 and throws too.
            if (picture >= 0 && picture <= pictureCount) continue;
            throw FileError(tiles.path, lineOf(tiles, r),
                            "the tile \"" + code + "\" in column " + std::to_string(c) + " names picture " +
                                std::to_string(picture) + ", but " + FileTitle(pictureFile, true) + " lists " +
                                std::to_string(pictureCount) + " pictures");
        }
    }
}

}  // namespace vy::data
