#pragma once
// One ChangePicture call as data, for the tables of a world's story that its script applies, the
// cut-scenes play and the validator checks: an empty code leaves the picture as it is, and the wall
// change makes the tile a wall, a passage, or leaves its wall code alone.
#include <string_view>

namespace vy {

// What a tile change does to the tile's wall code.
enum class WallChange { Keep, Wall, Floor };

struct TileChange {
    int xRoom, yRoom, xTile, yTile;
    const char* code;
    WallChange wall = WallChange::Keep;

    constexpr std::string_view pictureCode() const { return code ? std::string_view(code) : ""; }
};

}  // namespace vy
