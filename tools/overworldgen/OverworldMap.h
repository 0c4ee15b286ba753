#pragma once
// The overworld as the generator builds it: 10 x 10 rooms of 11 x 11 tiles, each tile a tile code
// character (its picture number) whose wall code follows from its picture's kind. Rooms are drawn
// from small pictures in a legend of readable symbols, or laid out as plain meadows with openings.
#include <array>
#include <string>
#include <vector>

namespace vy::overworldgen {

constexpr int Rooms = 10;
constexpr int Side = 11;

// One picture of the overworld's picture list: its tile code, its file and whether it blocks.
struct Picture {
    char code;
    const char* file;
    bool wall;
};

// The picture list in code order ("1" is picture 1 ... "~" is picture 71).
const std::vector<Picture>& pictures();
// Whether a tile code's picture blocks the hero.
bool isWall(char code);

enum class Side4 { North, East, South, West };

class OverworldMap {
public:
    OverworldMap();

    // Tile (tx, ty) of room (x, y), all 1-based.
    char& at(int x, int y, int tx, int ty);
    char at(int x, int y, int tx, int ty) const;

    // Draws a whole room from 11 rows of legend symbols.
    void draw(int x, int y, const std::array<const char*, Side>& rows);
    // A meadow walled by trees, with paths from its openings to its middle.
    void meadow(int x, int y);
    // A room the hero never enters: forest, lake or rock.
    void scenery(int x, int y, int kind);
    // A rocky mountain room with a path running from its openings to its middle.
    void mountain(int x, int y);

    // Opens the shared edge of room (x, y) and its neighbour on that side at the given positions
    // (rows for east and west, columns for north and south), on both sides, with the given legend
    // symbol; a meadow's path follows the opening.
    void link(int x, int y, Side4 side, const std::vector<int>& positions, char symbol = ':');

    // Ponds and thickets in the quarters of a meadow that no path crosses.
    void decorate(int x, int y);
    // A feature of the room's own (a hill, a ruin corner, a rocky knoll, an old wall, a pond below a
    // hill, an old gateway) where it cuts none of the room's ways: the kind given if it fits, else
    // the next that does. Returns false where none fits.
    bool feature(int x, int y, int kind);
    // Leads the room's paths on from its middle to a place of the story (a door, a warp, an orb's
    // place), over meadow only. Returns false, changing nothing, where no such way is clear.
    bool pathTo(int x, int y, int tx, int ty);
    // Gives every path that stops in the open meadow a paved place to end at.
    void pathsEnd(int x, int y);
    // Keeps a tile of the story, and the four tiles beside it, out of reach of the decorations below.
    void protect(int x, int y, int tx, int ty);
    bool isProtected(int x, int y, int tx, int ty) const;
    // Whether a tile is itself a place of the story.
    bool isPlace(int x, int y, int tx, int ty) const;

    // Lets the trees of a meadow's border step in and out, so that the clearing has a shape of its own.
    void treeline(int x, int y);
    // A stream down tile column `column` of room (x, y), from its north edge to its south edge (or
    // springing from, or ending in, a pool where `fromNorth` or `toSouth` is false); paths cross it
    // on bridges. Returns false, changing nothing, where it would cut a way.
    bool stream(int x, int y, int column, bool fromNorth, bool toSouth);
    // Gives the ground its edges: grass fringes where a path meets the meadow and banks where water
    // meets the land, across room borders too.
    void shade();

    // The tile rows and wall rows of the whole world, top to bottom.
    std::vector<std::string> tileRows() const;
    std::vector<std::string> wallRows() const;

private:
    std::vector<std::string> tiles_;
    std::vector<std::array<int, 4>> protected_;
};

// Turns a legend symbol into its tile code (symbols that are codes themselves stay as they are).
char legend(char symbol);

// Builds every room of the overworld.
OverworldMap buildOverworld();

}  // namespace vy::overworldgen
