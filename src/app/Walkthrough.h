#pragma once
// A walkthrough: the whole game as a list of goals in story order, which the walker reaches with the
// player's keys. One goal a line, '#' begins a comment; a line that begins with "sword:" or
// "rescue:" belongs only to the walkthrough of that ending.
//   walk X Y CELL        stand on cell CELL of room (X, Y) of the world the hero is in
//   touch X Y CELL       walk up to that cell and then against it (or onto it), from a side in its room
//   repeat KEY           press KEY until what follows "->" holds (a straight run)
//   save SLOT            save into slot 1, 2 or 3; a walk that starts from that slot starts after
//                        the last save into it
//   restart              the player ends the program and starts it again
//   expect WHAT, ...     what must hold now
//   avoid WORLD X Y CELL, X Y CELL, ... [until WHAT]
//                        cells of that world that the way goes around (those a trigger watches),
//                        unless one is the goal; with "until", only while WHAT does not hold (a
//                        cube of ice that has melted is walked through)
//   key, down, up, now, wait, click: input as in an input script
// Any goal but avoid and expect may end in "-> WHAT, ...": what must hold once it is done and the
// dialogues it opened are closed. WHAT is one of: flag N, flag2 N (that position holds 1), item NAME
// (the inventory holds it), world NAME, at X Y CELL, room X Y, form NAME (a window is shown).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "data/Place.h"

namespace vy::app {

enum class Ending { Sword, Rescue };

using vy::Place;

struct Condition {
    enum class Kind { Flag, Flag2, Item, World, At, Room, Form };
    Kind kind = Kind::Flag;
    int position = 0;  // Flag, Flag2
    Place place;       // At; Room (its cell unused)
    std::string name;  // Item, World, Form
    std::string text;  // as written
};

enum class GoalKind { Input, Walk, Touch, Repeat, Save, Restart, Expect };

struct Goal {
    GoalKind kind = GoalKind::Expect;
    InputCommand input;                 // Input; the key of Repeat
    Place place;                        // Walk, Touch
    int slot = 0;                       // Save
    std::vector<Condition> conditions;  // what must hold afterwards
    int line = 0;
    std::string text;  // the line as written
};

struct AvoidedCell {
    Place place;
    std::optional<Condition> until;
};

struct Walkthrough {
    std::string file;
    std::vector<Goal> goals;
    std::map<std::string, std::vector<AvoidedCell>> avoid;  // by world name in upper case
};

// Parses a walkthrough for one ending; throws FileError "FILE:LINE: message" at the first fault.
Walkthrough parseWalkthrough(const std::string& text, const std::string& fileName, Ending ending);
Walkthrough readWalkthrough(const std::string& path, Ending ending);

}  // namespace vy::app
