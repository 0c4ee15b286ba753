#include "OverworldMap.h"

#include <stdexcept>

namespace vy::overworldgen {

const std::vector<Picture>& pictures() {
    // clang-format off
    static const std::vector<Picture> list = {
        // code  picture                     wall    role in the story
        {'1', "Ow_Grass1.bmp",          false},   // meadow
        {'2', "Ow_Grass2.bmp",          false},   // meadow with tufts
        {'3', "Ow_CageOpen.bmp",        true},    // Vuveda's cage once she has gone
        {'4', "Ow_Path.bmp",            false},   // path; the ways that seven crystals and the sword open
        {'5', "Ow_GateOpen.bmp",        false},   // an open gate: the display's seals, the switch's gates
        {'6', "Ow_SwordStone.bmp",      true},    // the RED SWORD in its stone
        {'7', "Ow_Door_Turbo.bmp",      false},   // the Turbo level's door, once opened
        {'8', "Ow_RuinFloor.bmp",       false},   // flagstones: opened gates, cages, orb places
        {'9', "Ow_Trees.bmp",           true},    // forest
        {'A', "Ow_Bush.bmp",            true},    // bush; hedges
        {'B', "Ow_Sign.bmp",            true},    // Vuveda's signs
        {'C', "Ow_Cliff.bmp",           true},    // mountain rock
        {'D', "Ow_RuinWall.bmp",        true},    // ruin wall
        {'E', "Ow_CrackedWall.bmp",     true},    // a cracked wall that opens when walked against
        {'F', "Ow_LockedWall.bmp",      true},    // the wall the Wall Key opens
        {'G', "Ow_Passage.bmp",         false},   // an opened passage
        {'H', "Ow_Path.bmp",            false},   // a way cleared by a switch, a run or a cage
        {'I', "Ow_Gate.bmp",            true},    // a closed gate
        {'J', "Ow_TrapWall.bmp",        true},    // the thorns that close a way
        {'K', "Ow_LoneTree.bmp",        true},    // the lone tree
        {'L', "Ow_Water_A.bmp",         true},    // water (animated with M)
        {'M', "Ow_Water_B.bmp",         true},
        {'N', "Ow_Lava_A.bmp",          true},    // lava (animated with O)
        {'O', "Ow_Lava_B.bmp",          true},
        {'P', "Ow_Bridge.bmp",          false},   // the bridge the Water Token lays
        {'Q', "Ow_Volcano.bmp",         true},    // volcano slope
        {'R', "Ow_VolcanoMouth.bmp",    false},   // the crater: the way into and out of the volcano
        {'S', "Ow_Vuveda.bmp",          true},    // Vuveda, freed
        {'T', "Ow_Socket_Water.bmp",    true},    // crystals in their sockets and on the display
        {'U', "Ow_SwitchDown.bmp",      true},    // a pressed switch
        {'V', "Ow_SwitchUp.bmp",        true},    // a switch or lever, up
        {'W', "Ow_Socket_Electric.bmp", true},
        {'X', "Ow_Path.bmp",            false},   // the path below the skull
        {'Y', "Ow_Zuza.bmp",            true},    // Zuza, freed
        {'Z', "Ow_Sprout.bmp",          false},   // the Gasha sprout: the way to the sky
        {'[', "Ow_Socket_Ice.bmp",      true},
        {'\\', "Ow_BendBlockSet.bmp",   true},    // the Bend Block in its slot
        {']', "Ow_Socket_Fire.bmp",     true},
        {'^', "Ow_Socket_Sky.bmp",      true},
        {'_', "Ow_Socket_Dead.bmp",     true},
        {'`', "Ow_Socket_Storm.bmp",    true},
        {'a', "Ow_GateTwo.bmp",         true},    // the Gate of Two
        {'b', "Ow_GateEight.bmp",       true},    // the Gate of Eight
        {'c', "Ow_Socket_Shadow.bmp",   true},
        {'d', "Ow_Orb.bmp",             true},    // a gold orb waiting to be taken
        {'e', "Ow_SkullEye_Lost.bmp",   true},    // the skull's eyes, filled
        {'f', "Ow_SkullEye_Turbo.bmp",  true},
        {'g', "Ow_Socket.bmp",          true},    // an empty socket; the Bend Block's slot
        {'h', "Ow_Display.bmp",         true},    // an empty stand of the crystal display
        {'i', "Ow_CageZuza.bmp",        true},
        {'j', "Ow_CageVuveda.bmp",      true},
        {'k', "Ow_Laser.bmp",           true},
        {'l', "Ow_BendBlock.bmp",       true},    // the Bend Block lying in the volcano's room
        {'m', "Ow_Token_Water.bmp",     true},
        {'n', "Ow_Skull.bmp",           true},
        {'o', "Ow_SkullEye.bmp",        true},
        {'p', "Ow_Puzzle1.bmp",         true},    // the picture puzzle's three pictures
        {'q', "Ow_Puzzle5.bmp",         true},
        {'r', "Ow_Puzzle9.bmp",         true},
        {'s', "Ow_Warp.bmp",            false},   // warps
        {'t', "Ow_Door_Final.bmp",      false},   // world entrances: the hero steps onto them
        {'u', "Ow_Door_Water.bmp",      false},
        {'v', "Ow_Door_Electric.bmp",   false},
        {'w', "Ow_Door_Ice.bmp",        false},
        {'x', "Ow_Door_Fire.bmp",       false},
        {'y', "Ow_Door_Dead.bmp",       false},
        {'z', "Ow_Door_Storm.bmp",      false},
        {'{', "Ow_Door_Shadow.bmp",     false},
        {'|', "Ow_Door_Lost.bmp",       false},
        {'}', "Ow_Shelter.bmp",         true},    // the bomb shelter's hatch
        {'~', "Ow_Grass3.bmp",          false},   // meadow with flowers
    };
    // clang-format on
    return list;
}

bool isWall(char code) {
    for (const Picture& p : pictures()) {
        if (p.code == code) return p.wall;
    }
    throw std::runtime_error(std::string("no picture has the code ") + code);
}

char legend(char symbol) {
    switch (symbol) {
        case '.':
            return '1';  // grass
        case ',':
            return '2';  // tufts
        case ';':
            return '~';  // flowers
        case ':':
            return '4';  // path
        case '-':
            return '8';  // flagstones
        case '*':
            return '9';  // trees
        case '&':
            return 'A';  // bush
        case '/':
            return 'C';  // rock
        case '#':
            return 'D';  // ruin wall
        case '%':
            return 'E';  // cracked wall
        case '(':
            return 'L';  // water
        case ')':
            return 'N';  // lava
        case '+':
            return 'Q';  // volcano slope
        case '=':
            return 'P';  // bridge
        default:
            break;
    }
    isWall(symbol);  // throws for a symbol that is neither a legend symbol nor a code
    return symbol;
}

OverworldMap::OverworldMap()
    : tiles_(static_cast<std::size_t>(Rooms * Side), std::string(static_cast<std::size_t>(Rooms * Side), '9')) {}

char& OverworldMap::at(int x, int y, int tx, int ty) {
    return tiles_.at((y - 1) * Side + ty - 1).at((x - 1) * Side + tx - 1);
}

char OverworldMap::at(int x, int y, int tx, int ty) const {
    return tiles_.at((y - 1) * Side + ty - 1).at((x - 1) * Side + tx - 1);
}

void OverworldMap::draw(int x, int y, const std::array<const char*, Side>& rows) {
    for (int ty = 1; ty <= Side; ++ty) {
        const std::string row = rows[ty - 1];
        if (row.size() != Side) {
            throw std::runtime_error("room (" + std::to_string(x) + ", " + std::to_string(y) + ") row " +
                                     std::to_string(ty) + " has " + std::to_string(row.size()) + " tiles");
        }
        for (int tx = 1; tx <= Side; ++tx) at(x, y, tx, ty) = legend(row[tx - 1]);
    }
}

namespace {

// A small fixed scatter so that meadows differ without a random generator.
int scatter(int x, int y, int tx, int ty) { return (x * 7 + y * 13 + tx * 5 + ty * 11 + tx * ty) % 17; }

}  // namespace

void OverworldMap::meadow(int x, int y) {
    for (int ty = 1; ty <= Side; ++ty) {
        for (int tx = 1; tx <= Side; ++tx) {
            char& c = at(x, y, tx, ty);
            if (tx == 1 || ty == 1 || tx == Side || ty == Side) {
                c = '9';
                continue;
            }
            const int s = scatter(x, y, tx, ty);
            c = s < 4 ? '2' : s == 5 ? '~' : '1';
        }
    }
    // A bush in each inner corner.
    for (auto [tx, ty] : {std::pair{2, 2}, {10, 2}, {2, 10}, {10, 10}}) at(x, y, tx, ty) = 'A';
}

void OverworldMap::scenery(int x, int y, int kind) {
    for (int ty = 1; ty <= Side; ++ty) {
        for (int tx = 1; tx <= Side; ++tx) {
            const int s = scatter(x, y, tx, ty);
            const bool inner = tx > 3 && tx < 9 && ty > 3 && ty < 9;
            char c = '9';
            if (kind == 0) c = s < 3 ? 'A' : '9';                                  // deep forest
            if (kind == 1) c = inner ? (s % 2 ? 'L' : 'M') : (s < 5 ? 'A' : '9');  // a forest lake
            if (kind == 2) c = s < 6 ? 'A' : 'C';                                  // rock and scrub
            at(x, y, tx, ty) = c;
        }
    }
}

void OverworldMap::mountain(int x, int y) {
    for (int ty = 1; ty <= Side; ++ty) {
        for (int tx = 1; tx <= Side; ++tx) {
            at(x, y, tx, ty) = scatter(x, y, tx, ty) < 3 ? 'A' : 'C';
        }
    }
}

void OverworldMap::link(int x, int y, Side4 side, const std::vector<int>& positions, char symbol) {
    const char code = legend(symbol);
    int nx = x, ny = y;
    switch (side) {
        case Side4::North:
            ny = y - 1;
            break;
        case Side4::South:
            ny = y + 1;
            break;
        case Side4::East:
            nx = x + 1;
            break;
        case Side4::West:
            nx = x - 1;
            break;
    }
    for (int p : positions) {
        // The edge tile here and the one it leads to, then a path to the middle of each room.
        struct End {
            int x, y, tx, ty, dx, dy;
        };
        const End here = side == Side4::North   ? End{x, y, p, 1, 0, 1}
                         : side == Side4::South ? End{x, y, p, Side, 0, -1}
                         : side == Side4::East  ? End{x, y, Side, p, -1, 0}
                                                : End{x, y, 1, p, 1, 0};
        const End there = side == Side4::North   ? End{nx, ny, p, Side, 0, -1}
                          : side == Side4::South ? End{nx, ny, p, 1, 0, 1}
                          : side == Side4::East  ? End{nx, ny, 1, p, 1, 0}
                                                 : End{nx, ny, Side, p, -1, 0};
        for (const End& e : {here, there}) {
            int tx = e.tx, ty = e.ty;
            at(e.x, e.y, tx, ty) = code;
            // Inward until the middle line, then along it to the middle.
            while (true) {
                tx += e.dx;
                ty += e.dy;
                if (tx < 2 || tx > 10 || ty < 2 || ty > 10) break;
                if (isWall(at(e.x, e.y, tx, ty)) || at(e.x, e.y, tx, ty) != '4') at(e.x, e.y, tx, ty) = '4';
                if ((e.dx != 0 && tx == 6) || (e.dy != 0 && ty == 6)) break;
            }
            const int stepX = tx < 6 ? 1 : -1, stepY = ty < 6 ? 1 : -1;
            while (e.dx == 0 && tx != 6) {
                at(e.x, e.y, tx, ty) = '4';
                tx += stepX;
            }
            while (e.dy == 0 && ty != 6) {
                at(e.x, e.y, tx, ty) = '4';
                ty += stepY;
            }
            at(e.x, e.y, 6, 6) = '4';
        }
    }
}

void OverworldMap::decorate(int x, int y) {
    const auto grassy = [&](int tx, int ty) {
        const char c = at(x, y, tx, ty);
        return c == '1' || c == '2' || c == '~';
    };
    int quarter = 0;
    for (auto [qx, qy] : {std::pair{3, 3}, {8, 3}, {3, 8}, {8, 8}}) {
        ++quarter;
        // The 2 x 2 block and the ring round it must be meadow, so that no way is cut.
        bool free = true;
        for (int ty = qy - 1; ty <= qy + 2; ++ty) {
            for (int tx = qx - 1; tx <= qx + 2; ++tx) free = free && (grassy(tx, ty) || at(x, y, tx, ty) == 'A');
        }
        if (!free) continue;
        const int s = scatter(x, y, qx, qy + quarter);
        if (s < 5) {
            at(x, y, qx, qy) = 'L';
            at(x, y, qx + 1, qy) = 'M';
            at(x, y, qx, qy + 1) = 'M';
            at(x, y, qx + 1, qy + 1) = 'L';
        } else if (s < 9) {
            at(x, y, qx, qy) = 'A';
            at(x, y, qx + 1, qy + 1) = 'A';
        } else if (s < 11) {
            at(x, y, qx, qy) = '9';
            at(x, y, qx + 1, qy) = '9';
            at(x, y, qx, qy + 1) = 'A';
        }
    }
}

std::vector<std::string> OverworldMap::tileRows() const { return tiles_; }

std::vector<std::string> OverworldMap::wallRows() const {
    std::vector<std::string> rows;
    for (const std::string& t : tiles_) {
        std::string w;
        for (char c : t) w += isWall(c) ? '1' : '0';
        rows.push_back(w);
    }
    return rows;
}

}  // namespace vy::overworldgen
