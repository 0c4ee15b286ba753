// overworldgen FOLDER: writes VyOverWorld.bgx, .bbi, .bid and .anm into FOLDER (content/worlds) and
// lists every shared room edge whose two sides disagree (one side a wall, the other not), so that
// each such edge can be checked against the story change that opens or closes it.
#include <fstream>
#include <iostream>

#include "OverworldMap.h"

namespace {

using namespace vy::overworldgen;

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
    if (!out) throw std::runtime_error("cannot write " + path);
}

void listDisagreements(const OverworldMap& m) {
    for (int y = 1; y <= Rooms; ++y) {
        for (int x = 1; x <= Rooms; ++x) {
            for (int k = 1; k <= Side; ++k) {
                if (x < Rooms && isWall(m.at(x, y, Side, k)) != isWall(m.at(x + 1, y, 1, k))) {
                    std::cout << "edge: (" << x << ", " << y << ") east row " << k << "\n";
                }
                if (y < Rooms && isWall(m.at(x, y, k, Side)) != isWall(m.at(x, y + 1, k, 1))) {
                    std::cout << "edge: (" << x << ", " << y << ") south column " << k << "\n";
                }
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: overworldgen FOLDER\n";
        return 2;
    }
    try {
        const std::string folder = std::string(argv[1]) + "/";
        const OverworldMap map = buildOverworld();
        writeLines(folder + "VyOverWorld.bgx", map.tileRows());
        writeLines(folder + "VyOverWorld.bbi", map.wallRows());
        std::vector<std::string> names;
        int n = 0;
        for (const Picture& p : pictures()) {
            ++n;
            const auto byte = static_cast<unsigned char>(p.code);
            const int value = byte <= '9' ? byte - '0' : byte - 55;
            if (value != n) throw std::runtime_error(std::string("picture ") + p.file + " is out of order");
            names.push_back(std::to_string(n) + ",\"" + p.file + "\"");
        }
        writeLines(folder + "VyOverWorld.bid", names);
        writeLines(folder + "VyOverWorld.anm", {"LM", "NO", "\x88\x89", "\x8a\x8b", "\x8c\x8d", "\x8e\x8f"});
        listDisagreements(map);
    } catch (const std::exception& e) {
        std::cerr << "overworldgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
