#include "OverworldMap.h"

#include <algorithm>
#include <cstdlib>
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
        {'\x7f', "Ow_Grass1.bmp",       false},   // (kept free: the byte is a control character)
        // Codes above the printable ones: the ground's edges, which only the map itself uses.
        {'\x80', "Ow_PathN.bmp",        false},   // path edges: the side where grass meets the path
        {'\x81', "Ow_PathE.bmp",        false},
        {'\x82', "Ow_PathS.bmp",        false},
        {'\x83', "Ow_PathW.bmp",        false},
        {'\x84', "Ow_PathNE.bmp",       false},
        {'\x85', "Ow_PathNW.bmp",       false},
        {'\x86', "Ow_PathSE.bmp",       false},
        {'\x87', "Ow_PathSW.bmp",       false},
        {'\x88', "Ow_ShoreN_A.bmp",     true},    // shores: water with its bank on the named side
        {'\x89', "Ow_ShoreN_B.bmp",     true},
        {'\x8a', "Ow_ShoreE_A.bmp",     true},
        {'\x8b', "Ow_ShoreE_B.bmp",     true},
        {'\x8c', "Ow_ShoreS_A.bmp",     true},
        {'\x8d', "Ow_ShoreS_B.bmp",     true},
        {'\x8e', "Ow_ShoreW_A.bmp",     true},
        {'\x8f', "Ow_ShoreW_B.bmp",     true},
        {'\x90', "Ow_BridgeV.bmp",      false},   // a bridge running north and south
        {'\x91', "Ow_Hill.bmp",         true},    // a hill's rocky edge
        {'\x92', "Ow_SkullSmall.bmp",   true},    // a small skull among the graves
        {'\x93', "Ow_Vine.bmp",         true},    // vines on old walls
        {'\x94', "Ow_Cage.bmp",         true},    // an empty old cage
        // The big skull of room (2, 2), one piece a tile, column and row in its name.
        {'\x95', "Ow_Skull_00.bmp",   true},
        {'\x96', "Ow_Skull_10.bmp",   true},
        {'\x97', "Ow_Skull_20.bmp",   true},
        {'\x98', "Ow_Skull_30.bmp",   true},
        {'\x99', "Ow_Skull_40.bmp",   true},
        {'\x9a', "Ow_Skull_01.bmp",   true},
        {'\x9b', "Ow_Skull_11.bmp",   true},
        {'\x9c', "Ow_Skull_21.bmp",   true},
        {'\x9d', "Ow_Skull_31.bmp",   true},
        {'\x9e', "Ow_Skull_41.bmp",   true},
        {'\x9f', "Ow_Skull_02.bmp",   true},
        {'\xa0', "Ow_Skull_22.bmp",   true},
        {'\xa1', "Ow_Skull_42.bmp",   true},
        {'\xa2', "Ow_Skull_03.bmp",   true},
        {'\xa3', "Ow_Skull_13.bmp",   true},
        {'\xa4', "Ow_Skull_23.bmp",   true},
        {'\xa5', "Ow_Skull_33.bmp",   true},
        {'\xa6', "Ow_Skull_43.bmp",   true},
        {'\xa7', "Ow_Skull_04.bmp",   true},
        {'\xa8', "Ow_Skull_14.bmp",   true},
        {'\xa9', "Ow_Skull_24.bmp",   true},
        {'\xaa', "Ow_Skull_34.bmp",   true},
        {'\xab', "Ow_Skull_44.bmp",   true},
        {'\xac', "Ow_Skull_05.bmp",   true},
        {'\xad', "Ow_Skull_15.bmp",   true},
        {'\xae', "Ow_Skull_25.bmp",   true},
        {'\xaf', "Ow_Skull_35.bmp",   true},
        {'\xb0', "Ow_Skull_45.bmp",   true},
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
            for (int tx = qx - 1; tx <= qx + 2; ++tx)
                free = free && (grassy(tx, ty) || at(x, y, tx, ty) == 'A') && !isProtected(x, y, tx, ty);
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

