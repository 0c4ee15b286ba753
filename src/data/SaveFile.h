#pragma once
// A save slot's file: CR LF lines, "Compatible", the hero's place, the music playing, the three story
// lists each closed by "XXXXX". Saving never destroys the save before it: the new file is written
// beside the old, flushed to disk and renamed over it.
#include <string>

#include "data/SaveFolder.h"
#include "state/List.h"

namespace vy::data {

struct SaveData {
    int mapPosX = 0;
    int mapPosY = 0;
    int index = 0;
    std::string music;  // the media player's file name, a full path
    List flags;
    List flags2;
    List inventory;
};

std::string saveFileName(int slot);  // "Save1.sav" ...

// Writes the file; numbers as " 9 ", texts as they are, the inventory and music quoted. The new
// file is written as path + ".tmp", flushed to disk and renamed over the old one; the save folder is
// made when it is missing. Throws FileError when it cannot be written, or when a value could not be
// read back as itself (a double quote inside a quoted text, a value "XXXXX"); the old file then
// stays as it was.
void writeSaveFile(const std::string& path, const SaveData& data);
// The same with the last step replaced, so that a test can make the rename fail (it returns 0 on
// success, else -1 with errno set, as rename does).
using RenameStep = int (*)(const char* from, const char* to);
void writeSaveFile(const std::string& path, const SaveData& data, RenameStep rename);

enum class SaveReadOutcome { Loaded, Incompatible };
struct SaveRead {
    SaveReadOutcome outcome = SaveReadOutcome::Loaded;
    std::string firstLine;  // as read, for an incompatible file
    SaveData data;          // every list item as text
};
// Reads a save file. A first line other than "Compatible" gives Incompatible, unless the file ends
// inside it ("Compat"), which is a save cut short. A missing, unreadable or empty file, a place that is not a number or
// not in the world (room 1 or more, cell 1 to 121), or a file that ends before its last "XXXXX", throws FileError
// saying what is wrong. Flags written as " 0 " and as "0" read alike.
SaveRead readSaveFile(const std::string& path);

}  // namespace vy::data
