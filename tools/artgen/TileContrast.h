#pragma once
// The contrast check of the shipped worlds: which pictures of a world are its floors, walls and
// objects, read from the world's own data, and how far apart they lie in luminance.
//
// Roles come from where a picture stands in the world's map (.bgx through .bid, wall code from .bbi):
// on passable tiles it is a floor, on blocking tiles a wall (a picture on both counts where it stands
// more often). A picture that stands on fewer than `objectTiles` tiles is an object (a door, a
// switch, a sign): objects are meant to stand out, so they are left out of the wall/floor pairs, but
// the hero may stand on a passable one, so it is measured against the hero marker like any floor.
// The second picture of an animation pair takes the role of the first.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vy::artgen {

inline constexpr int objectTiles = 12;
inline constexpr double wallFloorNeeded = 2.0;
inline constexpr double heroNeeded = 3.0;
// The hero marker: a bright disc in a dark ring; against a floor the better of the two counts.
inline constexpr std::uint32_t heroFill = 0xFFB020;
inline constexpr std::uint32_t heroRing = 0x1A1420;
// The worlds played under lightning from door to door (their base names, as the .bid is spelt,
// without regard to case). A flash inverts the whole view, the hero marker with it, so their pairs
// are measured a second time in inverted colours.
inline const std::vector<std::string> worldsUnderLightning{"VyStorm"};

// Relative luminance of an 0xRRGGBB colour (sRGB), 0 black to 1 white.
double relativeLuminance(std::uint32_t colour);
// (L1 + 0.05) / (L2 + 0.05) with the lighter one on top: 1 to 21.
double contrastRatio(std::uint32_t a, std::uint32_t b);

struct WorldPicture {
    std::string file;
    bool wall = false;    // stands on blocking tiles
    bool object = false;  // stands on fewer than objectTiles tiles
    int tiles = 0;
    std::uint32_t mean = 0;  // the picture's mean colour
};

struct WorldTiles {
    std::string world;  // the base name of its files, as its .bid is spelt
    std::vector<WorldPicture> pictures;
    int colours = 0;  // distinct colours over every picture its .bid names
};

struct Figure {
    std::string world;
    std::string kind;  // "wall/floor" or "hero/floor", with " flash" when measured in a flash
    std::string first, second;
    double ratio = 0;
    double needed = 0;
    bool passes() const { return ratio >= needed; }
};

// A world's map as its files hold it: picture number to file, tile rows and wall rows.
struct WorldMap {
    std::map<int, std::string> pictures;
    std::vector<std::string> tiles, walls;
};
// Reads a world's .bid, .bgx and .bbi (names without regard to case). Throws FileError.
WorldMap readWorldMap(const std::filesystem::path& dataFolder, const std::string& base);
// The value of a tile code character: "1" is 1, "A" is 10, any other byte its code minus 55.
int tileCodeValue(char code);

// The bases of every world in a data folder (one per .bid file), sorted.
std::vector<std::string> worldsIn(const std::filesystem::path& dataFolder);
// Reads a world's map and its pictures. Throws FileError naming the file at fault.
WorldTiles readWorld(const std::filesystem::path& dataFolder, const std::filesystem::path& graphicsFolder,
                     const std::string& base);
// Every wall against every floor, then the hero marker against every picture it can stand on; for a
// world under lightning the same pairs again as a flash shows them.
std::vector<Figure> contrastFigures(const WorldTiles& world);

}  // namespace vy::artgen