namespace {

bool grassCode(char c) { return c == '1' || c == '2' || c == '~'; }

// The passable tiles of a room that can be reached from its open edge tiles, not through a place of
// the story (an orb's place, a door), which may stand as a wall.
std::vector<bool> reachable(const OverworldMap& m, int x, int y) {
    const auto blocks = [&](int tx, int ty) { return isWall(m.at(x, y, tx, ty)) || m.isPlace(x, y, tx, ty); };
    std::vector<bool> seen(static_cast<std::size_t>(Side) * Side, false);
    std::vector<std::pair<int, int>> todo;
    for (int k = 1; k <= Side; ++k) {
        for (auto [tx, ty] : {std::pair{k, 1}, {k, Side}, {1, k}, {Side, k}}) {
            if (!blocks(tx, ty) && !seen[(ty - 1) * Side + tx - 1]) {
                seen[(ty - 1) * Side + tx - 1] = true;
                todo.emplace_back(tx, ty);
            }
        }
    }
    while (!todo.empty()) {
        const auto [tx, ty] = todo.back();
        todo.pop_back();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = tx + dx, ny = ty + dy;
            if (nx < 1 || ny < 1 || nx > Side || ny > Side || seen[(ny - 1) * Side + nx - 1]) continue;
            if (blocks(nx, ny)) continue;
            seen[(ny - 1) * Side + nx - 1] = true;
            todo.emplace_back(nx, ny);
        }
    }
    return seen;
}

// Whether a change kept the room's ways: every edge opening, every tile of a path or of the story and
// every tile beside a place of the story that could be reached before still can (a pocket of plain
// meadow may be cut off).
bool keepsWays(const OverworldMap& m, int x, int y, const std::vector<bool>& before) {
    const std::vector<bool> after = reachable(m, x, y);
    for (int ty = 1; ty <= Side; ++ty) {
        for (int tx = 1; tx <= Side; ++tx) {
            const std::size_t k = std::size_t((ty - 1) * Side + tx - 1);
            const char c = m.at(x, y, tx, ty);
            const bool edge = tx == 1 || ty == 1 || tx == Side || ty == Side;
            if (before[k] && !after[k] && !isWall(c) && (edge || !grassCode(c) || m.isProtected(x, y, tx, ty)))
                return false;
        }
    }
    return true;
}

}  // namespace

void OverworldMap::protect(int x, int y, int tx, int ty) { protected_.push_back({x, y, tx, ty}); }

bool OverworldMap::isPlace(int x, int y, int tx, int ty) const {
    for (const auto& p : protected_)
        if (p[0] == x && p[1] == y && p[2] == tx && p[3] == ty) return true;
    return false;
}

bool OverworldMap::isProtected(int x, int y, int tx, int ty) const {
    for (const auto& p : protected_)
        if (p[0] == x && p[1] == y && std::abs(p[2] - tx) + std::abs(p[3] - ty) <= 1) return true;
    return false;
}

void OverworldMap::treeline(int x, int y) {
    const std::vector<bool> before = reachable(*this, x, y);
    for (int ty = 2; ty <= Side - 1; ++ty) {
        for (int tx = 2; tx <= Side - 1; ++tx) {
            const bool rim = tx == 2 || ty == 2 || tx == Side - 1 || ty == Side - 1;
            const bool second = tx == 3 || ty == 3 || tx == Side - 2 || ty == Side - 2;
            const int s = (x * 31 + y * 17 + tx * 7 + ty * 13 + tx * ty * 3) % 11;
            char& c = at(x, y, tx, ty);
            if (!grassCode(c) || isProtected(x, y, tx, ty)) continue;
            const std::vector<std::string> saved = tiles_;
            if (rim && s < 5)
                c = s < 4 ? '9' : 'A';
            else if (second && s < 2)
                c = 'A';
            else
                continue;
            if (!keepsWays(*this, x, y, before)) tiles_ = saved;
        }
    }
}

