#pragma once
// What a world's script expects of its world's data: the rooms and cells it names, the tile changes
// it makes, the places it sends the hero to and the pictures and music it plays. The validator holds
// one table per world (tables/) and checks each against the shipped files.
//
// The story is told in stages. A stage is a moment of the story: the tile changes the story has made
// by then and the places where the hero can be put into the world (a teleport, a return from another
// world); the hero walks on from there. Every trigger says in which stage its cell must be reachable;
// a sealed place says in which stage it must not be.
#include <span>
#include <string>
#include <vector>

#include "data/Place.h"
#include "data/TileChange.h"

namespace vy::validator {

// A room and a cell of its view, as the scripts' tables name them.
using vy::Place;

// The scripts' own tile changes: ChangePicture(Xroom, Yroom, Xtile, Ytile, ChangeTo, Wall).
using vy::TileChange;

enum class Reach {
    StandOn,      // the hero stands on the cell (AtPosition with the cell)
    WalkAgainst,  // the hero tries to step onto the cell (TargetCell, message points): a reachable neighbour
    EnterRoom,    // the room is drawn with the hero in it
};

struct Stage {
    std::string name;
    // Stages whose changes are in force too (listed by name, earlier in the table).
    std::vector<std::string> after;
    std::vector<TileChange> changes;
    // Where the hero can be put down in this stage; the world's start is one of them when fromStart.
    std::vector<Place> arrivals;
    bool fromStart = true;
};

struct Trigger {
    std::string what;  // what the rule does, for the report
    Reach reach = Reach::StandOn;
    Place place;
    std::string stage;
};

// A place that must stay out of the hero's reach in a stage (a room the story does not use yet).
struct Sealed {
    std::string what;
    Place place;  // cell 0: the whole room
    std::string stage;
};

// A place in another world that the script sends the hero to.
struct WorldExit {
    std::string what;
    std::string bgx, bbi;                 // the other world's tile and wall rows
    Place place;                          // x 0: the other world's own start (its entry file)
    std::vector<std::string> otherFiles;  // the rest of what is loaded on the way
};

enum class MessageTables {
    Own,               // the world loads its own message texts and points
    KeptFromPrevious,  // the world is entered without loading tables (those of the world before stay)
};

struct WorldCheck {
    std::string name;                     // for the report
    std::string bgx, bbi, anm, exi, bid;  // as the script or the engine spells them
    MessageTables tables = MessageTables::Own;
    std::string gab, gai;  // with MessageTables::Own
    // The highest message point the script rewrites or switches; the .gai must hold it.
    int messagePointsNamed = 0;
    // The start when the entry file's values are not used (the overworld's "VyOverWorld.exi").
    bool startFromEntryFile = true;
    Place start;

    std::vector<Stage> stages;
    // Edge cells where the story opens or closes one side of a room edge only (a gate, a trap): there
    // the two sides may disagree, as long as the side that leads onto a wall cannot be stood on in
    // any stage.
    std::vector<Place> oneSidedEdges;
    std::vector<Trigger> triggers;
    std::vector<Sealed> sealed;
    // Tile changes the script makes that no stage lists (each picture code must name a picture).
    std::vector<TileChange> otherChanges;
    // Rooms the script names that no trigger, stage or change lists.
    std::vector<Place> otherRooms;
    std::vector<WorldExit> exits;
    // Files in the graphics and music folders the script (or the cut-scenes it runs) names.
    std::vector<std::string> pictures;
    std::vector<std::string> music;
};

// Pictures and music that the program's own code names (the game window's cut-scenes, the windows,
// the screens, the battle), apart from what the world scripts name in their worlds' tables.
// A table of the scripts' changes as a stage's or the script's list.
inline std::vector<TileChange> changesOf(std::span<const TileChange> table) { return {table.begin(), table.end()}; }

struct ProgramFiles {
    std::string namedBy;
    std::vector<std::string> pictures;
    std::vector<std::string> music;
};

}  // namespace vy::validator
