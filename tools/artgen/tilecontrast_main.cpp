// tilecontrast: measures every world of a game folder: each wall against each floor, and the hero
// marker against every picture it can stand on, printing every figure; fails when a pair falls short.
//   tilecontrast GAMEFOLDER [--report FILE]   (the folder holding Data/ and Graphics/); with --report
//   the figures go into FILE, and only the pairs that fall short are told on standard error.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "TileContrast.h"

using namespace vy::artgen;

int main(int argc, char** argv) {
    const bool report = argc == 4 && std::string(argv[2]) == "--report";
    if (argc != 2 && !report) {
        std::cerr << "usage: tilecontrast GAMEFOLDER [--report FILE]\n";
        return 2;
    }
    const std::filesystem::path game = argv[1];
    std::ostringstream figures;
    int failures = 0;
    try {
        for (const std::string& base : worldsIn(game / "Data")) {
            const WorldTiles world = readWorld(game / "Data", game / "Graphics", base);
            int floors = 0, walls = 0, objects = 0;
            for (const WorldPicture& p : world.pictures) (p.object ? objects : p.wall ? walls : floors) += 1;
            figures << base << ": " << floors << " floors, " << walls << " walls, " << objects << " objects, "
                    << world.colours << " colours\n";
            for (const Figure& f : contrastFigures(world)) {
                char line[160];
                std::snprintf(line, sizeof line, "  %-16s %-24s %-24s %5.2f%s\n", f.kind.c_str(), f.first.c_str(),
                              f.second.c_str(), f.ratio, f.passes() ? "" : "  SHORT");
                figures << line;
            }
            for (const Figure& f : contrastFigures(world)) {
                if (f.passes()) continue;
                ++failures;
                const bool flash = f.kind.find(" flash") != std::string::npos;
                std::fprintf(stderr, "%s: %s %s against %s%s: %.2f, needs %.0f:1\n", f.world.c_str(),
                             f.kind.rfind("hero/floor", 0) == 0 ? "the" : "wall", f.first.c_str(), f.second.c_str(),
                             flash ? " in a flash" : "", f.ratio, f.needed);
            }
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    if (report) {
        std::ofstream out(argv[3], std::ios::binary);
        out << figures.str();
        if (!out) {
            std::cerr << argv[3] << ": cannot be written\n";
            return 1;
        }
    } else {
        std::cout << figures.str();
    }
    if (failures > 0) std::fprintf(stderr, "tilecontrast: %d pairs fall short\n", failures);
    return failures > 0 ? 1 : 0;
}
