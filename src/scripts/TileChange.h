#pragma once
// One ChangePicture call as data, for the tables of a world's story that its script applies and the
// validator checks: an empty code or wall leaves that part of the tile as it is; a wall "YES" makes
// the tile a wall, "NO" a passage.
namespace vy {

struct TileChange {
    int xRoom, yRoom, xTile, yTile;
    const char* code;
    const char* wall;
};

}  // namespace vy