bool OverworldMap::stream(int x, int y, int column, bool fromNorth, bool toSouth) {
    const std::vector<bool> before = reachable(*this, x, y);
    const std::vector<std::string> saved = tiles_;
    const auto floorCode = [](char c) { return !isWall(c) && !grassCode(c); };
    const int first = fromNorth ? 1 : 3, last = toSouth ? Side : Side - 2;
    for (int ty = first; ty <= last; ++ty) {
        char& c = at(x, y, column, ty);
        if (isProtected(x, y, column, ty)) {
            tiles_ = saved;
            return false;
        }
        if (floorCode(c)) {
            // A path across the stream gets a bridge; a path along it, or one at the edge, cannot.
            const bool along =
                (ty > 1 && floorCode(at(x, y, column, ty - 1))) || (ty < Side && floorCode(at(x, y, column, ty + 1)));
            if (ty == 1 || ty == Side || along || c != '4') {
                tiles_ = saved;
                return false;
            }
            c = 'P';
            continue;
        }
        c = (ty % 3 == 0) ? 'M' : 'L';
    }
    // A pool where the stream springs or ends.
    for (int ty : {fromNorth ? 0 : first, toSouth ? 0 : last}) {
        if (ty == 0) continue;
        for (int tx = column - 1; tx <= column + 1; ++tx)
            if (grassCode(at(x, y, tx, ty))) at(x, y, tx, ty) = 'L';
    }
    if (keepsWays(*this, x, y, before)) return true;
    tiles_ = saved;
    return false;
}

namespace {

// The features a meadow may have, as rows of legend symbols; "?" leaves the meadow as it is. Each
// gives the room something besides grass, trees, bushes and ponds.
const std::vector<std::vector<const char*>>& featureShapes() {
    static const std::vector<std::vector<const char*>> shapes = {
        {"\x91\x91\x91\x91", ",;;,"},     // a hill's edge, flowers below it
        {"?#?", "#(#", "?-?"},            // an old well
        {"###", "#--", "#--"},            // a ruin's corner on old flagstones
        {"#\x93#\x93#", "-----"},         // a long wall overgrown with vines, paved in front
        {"?//?", "//&/", "?;;?"},         // a rocky knoll with a bush in a cleft
        {"#?#", "---", "#\x93#"},         // the stumps of an old gateway
        {"\x91\x91\x91", "?((", "?((?"},  // a pond below a hill
        {"#\x93#", "-\x94-"},             // an old wall with vines and an empty cage
    };
    return shapes;
}

}  // namespace

bool OverworldMap::feature(int x, int y, int kind) {
    const auto& shapes = featureShapes();
    const std::vector<bool> before = reachable(*this, x, y);
    // The room's own kind first; where it does not fit, the next kind that does.
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        const auto& shape = shapes[(static_cast<std::size_t>(kind) + k) % shapes.size()];
        const int h = static_cast<int>(shape.size()), w = static_cast<int>(std::string(shape[0]).size());
        for (auto [qx, qy] : {std::pair{3, 3},
                              {7, 3},
                              {3, 7},
                              {7, 7},
                              {2, 2},
                              {8, 2},
                              {2, 8},
                              {8, 8},
                              {5, 3},
                              {3, 5},
                              {7, 5},
                              {5, 7},
                              {4, 4},
                              {6, 4},
                              {4, 6},
                              {6, 6}}) {
            if (qx + w > Side || qy + h > Side) continue;
            // The feature stands on meadow only, clear of the room's border trees.
            bool free = qx >= 2 && qy >= 2 && qx + w <= Side - 1 && qy + h <= Side - 1;
            for (int ty = qy; free && ty < qy + h; ++ty)
                for (int tx = qx; tx < qx + w; ++tx)
                    free = free && (shape[ty - qy][tx - qx] == '?' ||
                                    (grassCode(at(x, y, tx, ty)) && !isProtected(x, y, tx, ty)));
            if (!free) continue;
            const std::vector<std::string> saved = tiles_;
            for (int ty = 0; ty < h; ++ty)
                for (int tx = 0; tx < w; ++tx)
                    if (shape[ty][tx] != '?') at(x, y, qx + tx, qy + ty) = legend(shape[ty][tx]);
            if (keepsWays(*this, x, y, before)) return true;
            tiles_ = saved;
        }
    }
    return false;
}

