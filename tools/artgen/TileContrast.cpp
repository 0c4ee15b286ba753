/*
 * Measures how far a world's walls, floors and the hero marker differ in luminance, working from
 * its data files and bitmaps. readWorldMap loads the picture list, tile rows and wall rows and
 * cross-checks them; readWorld relies on those checks while it counts where each picture stands,
 * then decodes the bitmaps to get their mean colours. contrastFigures takes that result and
 * computes the ratios without touching the disk. No state is kept between calls, and a missing or
 * inconsistent map file ends in a FileError.
 */
#include "TileContrast.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "BmpReader.h"
#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"

namespace fs = std::filesystem;

namespace vy::artgen {

namespace {

// Undoes the sRGB encoding of a 0 to 255 channel, giving linear light from 0 to 1. Channels up to
// 10 (10 / 255 = 0.039) take the straight segment near black, 11 and above the power curve.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char may hold.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

fs::path existing(const fs::path& folder, const std::string& name) {
    fs::path path = resolveCaseInsensitive((folder / name).string());
    if (!fs::exists(path)) throw FileError((folder / name).string(), 0, "is missing");
    return path;
}

// Binary mode leaves carriage returns in place on every platform, so they are stripped by hand.
// Empty lines at the end are dropped, which keeps a stray final newline from upsetting the row
// counts readWorldMap compares; empty lines further up stay, so index + 1 is still the line number
// in the file.
std::vector<std::string> readLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path.string(), 0, "cannot be read");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Picture number to file name, from lines such as 3,"Ow_Path.bmp".
std::map<int, std::string> readPictureNames(const fs::path& bid) {
    std::map<int, std::string> names;
    int lineNumber = 0;
    for (const std::string& line : readLines(bid)) {
        ++lineNumber;
        const auto comma = line.find(',');
        if (comma == std::string::npos) throw FileError(bid.string(), lineNumber, "has no comma");
        std::string file = line.substr(comma + 1);
        file.erase(std::remove(file.begin(), file.end(), '"'), file.end());
        // Stays below 1 when the text before the comma is no number, so one test catches that case
        // and an explicit 0. Zero must not name a picture, since tile code 0 stands for a tile
        // without one.
        int number = 0;
        std::istringstream(line.substr(0, comma)) >> number;
        if (number < 1) throw FileError(bid.string(), lineNumber, "has no picture number");
        // A number listed twice keeps the file of its later line.
        names[number] = file;
    }
    return names;
}

// Averages the stored channel values, not linear light; that is why inverting the mean in
// contrastFigures matches inverting the pixels, to within rounding. The image needs at least one
// pixel, as the sums are divided by the pixel count.
std::uint32_t meanColour(const Image& image) {
    double r = 0, g = 0, b = 0;
    for (std::uint32_t p : image.pixels) {
        r += (p >> 16) & 0xFF;
        g += (p >> 8) & 0xFF;
        b += p & 0xFF;
    }
    const double n = double(image.pixels.size());
    const auto channel = [n](double sum) { return std::uint32_t(std::lround(sum / n)); };
    return (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

Image readPicture(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path.string(), 0, "cannot be read");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodeBmp(bytes, path.string());
}

}  // namespace

double relativeLuminance(std::uint32_t colour) {
    return 0.2126 * linear(int((colour >> 16) & 0xFF)) + 0.7152 * linear(int((colour >> 8) & 0xFF)) +
           0.0722 * linear(int(colour & 0xFF));
}

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: white against
// black gives 1.05 / 0.05 = 21.
double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> worldsIn(const fs::path& dataFolder) {
    std::vector<std::string> bases;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        if (lower(entry.path().extension().string()) == ".bid") bases.push_back(entry.path().stem().string());
    // Directory iteration has no specified order, so sorting keeps the result the same from run to
    // run.
    std::sort(bases.begin(), bases.end());
    return bases;
}

// Digits need their own case, because '0' is byte 48 and would come out as -7. Only '0' yields 0,
// the value callers treat as no picture. Lower-case letters are distinct from capitals: 'a' is 97
// - 55 = 42.
int tileCodeValue(char code) {
    if (code >= '0' && code <= '9') return code - '0';
    return static_cast<unsigned char>(code) - 55;
}

WorldMap readWorldMap(const fs::path& dataFolder, const std::string& base) {
    const fs::path bgx = existing(dataFolder, base + ".bgx");
    const fs::path bbi = existing(dataFolder, base + ".bbi");
    WorldMap map{readPictureNames(existing(dataFolder, base + ".bid")), readLines(bgx), readLines(bbi)};
    if (map.tiles.size() != map.walls.size())
        throw FileError(
            bbi.string(), 0,
            "has " + std::to_string(map.walls.size()) + " rows, its tile rows " + std::to_string(map.tiles.size()));
    // These checks let readWorld index the wall rows with tile positions and look up picture
    // numbers without testing again.
    for (std::size_t row = 0; row < map.tiles.size(); ++row) {
        if (map.tiles[row].size() != map.walls[row].size())
            throw FileError(bbi.string(), int(row) + 1, "differs in length from its tile row");
        for (char code : map.tiles[row]) {
            const int picture = tileCodeValue(code);
            if (picture != 0 && map.pictures.count(picture) == 0)
                throw FileError(bgx.string(), int(row) + 1,
                                "tile code \"" + std::string(1, code) + "\" names no picture of " + base + ".bid");
        }
    }
    return map;
}

WorldTiles readWorld(const fs::path& dataFolder, const fs::path& graphicsFolder, const std::string& base) {
    const WorldMap map = readWorldMap(dataFolder, base);
    const std::map<int, std::string>& names = map.pictures;
    const std::vector<std::string>& tiles = map.tiles;
    const std::vector<std::string>& walls = map.walls;

    // How often each picture stands on a passable and on a blocking tile.
    std::map<std::string, std::pair<int, int>> standing;  // file (lower case) -> (floor, wall)
    // Keyed like standing; emplace keeps the first spelling met when the same file is listed in
    // different cases.
    std::map<std::string, std::string> spelling;
    for (std::size_t row = 0; row < tiles.size(); ++row) {
        for (std::size_t column = 0; column < tiles[row].size(); ++column) {
            const int picture = tileCodeValue(tiles[row][column]);
            if (picture == 0) continue;
            const std::string& file = names.at(picture);
            // A new entry starts at (0, 0). Any wall code other than '0' counts as blocking.
            auto& count = standing[lower(file)];
            spelling.emplace(lower(file), file);
            (walls[row][column] == '0' ? count.first : count.second) += 1;
        }
    }
    // The second picture of an animation pair shows where the first does.
    const fs::path anm = resolveCaseInsensitive((dataFolder / (base + ".anm")).string());
    // The animation file is optional; entries that are too short or name an unknown picture are
    // skipped.
    if (fs::exists(anm)) {
        for (const std::string& entry : readLines(anm)) {
            if (entry.size() < 2) continue;
            const auto a = names.find(tileCodeValue(entry[0])), b = names.find(tileCodeValue(entry[1]));
            if (a == names.end() || b == names.end()) continue;
            const auto shown = standing.find(lower(a->second));
            if (shown == standing.end()) continue;
            auto& partner = standing[lower(b->second)];
            // The larger count is taken, not the sum: a first picture on 20 floor tiles and a
            // partner placed on 3 of its own give 20. Entries apply in file order, so a partner
            // can pass on counts it gained from an earlier line.
            partner.first = std::max(partner.first, shown->second.first);
            partner.second = std::max(partner.second, shown->second.second);
            spelling.emplace(lower(b->second), b->second);
        }
    }

    WorldTiles world;
    world.world = base;
    std::set<std::uint32_t> colours;
    std::set<std::string> counted;
    for (const auto& [number, file] : names) {
        // Several numbers may name one file; it is decoded and reported once, at its lowest
        // number.
        if (!counted.insert(lower(file)).second) continue;
        const Image image = readPicture(existing(graphicsFolder, file));
        // Collected before the standing test, so pictures that never appear on the map still add
        // to the colour count.
        colours.insert(image.pixels.begin(), image.pixels.end());
        const auto stands = standing.find(lower(file));
        if (stands == standing.end()) continue;
        WorldPicture picture;
        picture.file = spelling[lower(file)];
        // A tie counts as floor: 5 passable and 5 blocking tiles do not make a wall.
        picture.wall = stands->second.second > stands->second.first;
        picture.tiles = stands->second.first + stands->second.second;
        picture.object = picture.tiles < objectTiles;
        picture.mean = meanColour(image);
        world.pictures.push_back(picture);
    }
    world.colours = int(colours.size());
    return world;
}

std::vector<Figure> contrastFigures(const WorldTiles& world) {
    std::vector<Figure> figures;
    // The flash needs its own pass because luminance is not linear in the channel values, so
    // inversion changes the ratios: black against 0x808080 is about 5.3, but inverted, white
    // against 0x7F7F7F, only about 4.0.
    const auto measure = [&](bool flash) {
        // Inverting every pixel inverts the mean colour too.
        const auto shown = [flash](std::uint32_t colour) { return flash ? ~colour & 0xFFFFFFu : colour; };
        const std::string suffix = flash ? " flash" : "";
        for (const WorldPicture& wall : world.pictures) {
            if (!wall.wall || wall.object) continue;
            for (const WorldPicture& floor : world.pictures) {
                if (floor.wall || floor.object) continue;
                figures.push_back({world.world, "wall/floor" + suffix, wall.file, floor.file,
                                   contrastRatio(shown(wall.mean), shown(floor.mean)), wallFloorNeeded});
            }
        }
        for (const WorldPicture& floor : world.pictures) {
            if (floor.wall) continue;
            const std::uint32_t under = shown(floor.mean);
            // The marker is inverted along with the floor, so in a flash the fill 0xFFB020 is
            // measured as 0x004FDF.
            const double ratio = std::max(contrastRatio(shown(heroFill), under), contrastRatio(shown(heroRing), under));
            figures.push_back({world.world, "hero/floor" + suffix, "hero marker", floor.file, ratio, heroNeeded});
        }
    };
    measure(false);
    const auto lightning =
        std::find_if(worldsUnderLightning.begin(), worldsUnderLightning.end(),
                     [&world](const std::string& name) { return lower(name) == lower(world.world); });
    if (lightning != worldsUnderLightning.end()) measure(true);
    return figures;
}

}  // namespace vy::artgen
