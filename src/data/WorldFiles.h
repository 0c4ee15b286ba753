#pragma once
// The files of one world, read into the world tables. Each reader checks the faults the game cannot
// live with and throws FileError naming the file and line.
#include <string>

#include "state/List.h"

namespace vy::data {

struct EntryFile {
    std::string music;
    int musicLine = 0;
    int startCell = 0;
    int mapPosX = 0;
    int mapPosY = 0;
};

// ".bgx", ".bbi", ".anm", ".gab", ".gai", "Scripts.aid": every field, in order, replacing the list.
void readRows(const std::string& path, List& into);
// ".exi": music, start cell, room column, room row. Fewer than four fields is a fault.
EntryFile readEntryFile(const std::string& path);
// ".exi" when its values are not used: only the first field is read (the file must exist).
std::string readEntryMusic(const std::string& path);
// ".bid": pairs of (unused, picture file name); the names become the list. A file that ends inside a
// pair is a fault.
void readPictureNames(const std::string& path, List& into);
// Checks a message-point code: six characters; a room of 1 or more, a cell 1..121 and a portrait of
// 1 or more in the first four; the fifth and sixth digits. Throws FileError naming the file and the
// point's position in it.
void checkMessagePoint(const std::string& path, int position, const std::string& code);
// ".gai": every code, checked as above, replacing the list; a fault names the line.
void readMessagePoints(const std::string& path, List& into);

}  // namespace vy::data
