// The overworld's rooms. Legend of the room pictures: "." grass, "," tufts, ";" flowers, ":" path,
// "-" flagstones, "*" trees, "&" bush, "/" rock, "#" ruin wall, "%" cracked wall, "(" water,
// ")" lava, "+" volcano slope, "=" bridge; any other symbol is a tile code of the picture list.
#include "OverworldMap.h"

#include <algorithm>
#include <array>

namespace vy::overworldgen {

namespace {

using S = Side4;

void scenery(OverworldMap& m) {
    // Rooms the hero never walks into: forest, lakes and rock around the story's places.
    struct Place {
        int x, y, kind;
    };
    for (Place p : {Place{1, 1, 2},
                    {2, 1, 2},
                    {3, 1, 2},
                    {5, 1, 0},
                    {6, 1, 0},
                    {7, 1, 0},
                    {8, 1, 0},
                    {3, 2, 1},
                    {5, 2, 0},
                    {5, 3, 1},
                    {6, 3, 0},
                    {2, 4, 2},
                    {4, 4, 0},
                    {5, 4, 1},
                    {7, 4, 0},
                    {7, 5, 1}}) {
        m.scenery(p.x, p.y, p.kind);
    }
}

void meadows(OverworldMap& m) {
    for (int y = 1; y <= Rooms; ++y) {
        for (int x = 1; x <= Rooms; ++x) m.meadow(x, y);
    }
    for (int y = 3; y <= 9; ++y) m.mountain(1, y);
    m.mountain(1, 2);
}

void links(OverworldMap& m) {
    // The middle: from the trap room to the lone tree and the ruins of room (8, 8), and the
    // straight way north from there to room (8, 3).
    m.link(6, 8, S::East, {6});
    m.link(7, 8, S::East, {6});
    for (int y = 8; y >= 4; --y) m.link(8, y, S::North, {5});

    // The east, behind the wall of room (8, 8) that the leaf opens.
    m.link(8, 8, S::East, {5, 6});
    for (int y = 8; y >= 4; --y) m.link(9, y, S::North, {6});
    m.link(9, 8, S::East, {6});
    m.link(9, 5, S::East, {6});
    m.link(10, 8, S::North, {4});
    m.link(10, 7, S::North, {4});
    m.link(10, 6, S::North, {6});
    m.link(10, 5, S::North, {3});
    m.link(10, 8, S::South, {6});
    m.link(10, 9, S::South, {6});
    m.link(10, 10, S::West, {4, 10});  // the bomb shelter's two doors
    m.link(9, 10, S::North, {6});      // the way the shelter opens to the lost door

    // Vuveda's and Zuza's ruins in the north, behind the straight run.
    m.link(7, 2, S::West, {8});

    // The room of the Ice door, behind the locked wall of room (10, 1).
    m.link(10, 1, S::West, {10});

    // The north-west, where the second exit of the World of Ice comes out.
    m.link(3, 3, S::East, {6});
    m.link(4, 3, S::North, {6});
    m.link(4, 2, S::North, {3});
    m.link(3, 3, S::South, {3});
    m.link(3, 4, S::South, {3});  // the rubble that the Sky Crystal clears, before a hidden meadow

    // The west and south, behind the Gate of Two.
    m.link(6, 6, S::West, {4, 5, 6, 7, 8});
    m.link(5, 6, S::West, {3});
    m.link(5, 6, S::South, {6});
    m.link(5, 6, S::North, {6});
    m.link(5, 7, S::West, {6});
    m.link(4, 7, S::North, {6});
    m.link(4, 6, S::West, {6});
    m.link(2, 5, S::South, {6});
    m.link(2, 6, S::South, {6});
    m.link(2, 7, S::South, {6});
    m.link(2, 8, S::South, {6});
    m.link(2, 9, S::East, {6});
    m.link(3, 9, S::South, {6});
    m.link(3, 9, S::East, {6});
    m.link(4, 9, S::East, {6});
    m.link(5, 9, S::East, {6});
    m.link(6, 9, S::East, {6});
    m.link(7, 9, S::East, {6});
    m.link(8, 9, S::South, {8});
    m.link(8, 9, S::South, {3}, 's');  // the warp on the room's lower edge
    m.link(3, 10, S::West, {6});
    m.link(2, 10, S::West, {6});
    m.link(3, 10, S::East, {6});
    m.link(4, 8, S::North, {6});
    m.link(4, 8, S::South, {6});
    m.link(3, 7, S::East, {6});
    m.link(3, 8, S::East, {6});
    m.link(5, 8, S::North, {6});
    m.link(5, 8, S::South, {6});
    m.link(4, 5, S::East, {6});
    m.link(4, 5, S::South, {6});
    m.link(2, 6, S::East, {6});
    m.link(3, 7, S::North, {6});
    m.link(5, 9, S::South, {2});
    m.link(6, 10, S::East, {6});
    m.link(2, 9, S::West, {9});  // the rock that seven crystals open

    // The long way up the mountain to the skull.
    for (int y = 9; y >= 3; --y) m.link(1, y, S::North, {6});
    m.link(1, 2, S::East, {9});
}

// clang-format off
void storyRooms(OverworldMap& m) {
    // (7, 7): the clearing where the hero arrives (cell 98); the only way leads west.
    m.draw(7, 7, {"***********",
                  "***..,...**",
                  "**.......&*",
                  "*..,..;...*",
                  "*.........*",
                  "*..&...,..*",
                  "**.....B..*",
                  "::::::::..*",
                  "::::::::::*",
                  "::::::::..*",
                  "***********"});
    // (6, 7): the trap, by an old overgrown wall. The way in from the east meets the rest of the room
    // only at cell 105; the sorcerer's thorns close the east edge behind the hero.
    m.draw(6, 7, {"**:********",
                  "*.:..&.****",
                  "*.:.....***",
                  "*&:..#\x93#***",
                  "*.:..---.**",
                  "*.:..;.&.**",
                  "*.:....****",
                  "*.:..**::::",
                  "*.:..*.::::",
                  "*.:::::::::",
                  "**:********"});
    // (6, 6): the hall of the eight sockets, the Gate of Two (west) and the Gate of Eight (north).
    m.draw(6, 6, {"###bbbbb###",
                  "#--b---b--#",
                  "#---------#",
                  "aa---g---g#",
                  "a--g---g--#",
                  "a----------",
                  "a----g---g#",
                  "aa-g---g--#",
                  "#---------#",
                  "#---------#",
                  "##-########"});
    // (7, 6): the Gasha sprout (cell 61); Zuza comes to stand at cell 64.
    m.draw(7, 6, {"***********",
                  "**..,...;**",
                  "*.........*",
                  "*..&...&..*",
                  "*...:.:...*",
                  "::::.Z....*",
                  "*...:.:...*",
                  "*..&...&..*",
                  "*.,.....;.*",
                  "**.......**",
                  "***********"});
    // (6, 8): the lone tree (cell 42) and, four steps south of it, Lava Token Half A (cell 86).
    m.draw(6, 8, {"**:********",
                  "*.:.....,.*",
                  "*.:..&....*",
                  "*.:.....K.*",
                  "*.:.......*",
                  "*.:::::::::",
                  "*.........*",
                  "*..,....;.*",
                  "*&......&.*",
                  "**.....,.**",
                  "***********"});
    // (8, 8): the straight run's switch (cell 48), the leaf's spot (cell 76) and the ruin wall
    // that the leaf opens (tiles (11, 5) and (11, 6)).
    m.draw(8, 8, {"****:******",
                  "*...:....#*",
                  "*.,.:...--#",
                  "*...:...--#",
                  "*..V:...--#",
                  ":::::...--#",
                  "*...:....-#",
                  "*.&.:....##",
                  "*...:..,..*",
                  "**..;....**",
                  "***********"});
    // (8, 3): the end of the straight run (cell 16). The hedge of row 4 has three gates; the switch
    // of room (9, 3) swaps them and opens the hedge's east end; the run opens the west edge.
    m.draw(8, 3, {"***********",
                  "&...:.....*",
                  "&.,.:..;..*",
                  "&&&5I&&&&5*",
                  "&...:.....*",
                  "&.,.:...,.*",
                  "&...:.....*",
                  "&.&.:...&.*",
                  "&...:.....*",
                  "&...:..,..*",
                  "****:******"});
    // (9, 3): the switch (cell 19) and the river that the Water Token bridges (row 7).
    m.draw(9, 3, {"***********",
                  "*......V*((",
                  "*..,.....((",
                  "&........((",
                  "*..&..;..((",
                  "*........((",
                  "*.....,..((",
                  "*........((",
                  "*.;....&.((",
                  "*........((",
                  "*****:***(("});
    // (10, 3): the lake with the door to the World of Water (cell 18), on an island that a little
    // bridge reaches.
    m.draw(10, 3, {"***********",
                   "*(((((u(((*",
                   "*(((((\x90(((*",
                   "*(((..:..(*",
                   "*((...:...*",
                   "*(....:...*",
                   "=:::::::..*",
                   "*(.......(*",
                   "*((....(((*",
                   "*(((((((((*",
                   "***********"});
    // (7, 3): Vuveda's cage (tile 2, 2), the Water Token (3, 2), the laser (10, 2) and its
    // switch (cell 68); the straight run opens the east edge.
    m.draw(7, 3, {"*****:*****",
                  "*jm......k.",
                  "*##........",
                  "*..........",
                  "*....;.....",
                  "*.........,",
                  "*V.........",
                  "*..........",
                  "*..&.......",
                  "*.....,....",
                  "***********"});
    // (7, 2): Zuza's cage (cell 27), the laser (10, 6), the Bend Block's slot (cell 60) and the
    // laser's switch (cell 97).
    m.draw(7, 2, {"***********",
                  "*...##....*",
                  "*...i#....*",
                  "*.........*",
                  "*.&.......*",
                  "*...g....k*",
                  "*.........*",
                  "::::......*",
                  "*...,...V.*",
                  "*.........*",
                  "*****:*****"});
    // (10, 1): the warp hub. Four warps (cells 17, 57, 65, 105) each stand before a cracked wall
    // that opens into the middle; the locked wall (cell 100) leads west to the Ice door.
    m.draw(10, 1, {"###########",
                   "#####s#####",
                   "#####%#####",
                   "#####%#####",
                   "####---####",
                   "#s%%---%%s#",
                   "####---####",
                   "####:%#####",
                   "###::%#####",
                   "F:::#s#####",
                   "###########"});
    // (9, 1): the frozen hollow with the door to the World of Ice (cell 28).
    m.draw(9, 1, {"///////////",
                  "/(((...(((/",
                  "/((.,w..((/",
                  "/(.......(/",
                  "/(...:...(/",
                  "/....:....&",
                  "/&...:..../",
                  "/....:....&",
                  "/....:....&",
                  "/...:::::::",
                  "///////////"});
    // Inside the volcano: (10, 2) where the crater lets the hero down (cell 109, also the way
    // back), (9, 2), and (8, 2) with the door to the World of Fire (cell 40).
    m.draw(10, 2, {"+++++++++++",
                   "+)))+++)))+",
                   "+).......)+",
                   "+)..---..)+",
                   "+...-.-...+",
                   "----.-.---+",
                   "+...-.-...+",
                   "+)..---..)+",
                   "+)......-)+",
                   "+)))+++)-R+",
                   "+++++++++++"});
    m.draw(9, 2, {"+++++++++++",
                  "+)))+++)))+",
                  "+)+++++++)+",
                  "+)+.....+)+",
                  "+++.)))..++",
                  "-----------",
                  "++..)))..++",
                  "+)+.....+)+",
                  "+)+++++++)+",
                  "+)))+++)))+",
                  "+++++++++++"});
    m.draw(8, 2, {"+++++++++++",
                  "+)))))))))+",
                  "+)+++++++)+",
                  "+)+...x..)+",
                  "+)+......)+",
                  "+)+..------",
                  "+)+......)+",
                  "+)++++++))+",
                  "+)))))))))+",
                  "+)))))))))+",
                  "+++++++++++"});
    // (8, 10): the volcano's crater (cell 101) and the Bend Block (cell 30).
    m.draw(8, 10, {"**:****:***",
                   "*.:....:..*",
                   "*.:....l..*",
                   "*.:.......*",
                   "*.:..+++..*",
                   "*.:.+)))+.*",
                   "*.:+)))))+*",
                   "*.:++)))++*",
                   "*.:+++++++*",
                   "*R++++++++*",
                   "***********"});
    // (5, 10): the picture puzzle: a 3 x 3 grid of pictures turned by four levers.
    m.draw(5, 10, {"*-***V*****",
                   "*---------*",
                   "*-p--p--p-V",
                   "*---------*",
                   "*---------*",
                   "V-q--q--q-I",
                   "*---------*",
                   "*---------*",
                   "*-r--r--r-V",
                   "*B--------*",
                   "***********"});
    // (6, 10): the old graves, and the skulls of those who lie there, before the door to the World
    // of the Dead.
    m.draw(6, 10, {"***********",
                   "*##.....##*",
                   "*#.......#*",
                   "*..\x92...\x92..*",
                   "*.........*",
                   "-::::::::::",
                   "*.........*",
                   "*..;...;..*",
                   "*#.......#*",
                   "*##.....##*",
                   "***********"});
    // (6, 5) and (6, 4): the ruins behind the Gate of Eight, the crystal display and the door to
    // the final puzzle (cell 17) behind two seals.
    m.draw(6, 5, {"#####-#####",
                  "####---####",
                  "###-----###",
                  "##-------##",
                  "##-------##",
                  "##-------##",
                  "##-------##",
                  "##-------##",
                  "##-------##",
                  "###-----###",
                  "###-----###"});
    m.draw(6, 4, {"###########",
                  "#####t#####",
                  "#h###I###h#",
                  "####---####",
                  "#h#-----#h#",
                  "####---####",
                  "#h###I###h#",
                  "#---------#",
                  "#h-------h#",
                  "#---------#",
                  "#####-#####"});
    // (2, 2): the skull at the top of the mountain; the hero walks against the stones below its
    // eyes (cells 81 and 83); the path south opens below it.
    m.draw(2, 2, {"///////////",
                  "//,,...,///",
                  "/.nnnnn.,//",
                  "/.nnnnn..//",
                  "/,nonon.,//",
                  "/.nnnnn..//",
                  "/,nnnnn.///",
                  "/.nnnnn.///",
                  "::::::::://",
                  "///////////",
                  "///////////"});
    // The skull's pieces over the "n" of its outline, column by column and row by row.
    for (int row = 0, code = 0x95; row < 6; ++row) {
        for (int col = 0; col < 5; ++col) {
            if (row == 2 && (col == 1 || col == 3)) continue;  // the eyes
            m.at(2, 2, 3 + col, 3 + row) = static_cast<char>(code++);
        }
    }
    // (2, 3): the RED SWORD in its stone (cell 91).
    m.draw(2, 3, {"/////://///",
                  "/////://///",
                  "////:::////",
                  "///:::::///",
                  "///:...:///",
                  "//:.....://",
                  "//:.....://",
                  "//:.....://",
                  "//6.....://",
                  "///.....///",
                  "///////////"});
}

// clang-format on

// Single tiles of the meadows and mountains that the story names.
void storyTiles(OverworldMap& m) {
    m.at(1, 3, 5, 7) = 'C';    // the rock face of the Turbo level's door
    m.at(1, 3, 5, 8) = '8';    // the worn plate in front of it (cell 82)
    m.at(2, 9, 1, 9) = 'C';    // the rock on the way to the mountain
    m.at(3, 4, 3, 11) = 'A';   // the rubble that the Sky Crystal clears
    m.at(9, 10, 6, 1) = '9';   // the trees that part when the shelter's trick is played
    m.at(9, 10, 4, 8) = '}';   // the bomb shelter's hatch
    m.at(9, 9, 6, 4) = '|';    // the door to the lost level (cell 39)
    m.at(10, 10, 6, 6) = 'v';  // the door to the World of Electricity (cell 61)
    m.at(7, 10, 6, 3) = 'y';   // the door to the World of the Dead (cell 28)
    m.at(3, 10, 4, 8) = 'z';   // the door to the World of Storms (cell 81)
    m.at(4, 1, 6, 8) = '{';    // the door to the World of Shadows (cell 83)
    m.at(4, 2, 10, 4) = 's';   // the warp to room (10, 1) (cell 43)
    m.at(2, 8, 5, 6) = 's';    // the warp to room (10, 1) (cell 60)
    m.at(4, 7, 8, 10) = 'A';   // the bush that hides the Wall Key (cell 107)
    m.at(8, 10, 3, 1) = '4';   // below the warp of room (8, 9)
    // The places of the gold orbs.
    m.at(9, 4, 5, 7) = '8';
    m.at(10, 8, 6, 9) = '8';
    m.at(7, 9, 6, 6) = '8';
    m.at(6, 2, 2, 2) = '8';
    m.at(1, 10, 2, 6) = '8';
    // The lava pool of room (10, 7) round the warp (cell 63); the two tiles south of the warp
    // carry the hero once both halves of the Lava Token are his.
    for (auto [tx, ty] :
         {std::pair{7, 5}, {8, 5}, {9, 5}, {7, 6}, {9, 6}, {7, 7}, {9, 7}, {7, 8}, {9, 8}, {8, 7}, {8, 8}}) {
        m.at(10, 7, tx, ty) = 'N';
    }
    m.at(10, 7, 8, 6) = 's';
    m.at(10, 7, 8, 9) = '1';  // the bank from which the lava is crossed
}

// Tiles of the meadows that the story names (its signs, orbs, doors, warps and the ways that open),
// kept clear of the decorations so that the hero can always walk against them.
const std::vector<std::array<int, 4>> storyPlaces = {
    {10, 8, 8, 2}, {10, 4, 7, 10}, {9, 4, 5, 7},  {10, 8, 6, 9}, {7, 9, 6, 6},  {6, 2, 2, 2},  {1, 10, 2, 6},
    {4, 7, 8, 10}, {3, 4, 3, 11},  {2, 9, 1, 9},  {1, 3, 5, 7},  {1, 3, 5, 8},  {9, 10, 4, 8}, {9, 10, 6, 1},
    {9, 9, 6, 4},  {10, 10, 6, 6}, {7, 10, 6, 3}, {3, 10, 4, 8}, {4, 1, 6, 8},  {4, 2, 10, 4}, {2, 8, 5, 6},
    {8, 9, 3, 11}, {10, 7, 8, 6},  {10, 7, 8, 9}, {10, 7, 8, 7}, {10, 7, 8, 8}, {10, 4, 7, 9}, {3, 3, 6, 6},
};

// Rooms laid out as plain meadows: not drawn tile by tile, not scenery and not the mountain.
bool plainMeadow(int x, int y) {
    static const std::vector<std::pair<int, int>> designed = {{7, 7},
                                                              {6, 7},
                                                              {6, 6},
                                                              {7, 6},
                                                              {6, 8},
                                                              {8, 8},
                                                              {8, 3},
                                                              {9, 3},
                                                              {10, 3},
                                                              {7, 3},
                                                              {7, 2},
                                                              {10, 1},
                                                              {9, 1},
                                                              {10, 2},
                                                              {9, 2},
                                                              {8, 2},
                                                              {8, 10},
                                                              {5, 10},
                                                              {6, 10},
                                                              {6, 5},
                                                              {6, 4},
                                                              {2, 2},
                                                              {2, 3},
                                                              // scenery
                                                              {1, 1},
                                                              {2, 1},
                                                              {3, 1},
                                                              {5, 1},
                                                              {6, 1},
                                                              {7, 1},
                                                              {8, 1},
                                                              {3, 2},
                                                              {5, 2},
                                                              {5, 3},
                                                              {6, 3},
                                                              {2, 4},
                                                              {4, 4},
                                                              {5, 4},
                                                              {7, 4},
                                                              {7, 5}};
    if (x == 1 && y >= 2 && y <= 9) return false;
    return std::find(designed.begin(), designed.end(), std::pair{x, y}) == designed.end();
}

// Streams: the room column they run down, the tile column, the first and last room row, and whether
// the first room's stream comes in over its north edge (out of the forest) or springs in a pool.
struct River {
    int x, column, fromY, toY;
    bool fromEdge;
};
const std::vector<River> rivers = {
    {3, 9, 5, 9, true}, {5, 3, 6, 9, false}, {9, 9, 4, 8, true}, {4, 3, 2, 3, false}, {10, 9, 5, 6, false},
};

}  // namespace

OverworldMap buildOverworld() {
    OverworldMap m;
    meadows(m);
    links(m);
    storyTiles(m);  // first here too, so that no feature covers or cuts off a place of the story
    for (const auto& [x, y, tx, ty] : storyPlaces) m.protect(x, y, tx, ty);
    // The paths of a meadow lead on to the doors, warps and orb places that stand in it.
    for (const auto& [x, y, tx, ty] : storyPlaces) {
        const char c = m.at(x, y, tx, ty);
        const bool walkedTo = c == '8' || c == 's' || (c >= 't' && c <= '|') || c == '}';
        if (plainMeadow(x, y) && walkedTo) m.pathTo(x, y, tx, ty);
    }
    // Streams down columns of meadows, each from the forest's edge to a pool; a meadow that the
    // stream would cut ends it there.
    for (const River& r : rivers) {
        for (int y = r.fromY; y <= r.toY; ++y) {
            if (!plainMeadow(r.x, y)) break;
            const bool last = y == r.toY || !plainMeadow(r.x, y + 1);
            if (!m.stream(r.x, y, r.column, y == r.fromY ? r.fromEdge : true, !last)) {
                break;
            }
        }
    }
    for (int y = 1; y <= Rooms; ++y) {
        for (int x = 1; x <= Rooms; ++x) {
            if (!plainMeadow(x, y)) continue;
            m.treeline(x, y);
            m.pathsEnd(x, y);
            m.feature(x, y, x * 3 + y * 5);
            m.decorate(x, y);
        }
    }
    scenery(m);
    storyRooms(m);
    storyTiles(m);
    m.shade();
    return m;
}

}  // namespace vy::overworldgen
