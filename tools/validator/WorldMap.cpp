/*
 * Turns room and cell numbers into row and character positions in two lists of text lines, and
 * searches the resulting grid breadth-first. The state of a stage is built first with apply, which
 * edits the lines in place. reachable then reads those lines, and canWalkAgainst and entersRoom
 * answer from its set alone. Changes add up and nothing here takes them back, so a map must not be
 * carried over to a stage that lacks them.
 */
#include "WorldMap.h"

#include <algorithm>
#include <deque>

namespace vy::validator {

namespace {
constexpr int Side = 11;
constexpr int Cells = 121;

// Cells count from 1, left to right and then down, hence the minus 1: cell 94 gives 93, so column
// 93 % 11 + 1 = 6 and row 93 / 11 + 1 = 9.
int column(int cell) { return (cell - 1) % Side + 1; }
int row(int cell) { return (cell - 1) / Side + 1; }
}  // namespace

bool WorldMap::roomExists(int x, int y) const {
    if (x < 1 || y < 1 || tileRows_.count() < y * Side || wallRows_.count() < y * Side) return false;
    // Lines may differ in length, so each of the room's eleven is measured: room (2, 3) needs rows
    // 23 to 33, each at least 22 characters long.
    for (int r = y * Side - 10; r <= y * Side; ++r) {
        if (static_cast<int>(tileRows_.text(r).size()) < x * Side) return false;
        if (static_cast<int>(wallRows_.text(r).size()) < x * Side) return false;
    }
    return true;
}

int WorldMap::roomColumns() const {
    std::size_t longest = 0;
    for (const Value& row : tileRows_.items()) longest = std::max(longest, row.text().size());
    return static_cast<int>(longest) / Side;
}

int WorldMap::roomRows() const { return tileRows_.count() / Side; }

char WorldMap::code(const List& rows, int x, int y, int cell) const {
    const int r = (y - 1) * Side + row(cell);
    const int c = (x - 1) * Side + column(cell);
    const std::string line = rows.text(r);
    // A line that is too short yields a NUL, which is not '0', so passable treats the missing cell
    // as a wall.
    return c >= 1 && c <= static_cast<int>(line.size()) ? line[static_cast<std::size_t>(c - 1)] : '\0';
}

char WorldMap::tileCode(int x, int y, int cell) const { return code(tileRows_, x, y, cell); }
char WorldMap::wallCode(int x, int y, int cell) const { return code(wallRows_, x, y, cell); }

bool WorldMap::apply(const TileChange& change) {
    if (change.xTile < 1 || change.xTile > Side || change.yTile < 1 || change.yTile > Side) return false;
    const int r = change.yRoom * Side + change.yTile - Side;
    const int c = change.xRoom * Side + change.xTile - Side;
    if (!tileRows_.has(r) || c < 1 || c > static_cast<int>(tileRows_.text(r).size())) return false;
    if (!change.pictureCode().empty()) {
        std::string line = tileRows_.text(r);
        line[static_cast<std::size_t>(c - 1)] = change.pictureCode()[0];
        tileRows_.replaceItem(r, line);
    }
    if (change.wall == WallChange::Keep) return true;
    if (!wallRows_.has(r) || c > static_cast<int>(wallRows_.text(r).size())) return false;
    std::string walls = wallRows_.text(r);
    walls[static_cast<std::size_t>(c - 1)] = change.wall == WallChange::Wall ? '1' : '0';
    wallRows_.replaceItem(r, walls);
    return true;
}

std::set<Spot> WorldMap::reachable(const std::vector<Place>& from) const {
    std::set<Spot> seen;
    std::deque<Spot> queue;
    for (const Place& place : from) {
        // The place's own wall code is not asked: an arrival counts as reached even on a wall.
        if (!roomExists(place.x, place.y) || place.cell < 1 || place.cell > Cells) continue;
        if (seen.insert({place.x, place.y, place.cell}).second) queue.emplace_back(place.x, place.y, place.cell);
    }
    const auto visit = [&](int x, int y, int cell) {
        if (seen.insert({x, y, cell}).second) queue.emplace_back(x, y, cell);
    };
    while (!queue.empty()) {
        const auto [x, y, cell] = queue.front();
        queue.pop_front();
        // Up, down, left, right: a step inside the view onto a passable cell, or a room change from
        // the edge (walls do not stop it) into a room that exists.
        if (row(cell) == 1) {
            // Ten rows of 11 cells lie between the top and bottom rows, so cell 6 lands on cell
            // 116 of the room above.
            if (roomExists(x, y - 1)) visit(x, y - 1, cell + 110);
        } else if (passable(x, y, cell - Side)) {
            visit(x, y, cell - Side);
        }
        if (row(cell) == Side) {
            if (roomExists(x, y + 1)) visit(x, y + 1, cell - 110);
        } else if (passable(x, y, cell + Side)) {
            visit(x, y, cell + Side);
        }
        if (column(cell) == 1) {
            if (roomExists(x - 1, y)) visit(x - 1, y, cell + 10);
        } else if (passable(x, y, cell - 1)) {
            visit(x, y, cell - 1);
        }
        if (column(cell) == Side) {
            if (roomExists(x + 1, y)) visit(x + 1, y, cell - 10);
        } else if (passable(x, y, cell + 1)) {
            visit(x, y, cell + 1);
        }
    }
    return seen;
}

bool WorldMap::canWalkAgainst(const std::set<Spot>& reach, const Place& place) {
    const int c = place.cell;
    if (c < 1 || c > Cells) return false;
    const auto at = [&](int cell) { return reach.count({place.x, place.y, cell}) > 0; };
    // Without the edge tests, cell 12 would take cell 11, at the far end of the row above, for its
    // left neighbour.
    return (row(c) > 1 && at(c - Side)) || (row(c) < Side && at(c + Side)) || (column(c) > 1 && at(c - 1)) ||
           (column(c) < Side && at(c + 1));
}

bool WorldMap::entersRoom(const std::set<Spot>& reach, int x, int y) {
    // Spots sort by room column, room row and cell, and cells start at 1, so the first spot from
    // cell 0 on lies in this room if any does.
    auto it = reach.lower_bound({x, y, 0});
    return it != reach.end() && std::get<0>(*it) == x && std::get<1>(*it) == y;
}

}  // namespace vy::validator
