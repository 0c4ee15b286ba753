// tilecontrast: measures every world of a game folder: each wall against each floor, and the hero
// marker against every picture it can stand on, printing every figure; fails when a pair falls short.
//   tilecontrast GAMEFOLDER        (the folder holding Data/ and Graphics/)
#include <cstdio>
#include <iostream>

#include "TileContrast.h"

using namespace vy::artgen;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tilecontrast GAMEFOLDER\n";
        return 2;
    }
    const std::filesystem::path game = argv[1];
    int failures = 0;
    try {
        for (const std::string& base : worldsIn(game / "Data")) {
            const WorldTiles world = readWorld(game / "Data", game / "Graphics", base);
            int floors = 0, walls = 0, objects = 0;
            for (const WorldPicture& p : world.pictures) (p.object ? objects : p.wall ? walls : floors) += 1;
            std::printf("%s: %d floors, %d walls, %d objects, %d colours\n", base.c_str(), floors, walls, objects,
                        world.colours);
            for (const Figure& f : contrastFigures(world)) {
                std::printf("  %-16s %-24s %-24s %5.2f%s\n", f.kind.c_str(), f.first.c_str(), f.second.c_str(), f.ratio,
                            f.passes() ? "" : "  SHORT");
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
    if (failures > 0) std::fprintf(stderr, "tilecontrast: %d pairs fall short\n", failures);
    return failures > 0 ? 1 : 0;
}
