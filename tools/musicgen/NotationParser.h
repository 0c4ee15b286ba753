#pragma once
// Reads a piece written in the game's note notation (see content/music/README.md) into a Score.
// Every fault throws vy::FileError naming the file and line.
#include <string>

#include "musicgen/Score.h"

namespace vy::music {

// text is the whole source; fileName is used in messages only.
Score parseNotation(const std::string& text, const std::string& fileName);

// Reads and parses the file at path.
Score readNotationFile(const std::string& path);

}  // namespace vy::music
