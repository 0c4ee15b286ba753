// lostgen FOLDER: writes the lost levels' tile rows, wall rows and picture names into FOLDER
// (content/worlds) and lists every shared room edge whose two sides disagree (one side a wall, the
// other not), so that each such edge can be checked against the story change that opens it.
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>

#include "LostRooms.h"

namespace {

using namespace vy::lostgen;

// Expects lines without their endings, since the CR LF pair is added here.
void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    // Binary mode keeps "\r\n" as written; text mode on Windows would turn it into "\r\r\n".
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    // A failed open sets the stream's error state and later writes leave it set, so this test
    // after the loop also catches a file that could not be opened.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Digits give 0 to 9 and capital letters go on from there: 'A' is 65, so it gives 10.
int codeValue(char code) { return code <= '9' ? code - '0' : code - 55; }

std::string roomName(const Room& room) {
    return "room (" + std::to_string(room.x) + ", " + std::to_string(room.y) + ")";
}

// Checks the whole drawing before the first file is written, so a level that throws leaves its own
// three files untouched. Edges that disagree are only listed and do not fail the run.
void writeLevel(const Level& level, const std::string& folder) {
    std::map<char, bool> wallOf{{'0', true}};  // a hidden tile of a solid room
    std::vector<std::string> names;
    for (const Picture& p : level.pictures) {
        // A picture's code must equal its place in the list, counted from 1, so the tenth picture
        // needs code 'A'.
        if (codeValue(p.code) != static_cast<int>(names.size()) + 1)
            throw std::runtime_error(std::string(level.base) + ": picture " + p.file + " is out of order");
        wallOf[p.code] = p.wall;
        names.push_back(std::to_string(names.size() + 1) + ",\"" + p.file + "\"");
    }

    const std::size_t side = Side;
    const std::size_t width = static_cast<std::size_t>(level.roomsX) * side;
    // Every tile starts as '0', which wallOf holds as a wall, so a room that is not drawn stays
    // solid.
    std::vector<std::string> tiles(static_cast<std::size_t>(level.roomsY) * side, std::string(width, '0'));
    std::set<std::pair<int, int>> drawn;
    for (const Room& room : level.rooms) {
        const std::string where = std::string(level.base) + " " + roomName(room);
        if (room.x < 1 || room.x > level.roomsX || room.y < 1 || room.y > level.roomsY)
            throw std::runtime_error(where + " lies outside the level");
        if (!drawn.insert({room.x, room.y}).second) throw std::runtime_error(where + " is drawn twice");
        if (room.rows.size() != Side)
            throw std::runtime_error(where + " has " + std::to_string(room.rows.size()) + " rows");
        for (int r = 0; r < Side; ++r) {
            const std::string& row = room.rows[static_cast<std::size_t>(r)];
            if (row.size() != Side)
                throw std::runtime_error(where + " row " + std::to_string(r + 1) + " has " +
                                         std::to_string(row.size()) + " tiles");
            for (char c : row) {
                if (!wallOf.contains(c))
                    throw std::runtime_error(where + " row " + std::to_string(r + 1) + " holds the unknown tile '" +
                                             std::string(1, c) + "'");
            }
            // Rooms count from 1 and strings from 0: room (2, 1) fills columns 11 to 21 of the
            // first eleven lines.
            tiles[static_cast<std::size_t>(room.y - 1) * side + static_cast<std::size_t>(r)].replace(
                static_cast<std::size_t>(room.x - 1) * side, side, row);
        }
    }
    // Nothing stops a step off the level's outer edge, so its border is wall all round.
    for (std::size_t r = 0; r < tiles.size(); ++r) {
        for (std::size_t c = 0; c < width; ++c) {
            const bool border = r == 0 || c == 0 || r + 1 == tiles.size() || c + 1 == width;
            if (border && !wallOf.at(tiles[r][c]))
                throw std::runtime_error(std::string(level.base) + ": row " + std::to_string(r + 1) + " column " +
                                         std::to_string(c + 1) + " is floor on the level's outer edge");
        }
    }
    std::vector<std::string> walls;
    for (const std::string& row : tiles) {
        std::string w;
        for (char c : row) w += wallOf.at(c) ? '1' : '0';
        walls.push_back(w);
    }

    const std::string base = folder + level.base;
    writeLines(base + ".bgx", tiles);
    writeLines(base + ".bbi", walls);
    writeLines(base + ".bid", names);

    // Shared edges whose sides disagree.
    const auto wallAt = [&](int x, int y, int tx, int ty) {
        // Room and tile numbers both count from 1: room 2, tile 1 is column (2 - 1) * 11 + 1 - 1 =
        // 11.
        return walls[static_cast<std::size_t>((y - 1) * Side + ty - 1)]
                    [static_cast<std::size_t>((x - 1) * Side + tx - 1)] == '1';
    };
    for (int y = 1; y <= level.roomsY; ++y) {
        for (int x = 1; x <= level.roomsX; ++x) {
            for (int k = 1; k <= Side; ++k) {
                // Looking only east and south meets each shared edge once. The bound is tested
                // first because wallAt does not check its range.
                if (x < level.roomsX && wallAt(x, y, Side, k) != wallAt(x + 1, y, 1, k))
                    std::cout << level.base << " edge: (" << x << ", " << y << ") east row " << k << "\n";
                if (y < level.roomsY && wallAt(x, y, k, Side) != wallAt(x, y + 1, k, 1))
                    std::cout << level.base << " edge: (" << x << ", " << y << ") south column " << k << "\n";
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lostgen FOLDER\n";
        return 2;
    }
    try {
        // writeLevel joins folder and base name directly, so the slash has to be added here.
        const std::string folder = std::string(argv[1]) + "/";
        writeLevel(firstLostLevel(), folder);
        writeLevel(turboLevel(), folder);
    } catch (const std::exception& e) {
        std::cerr << "lostgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