bool OverworldMap::pathTo(int x, int y, int tx, int ty) {
    // From the middle, where the room's paths meet, first across and then down, or the other way
    // round, over meadow only; the last step lands on the place itself.
    for (const bool acrossFirst : {true, false}) {
        std::vector<std::pair<int, int>> steps;
        int cx = 6, cy = 6;
        const auto walk = [&](bool across) {
            while (across ? cx != tx : cy != ty) {
                (across ? cx : cy) += ((across ? tx - cx : ty - cy) > 0) ? 1 : -1;
                steps.emplace_back(cx, cy);
            }
        };
        walk(acrossFirst);
        walk(!acrossFirst);
        if (!steps.empty()) steps.pop_back();  // the place itself
        const bool clear = std::all_of(steps.begin(), steps.end(), [&](const auto& c) {
            const char t = at(x, y, c.first, c.second);
            return grassCode(t) || t == '4';
        });
        if (!clear || at(x, y, 6, 6) != '4') continue;
        for (const auto& [px, py] : steps) at(x, y, px, py) = '4';
        return true;
    }
    return false;
}

void OverworldMap::pathsEnd(int x, int y) {
    // A path that runs into the open meadow and stops there ends at an old paved place instead.
    for (int ty = 3; ty <= Side - 2; ++ty) {
        for (int tx = 3; tx <= Side - 2; ++tx) {
            if (at(x, y, tx, ty) != '4') continue;
            int ways = 0;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                ways += !isWall(at(x, y, tx + dx, ty + dy)) && !grassCode(at(x, y, tx + dx, ty + dy));
            if (ways != 1) continue;
            bool free = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const char c = at(x, y, tx + dx, ty + dy);
                    free = free && (grassCode(c) || c == '4' || c == 'A') && !isProtected(x, y, tx + dx, ty + dy);
                }
            if (!free) continue;
            const std::vector<bool> before = reachable(*this, x, y);
            const std::vector<std::string> saved = tiles_;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    char& c = at(x, y, tx + dx, ty + dy);
                    if (c == '4') continue;
                    c = (dx != 0 && dy != 0) ? 'D' : '8';  // flagstones between four old pillars
                }
            if (!keepsWays(*this, x, y, before)) tiles_ = saved;
        }
    }
}

void OverworldMap::shade() {
    const int size = Rooms * Side;
    const std::vector<std::string> plain = tiles_;
    const auto tile = [&](int col, int row) {
        return col < 0 || row < 0 || col >= size || row >= size ? '9' : plain[std::size_t(row)][std::size_t(col)];
    };
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const char c = plain[std::size_t(row)][std::size_t(col)];
            const bool n = grassCode(tile(col, row - 1)), s = grassCode(tile(col, row + 1));
            const bool w = grassCode(tile(col - 1, row)), e = grassCode(tile(col + 1, row));
            char& out = tiles_[std::size_t(row)][std::size_t(col)];
            if (c == '4' && !(n && s) && !(e && w)) {
                out = n && e   ? '\x84'
                      : n && w ? '\x85'
                      : s && e ? '\x86'
                      : s && w ? '\x87'
                      : n      ? '\x80'
                      : e      ? '\x81'
                      : s      ? '\x82'
                      : w      ? '\x83'
                               : c;
            }
            if (c == 'L' || c == 'M') {
                const auto land = [&](int dc, int dr) {
                    const char t = tile(col + dc, row + dr);
                    return grassCode(t) || t == '4';
                };
                const char base = land(0, -1)   ? '\x88'
                                  : land(1, 0)  ? '\x8a'
                                  : land(0, 1)  ? '\x8c'
                                  : land(-1, 0) ? '\x8e'
                                                : 0;
                if (base != 0) out = static_cast<char>(base + (c == 'M' ? 1 : 0));
            }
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
