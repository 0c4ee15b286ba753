#pragma once
// The lost levels as room drawings: each room is eleven rows of eleven tile code characters, and
// each tile code has a picture and a kind (a wall blocks, a floor does not). Rooms a level does not
// draw are solid and hidden.
#include <string>
#include <vector>

namespace vy::lostgen {

constexpr int Side = 11;

struct Picture {
    char code;         // the tile code, in the order of the picture list ("1" is picture 1)
    const char* file;  // in the graphics folder
    bool wall;
};

struct Room {
    int x, y;
    std::vector<std::string> rows;
};

struct Level {
    const char* base;  // "VyLost1"
    int roomsX, roomsY;
    std::vector<Picture> pictures;
    std::vector<Room> rooms;
};

Level firstLostLevel();
Level turboLevel();

}  // namespace vy::lostgen
