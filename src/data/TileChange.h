#pragma once
// One ChangePicture call as data, for the tables of a world's story that its script applies, the
// cut-scenes play and the validator checks: an empty code leaves the picture as it is; the wall
// "YES" makes the tile a wall, "NO" a passage, and an empty one leaves the wall code alone.
#include <string_view>

namespace vy {

// What a tile change does to the tile's wall code.
enum class WallChange { Keep, Wall, Floor };

// The game's own spelling of a wall change: "YES", "NO", anything else keeps the wall.
constexpr WallChange wallChangeNamed(std::string_view wall) {
    if (wall == "YES") return WallChange::Wall;
    if (wall == "NO") return WallChange::Floor;
    return WallChange::Keep;
}

constexpr const char* wallChangeName(WallChange wall) {
    switch (wall) {
        case WallChange::Wall:
            return "YES";
        case WallChange::Floor:
            return "NO";
        case WallChange::Keep:
            break;
    }
    return "";
}

struct TileChange {
    int xRoom, yRoom, xTile, yTile;
    const char* code;
    const char* wall;

    constexpr WallChange wallChange() const { return wallChangeNamed(wall ? std::string_view(wall) : ""); }
    constexpr std::string_view pictureCode() const { return code ? std::string_view(code) : ""; }
};

}  // namespace vy
