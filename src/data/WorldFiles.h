#pragma once
// The files of one world, read into the world tables. Each reader checks the faults the game cannot
// live with and throws FileError naming the file and line.
#include <string>
#include <vector>

#include "state/List.h"

namespace vy::data {

// The line of each field read: item k of a list came from line lines[k - 1] of its file, so that a
// fault found later (a row too short, a picture missing) names the line that holds it.
using FieldLines = std::vector<int>;

struct EntryFile {
    std::string music;
    int musicLine = 0;
    int roomLine = 0;  // the line of the start room's row
    int startCell = 0;
    int mapPosX = 0;
    int mapPosY = 0;
};

// ".bgx", ".bbi", ".anm", ".gab", ".gai", "Scripts.aid": every field, in order, replacing the list.
void readRows(const std::string& path, List& into, FieldLines* lines = nullptr);
// ".exi": music, start cell, room column, room row. Fewer than four fields is a fault.
EntryFile readEntryFile(const std::string& path);
// ".exi" when its values are not used: only the first field is read (the file must exist).
std::string readEntryMusic(const std::string& path);
// ".bid": pairs of (unused, picture file name); the names become the list. A file that ends inside a
// pair is a fault.
void readPictureNames(const std::string& path, List& into, FieldLines* lines = nullptr);
// Checks a message-point code: six characters; a room of 1 or more, a cell 1..121 and a portrait of
// 1 or more in the first four; the fifth and sixth digits. Throws FileError naming the file and the
// point's position in it.
void checkMessagePoint(const std::string& path, int position, const std::string& code);
// ".gai": every code, checked as above, replacing the list; a fault names the line. A file without
// a single point is a fault: a world's story has its transmissions there.
void readMessagePoints(const std::string& path, List& into, FieldLines* lines = nullptr);

// A world's rows as read from its tile-row and wall-row files.
struct WorldRows {
    const std::string& path;
    const List& rows;
    const FieldLines& lines;
};
// The world's size in rooms.
struct WorldSize {
    int columns = 0;
    int rows = 0;
};
// Checks that every room of the world can be drawn: the tile rows come in whole rooms (11 rows
// each), every row is as long as the world is wide (the width most rows have, in whole rooms), and
// the wall rows cover the same rooms. A fault names the file and line of the row.
WorldSize checkWorldRooms(const WorldRows& tiles, const WorldRows& walls);
// Checks that every tile of the world's rooms is empty or names a picture of the world's list.
void checkTileCodes(const WorldRows& tiles, WorldSize size, const std::string& pictureFile, int pictureCount);

}  // namespace vy::data
