#pragma once
// Checks the game's shipped data against the world tables: every data file parses; every room a
// script names exists; every cell a trigger watches can be reached in the story stage that needs it,
// and every sealed place cannot; neighbouring rooms agree at their shared edges; every message point
// names an existing room and portrait and can be walked against; every picture and music file named
// by data or code exists (tile pictures 33 x 33, portraits 100 x 100).
#include <string>
#include <vector>

#include "WorldCheck.h"

namespace vy::validator {

struct Fault {
    std::string file;  // the file at fault, or the world's tile rows for a fault of the story
    int line = 0;      // 0 when no line helps
    std::string message;
    std::string text() const;  // "FILE:LINE: message"
};

struct Report {
    std::vector<Fault> faults;
    std::vector<std::string> notes;  // worth a look, but not faults
    int worldsChecked = 0;
    int filesParsed = 0;
};

// gameFolder holds Data/, Graphics/ and Music/.
Report validate(const std::string& gameFolder, const std::vector<WorldCheck>& worlds,
                const std::vector<ProgramFiles>& program = {});

}  // namespace vy::validator
