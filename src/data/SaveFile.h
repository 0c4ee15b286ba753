#pragma once
// A save slot's file: CR LF lines, "Compatible", the hero's place, the music playing, the three story
// lists each closed by "XXXXX". Saving never destroys the save before it: the new file is written
// beside the old, flushed to disk and renamed over it.
#include <string>

#include "state/List.h"

namespace vy::data {

struct SaveData {
    int mapPosX = 0;
    int mapPosY = 0;
    int index = 0;
    std::string music;   // the media player's file name, a full path
    List flags;
    List flags2;
    List inventory;
};

std::string saveFileName(int slot);   // "Save1.sav" ...

// Writes the file; numbers as " 9 ", texts as they are, the inventory and music quoted. Throws
// FileError when it cannot be written (the old file then stays as it was).
void writeSaveFile(const std::string& path, const SaveData& data);

enum class SaveReadOutcome { Loaded, Incompatible };
struct SaveRead {
    SaveReadOutcome outcome = SaveReadOutcome::Loaded;
    SaveData data;   // every list item as text
};
// Reads a save file. A first line other than "Compatible" gives Incompatible. A missing or unreadable
// file, or one that ends before its last "XXXXX", throws FileError saying what is wrong.
SaveRead readSaveFile(const std::string& path);

}  // namespace vy::data
