#pragma once
// The tile and wall rows of one world as the validator sees them: which rooms exist, which cells are
// passable, the tile changes of a story stage, and where the hero can walk from a set of places
// (steps onto cells whose wall code is "0", and room changes across every edge of the view to a room
// that exists, landing on the opposite edge whatever stands there, as the game window does).
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "WorldCheck.h"
#include "state/List.h"

namespace vy::validator {

using Spot = std::tuple<int, int, int>;  // room column, room row, cell

class WorldMap {
public:
    WorldMap(List tileRows, List wallRows) : tileRows_(std::move(tileRows)), wallRows_(std::move(wallRows)) {}

    const List& tileRows() const { return tileRows_; }
    const List& wallRows() const { return wallRows_; }

    // Both the tile and the wall rows hold every tile of room (x, y).
    bool roomExists(int x, int y) const;
    // The rooms of the grid: as many rows of rooms as the rows hold, as many columns as the longest row.
    int roomColumns() const;
    int roomRows() const;
    // Picture and wall code of a view cell of a room that exists.
    char tileCode(int x, int y, int cell) const;
    char wallCode(int x, int y, int cell) const;
    bool passable(int x, int y, int cell) const { return wallCode(x, y, cell) == '0'; }
    // ChangePicture: false when the tile does not exist (nothing changes then).
    bool apply(const TileChange& change);

    // Every room and cell the hero can get to from the given places.
    std::set<Spot> reachable(const std::vector<Place>& from) const;
    // A reachable cell lies next to the cell inside the view, so the hero can try to step onto it.
    static bool canWalkAgainst(const std::set<Spot>& reach, const Place& place);
    static bool entersRoom(const std::set<Spot>& reach, int x, int y);

private:
    char code(const List& rows, int x, int y, int cell) const;
    List tileRows_;
    List wallRows_;
};

}  // namespace vy::validator
