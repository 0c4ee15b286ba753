#pragma once
// The overworld's story as data, for both halves of its script and for the validator: the music of
// its rooms, the tile changes its triggers and entry rules make, the sockets, gates, passages, warps,
// gold orbs and the picture puzzle, the worlds entered from it and its conversations.
#include <array>

#include "engine/MovementRules.h"
#include "scripts/TileChange.h"
#include "state/StoryFlags.h"

namespace vy::overworld {

using namespace story::flags;
using namespace story::flags2;

// The last of the message points the script rewrites or switches on and off (Vuveda's trail ends
// with it): the overworld's message-point file holds at least this many.
inline constexpr int LastScriptedMessagePoint = 25;

// The data files that make up a world, in the order LoadWorld and LoadWorldTables take them.
struct WorldFiles {
    const char* bgx;
    const char* bbi;
    const char* anm;
    const char* exi;
    const char* bid;
    const char* gab;
    const char* gai;
    const char* aid;
};

// One line of a conversation.
struct Line {
    const char* portrait;
    const char* text;
};

// Whether a passage's flag is set before the redraw or after it.
enum class FlagSet { BeforeRedraw, AfterRedraw };

// Tiles of room (10, 1) that open when the hero walks against the first of them (and stay open by
// their flag); some need a key carried in Flags2.
struct Passage {
    Place place;  // walked against, it opens
    int flag;     // Flags position it sets
    int key;      // Flags2 position that must be 1, or 0 for none
    TileChange tiles[2];
    int tileCount;
    FlagSet flagSet;
};

// Whether a warp redraws once more after its teleport.
enum class WarpRedraw { Again, No };

// Walking against a cell of one room moves the hero to a cell of another and changes the music.
struct Warp {
    Place from, to;
    const char* music;
    WarpRedraw redraw;
};

// --- The places the story watches (stood on, walked against, or a room entered). ---

// clang-format off
inline constexpr Place trap               {6, 7, 105};   // stood on: the sorcerer's trap springs
inline constexpr Place loneTree           {6, 8, 42};    // its leaf
inline constexpr Place leafSpot           {8, 8, 76};    // stood on with the leaf: the ruin wall opens
inline constexpr Place straightRunSwitch  {8, 8, 48};
inline constexpr Place straightRunEnd     {8, 3, 16};    // stood on
inline constexpr Place doorSwitch         {9, 3, 19};    // the switch of room (9, 3)
inline constexpr Place vuvedasLaserSwitch {7, 3, 68};
inline constexpr Place waterToken         {7, 3, 14};
inline constexpr Place vuvedasSignPost    {10, 4, 106};
inline constexpr Place lavaTokenHalfA     {6, 8, 86};    // stood on
inline constexpr Place gatesHintPost      {10, 8, 19};   // Vuveda's stall: her hint about the gates
inline constexpr Place wallKey            {4, 7, 107};
inline constexpr Place zuzasCage          {7, 2, 27};
inline constexpr Place zuza               {7, 2, 28};
inline constexpr Place zuzasLaser         {7, 2, 97};
inline constexpr Place bendBlockSlot      {7, 2, 60};
inline constexpr Place bendBlock          {8, 10, 30};
inline constexpr Place volcano            {8, 10, 101};
inline constexpr Place insideTheVolcano   {10, 2, 109};  // where the volcano puts the hero
inline constexpr Place zuzaByTheVine      {7, 6, 64};
inline constexpr Place picturePuzzle      {5, 10, 0};    // the room: its grid is set up and played
inline constexpr Place finalPuzzleStairs  {6, 4, 17};    // stood on
inline constexpr Place waterWorldDoor     {10, 3, 18};
inline constexpr Place electricWorldDoor  {10, 10, 61};
inline constexpr Place iceWorldDoor       {9, 1, 28};
inline constexpr Place lostLevelDoor      {9, 9, 39};
inline constexpr Place turboLevelDoor     {1, 3, 82};    // opens the entrance tile of room (1, 3)
inline constexpr Place turboLevelEntrance {1, 3, 71};
inline constexpr Place lostEye            {2, 2, 81};    // the skull's first eye
inline constexpr Place turboEye           {2, 2, 83};    // and its second
inline constexpr Place redSword           {2, 3, 91};
inline constexpr Place bombShelter        {9, 10, 0};    // the room: a game loaded there may open its north wall
// clang-format on

// The passages of room (10, 1).
// clang-format off
//                                walked against  its flag                    key carried                    tiles, in order                                         count  flag set
inline constexpr Passage passageA{{10, 1, 64},    story::flags::PassageAOpen, 0,                             {{10, 1, 9, 6, "G", WallChange::Floor},  {10, 1, 8, 6, "G", WallChange::Floor}},  2,     FlagSet::BeforeRedraw};
inline constexpr Passage passageB{{10, 1, 28},    story::flags::PassageBOpen, 0,                             {{10, 1, 6, 3, "G", WallChange::Floor},  {10, 1, 6, 4, "G", WallChange::Floor}},  2,     FlagSet::BeforeRedraw};
inline constexpr Passage passageC{{10, 1, 58},    story::flags::PassageCOpen, 0,                             {{10, 1, 3, 6, "G", WallChange::Floor},  {10, 1, 4, 6, "G", WallChange::Floor}},  2,     FlagSet::BeforeRedraw};
inline constexpr Passage passageD{{10, 1, 94},    story::flags::PassageDOpen, 0,                             {{10, 1, 6, 9, "G", WallChange::Floor},  {10, 1, 6, 8, "G", WallChange::Floor}},  2,     FlagSet::AfterRedraw};
inline constexpr Passage passageE{{10, 1, 100},   story::flags::PassageEOpen, story::flags2::CarriesWallKey, {{10, 1, 1, 10, "G", WallChange::Floor}, {}},                        1,     FlagSet::AfterRedraw};
// clang-format on

// --- Music. ---

struct MusicGroup {
    std::array<RoomAt, 5> rooms;  // {0, 0} fills a short group
    const char* music;
};

// Tested in this order; the first group that holds the room plays its piece. Elsewhere the music
// goes on as it is.
// clang-format off
inline constexpr std::array musicGroups{
    //         rooms                                               music
    MusicGroup{{{{10, 9}, {8, 9}, {7, 9}}},                        "s-wmill.mid"},
    MusicGroup{{{{10, 8}, {8, 8}, {6, 9}, {5, 9}, {2, 9}}},        "dq2world2.mid"},
    MusicGroup{{{{10, 10}}},                                       "Smb2.mid"},
    MusicGroup{{{{5, 10}}},                                        "Adrenalin.mid"},
    MusicGroup{{{{6, 10}}},                                        "A-Tomb.mid"},
    MusicGroup{{{{1, 3}, {1, 9}}},                                 "S-Peak.mid"},
    MusicGroup{{{{1, 2}}},                                         "A-Btower.mid"},
};
// clang-format on

// --- Tile changes that a trigger makes and the entry rules make again. ---

// The sorcerer's trap closes the exit of room (6, 7).
inline constexpr std::array trapWalls{
    TileChange{6, 7, 11, 8, "J", WallChange::Wall},
    TileChange{6, 7, 11, 9, "J", WallChange::Wall},
    TileChange{6, 7, 11, 10, "J", WallChange::Wall},
};

// The leaf opens the east side of room (8, 8).
inline constexpr std::array eastSide{
    TileChange{8, 8, 11, 5, "8", WallChange::Floor},
    TileChange{8, 8, 11, 6, "8", WallChange::Floor},
};

// The switch of room (9, 3) and the doors it moves in room (8, 3).
inline constexpr std::array switchChanges{
    TileChange{9, 3, 8, 2, "U"},
    TileChange{9, 3, 1, 4, "H", WallChange::Floor},
    TileChange{8, 3, 11, 4, "H", WallChange::Floor},
    TileChange{8, 3, 10, 4, "I", WallChange::Wall},
    TileChange{8, 3, 5, 4, "H", WallChange::Floor},
    TileChange{8, 3, 4, 4, "I", WallChange::Wall},
};

// The path below the skull of room (2, 2).
inline constexpr std::array skullPath{
    TileChange{2, 2, 6, 10, "X", WallChange::Floor},
    TileChange{2, 2, 6, 11, "X", WallChange::Floor},
};

// The straight run's reward: the west edge of room (8, 3) opens (cut-scene 4).
inline constexpr std::array straightRunDoors{
    TileChange{8, 3, 1, 2, "H", WallChange::Floor},  TileChange{8, 3, 1, 3, "H", WallChange::Floor},
    TileChange{8, 3, 1, 4, "H", WallChange::Floor},  TileChange{8, 3, 1, 5, "H", WallChange::Floor},
    TileChange{8, 3, 1, 6, "H", WallChange::Floor},  TileChange{8, 3, 1, 7, "H", WallChange::Floor},
    TileChange{8, 3, 1, 8, "H", WallChange::Floor},  TileChange{8, 3, 1, 9, "H", WallChange::Floor},
    TileChange{8, 3, 1, 10, "H", WallChange::Floor},
};

// The straight run's switch in room (8, 8), pressed (armed) and let go again (disarmed).
inline constexpr TileChange straightRunArmed{8, 8, 4, 5, "U"};
inline constexpr TileChange straightRunDisarmed{8, 8, 4, 5, "V"};

// Vuveda's rescue in room (7, 3): the laser fires at her cage (cut-scene 5) and leaves it open.
inline constexpr std::array vuvedaLaserFires{TileChange{7, 3, 2, 7, "V"}};
inline constexpr std::array vuvedaCageOpens{TileChange{7, 3, 2, 2, "S"}};
inline constexpr std::array vuvedaFree{TileChange{7, 3, 2, 2, "3"}, TileChange{7, 3, 2, 7, "V"}};

// With the Water Token the bridge of room (9, 3) is laid.
inline constexpr std::array waterTokenBridge{TileChange{9, 3, 10, 7, "P", WallChange::Floor},
                                             TileChange{9, 3, 11, 7, "P", WallChange::Floor}};

// With the Water Crystal: Vuveda's sign stands in room (10, 4) and her ruins in room (7, 3) open.
inline constexpr std::array vuvedasSignStands{TileChange{10, 4, 7, 10, "B", WallChange::Wall}};
inline constexpr std::array ruinsOpen{
    TileChange{7, 3, 2, 2, "H", WallChange::Floor},
    TileChange{7, 3, 3, 2, "H", WallChange::Floor},
    TileChange{7, 3, 2, 3, "H", WallChange::Floor},
    TileChange{7, 3, 3, 3, "H", WallChange::Floor},
};

// With both halves of the Lava Token the lava of room (10, 7) can be crossed.
inline constexpr std::array lavaCrossing{TileChange{10, 7, 8, 8, "", WallChange::Floor},
                                         TileChange{10, 7, 8, 7, "", WallChange::Floor}};

// Seven crystals clear the rock before the mountain in room (2, 9).
inline constexpr std::array mountainOpens{TileChange{2, 9, 1, 9, "4", WallChange::Floor}};

// The skull's eyes of room (2, 2), filled.
inline constexpr TileChange turboEyeFilled{2, 2, 6, 5, "f"};
inline constexpr TileChange lostEyeFilled{2, 2, 4, 5, "e"};

// --- The crystal sockets of room (6, 6). ---

struct Socket {
    int crystal;      // Flags2 position: the hero has the crystal
    int extra;        // Flags position that must be 1 too, or 0 for none
    Place place;      // walked against with the crystal
    TileChange fill;  // the socket shows the crystal
    int filled;       // Flags position of the filled socket
};

// clang-format off
//                             crystal          also needs            place       the socket shows the crystal   filled
inline constexpr Socket waterSocket   {WaterCrystal,    0,                    {6, 6, 81}, {6, 6, 4, 8,  "T"},        WaterSocket};
inline constexpr Socket electricSocket{ElectricCrystal, ElectricCrystalTaken, {6, 6, 72}, {6, 6, 6, 7,  "W"},        ElectricSocket};
inline constexpr Socket iceSocket     {IceCrystal,      IceCrystalTaken,      {6, 6, 85}, {6, 6, 8, 8,  "["},        IceSocket};
inline constexpr Socket fireSocket    {FireCrystal,     0,                    {6, 6, 76}, {6, 6, 10, 7, "]"},        FireSocket};
inline constexpr Socket skySocket     {SkyCrystal,      0,                    {6, 6, 48}, {6, 6, 4, 5,  "^"},        SkySocket};
inline constexpr Socket deadSocket    {DeathCrystal,    0,                    {6, 6, 39}, {6, 6, 6, 4,  "_"},        DeadSocket};
inline constexpr Socket stormSocket   {StormCrystal,    0,                    {6, 6, 52}, {6, 6, 8, 5,  "`"},        StormSocket};
inline constexpr Socket shadowSocket  {ShadowCrystal,   0,                    {6, 6, 43}, {6, 6, 10, 4, "c"},        ShadowSocket};
// clang-format on

inline constexpr std::array sockets{waterSocket, electricSocket, iceSocket,   fireSocket,
                                    skySocket,   deadSocket,     stormSocket, shadowSocket};

// --- The warps of room (10, 1) and their partners. ---

// clang-format off
//                                 from         to           music
inline constexpr Warp fromTheEast {{10, 7, 63}, {10, 1, 65}, "LaColorD.mid",  WarpRedraw::Again};
inline constexpr Warp backEast    {{10, 1, 65}, {10, 7, 63}, "dq2world2.mid", WarpRedraw::Again};
inline constexpr Warp fromTheWest {{2, 8, 60},  {10, 1, 57}, "LaColorD.mid",  WarpRedraw::Again};
inline constexpr Warp backWest    {{10, 1, 57}, {2, 8, 60},  "dq2world2.mid", WarpRedraw::Again};
inline constexpr Warp fromTheTower{{4, 2, 43},  {10, 1, 17}, "LaColorD.mid",  WarpRedraw::Again};
inline constexpr Warp backToTower {{10, 1, 17}, {4, 2, 43},  "A-Btower.mid",  WarpRedraw::Again};
// clang-format on

// --- Worlds entered here. ---

inline constexpr WorldFiles finalPuzzle{"VyFinal.bgx", "VyFinal.bbi", "VyFinal.anm", "VyFinal.exi",
                                        "VyFinal.bid", "VyFinal.gab", "VyFinal.gai", "Scripts.aid"};
inline constexpr WorldFiles worldOfWater{"Vywater.bgx", "Vywater.bbi", "Vywater.anm", "Vywater.exi",
                                         "Vywater.bid", "Vywater.gab", "Vywater.gai", "scripts.aid"};
inline constexpr WorldFiles worldOfElectricity{"VyElectric.bgx", "VyElectric.bbi", "VyElectric.anm", "VyElectric.Exi",
                                               "VyElectric.bid", "VyElectric.gab", "VyElectric.gai", "Scripts.aid"};

// Wire A of the World of Electricity, made again in its room (5, 1) right after that world is loaded.
inline constexpr std::array wireA{
    TileChange{5, 1, 6, 7, "8"},
    TileChange{5, 1, 5, 7, "8"},
    TileChange{5, 1, 4, 7, "8"},
    TileChange{5, 1, 3, 7, "8"},
    TileChange{5, 1, 2, 7, "8"},
    TileChange{5, 1, 1, 6, "1", WallChange::Floor},
    TileChange{5, 1, 1, 5, "1", WallChange::Floor},
};

inline constexpr const char* VuvedasSign =
    "Hey Tarq! I couldn't find you so I left you a sign. Anyway, I think that we are not alone. I believe that there "
    "are other people here with us. Listen, I found something else. I left it 4 steps south of the lone tree. I hope "
    "I find you soon. -Vuveda";

// --- The gates of room (6, 6): each opens in three stages once its sockets are filled. ---

struct Gate {
    Place place;                 // walked against, it opens
    std::array<int, 8> sockets;  // Flags positions that must be 1; 0 fills a short list
    std::array<TileChange, 1> stage1;
    std::array<TileChange, 2> stage2;
    std::array<TileChange, 4> stage3;
    const char* text;
    int opened;  // Flags position
};

constexpr TileChange gateFloor(int xTile, int yTile) { return {6, 6, xTile, yTile, "8", WallChange::Floor}; }

inline constexpr Gate gateOfTwo{
    {6, 6, 56},
    {WaterSocket, ElectricSocket},
    {gateFloor(1, 6)},
    {gateFloor(1, 7), gateFloor(1, 5)},
    {gateFloor(1, 4), gateFloor(2, 4), gateFloor(1, 8), gateFloor(2, 8)},
    "The Gate of Two is open!",
    GateOfTwoOpen,
};

inline constexpr Gate gateOfEight{
    {6, 6, 6},
    {WaterSocket, ElectricSocket, IceSocket, FireSocket, SkySocket, DeadSocket, StormSocket, ShadowSocket},
    {gateFloor(6, 1)},
    {gateFloor(5, 1), gateFloor(7, 1)},
    {gateFloor(4, 2), gateFloor(8, 2), gateFloor(4, 1), gateFloor(8, 1)},
    "The Gate of Eight is open! YEA! LET'S GO!",
    GateOfEightOpen,
};

// --- The crystal display of room (6, 4): one place for each second crystal. ---

struct DisplayPlace {
    int crystal;  // Flags2 position
    TileChange shown;
};

// clang-format off
inline constexpr std::array crystalDisplay{
    //           second crystal         its place and code
    DisplayPlace{WaterSecondCrystal,    {6, 4, 2, 3,  "T"}},
    DisplayPlace{ElectricSecondCrystal, {6, 4, 2, 5,  "W"}},
    DisplayPlace{IceSecondCrystal,      {6, 4, 2, 7,  "["}},
    DisplayPlace{FireSecondCrystal,     {6, 4, 2, 9,  "]"}},
    DisplayPlace{SkySecondCrystal,      {6, 4, 10, 3, "^"}},
    DisplayPlace{DeadSecondCrystal,     {6, 4, 10, 5, "_"}},
    DisplayPlace{StormSecondCrystal,    {6, 4, 10, 7, "`"}},
    DisplayPlace{ShadowSecondCrystal,   {6, 4, 10, 9, "c"}},
};
// clang-format on

// --- The gold orbs: each waits, as a wall, until the one before it has been taken. ---

// Which story list a position is in.
enum class StoryList { Flags, Flags2 };

struct GoldOrb {
    int xRoom, yRoom, xTile, yTile;
    int target;
    StoryList shownAfterList;
    int shownAfter;  // the position in that list that must be 1
    int taken;       // Flags2 position
    const char* item;
};

// clang-format off
inline constexpr std::array goldOrbs{
    //      room     tile    target  shown after                                  taken             item
    GoldOrb{9, 4,    5, 7,   71,     StoryList::Flags,  GateOfEightOpen,         GoldOrb1,         "Gold Orb 1"},
    GoldOrb{10, 8,   6, 9,   94,     StoryList::Flags2, GoldOrb1,                GoldOrb2,         "Gold Orb 2"},
    GoldOrb{7, 9,    6, 6,   61,     StoryList::Flags2, GoldOrb2,                GoldOrb3,         "Gold Orb 3"},
    GoldOrb{6, 2,    2, 2,   13,     StoryList::Flags2, GoldOrb3,                GoldOrb4,         "Gold Orb 4"},
    GoldOrb{1, 10,   2, 6,   57,     StoryList::Flags2, GoldOrb4,                GoldOrb5,         "Gold Orb 5"},
};
// clang-format on

// --- The picture puzzle of room (5, 10): a 3 x 3 grid of view cells. ---

inline constexpr int Hold = 0;  // imgHero2, which holds the picture a turn moves out

struct PuzzleTurn {
    int target;
    std::array<std::array<int, 2>, 4> moves;  // {a, b}: cell a is given the picture of cell b
};

// clang-format off
inline constexpr std::array puzzleTurns{
    PuzzleTurn{6,  {{{Hold, 28}, {28, 61}, {61, 94}, {94, Hold}}}},   // the middle column, upwards
    PuzzleTurn{33, {{{Hold, 31}, {31, 28}, {28, 25}, {25, Hold}}}},   // row A, towards the right
    PuzzleTurn{56, {{{Hold, 58}, {58, 61}, {61, 64}, {64, Hold}}}},   // row B, towards the left
    PuzzleTurn{99, {{{Hold, 97}, {97, 94}, {94, 91}, {91, Hold}}}},   // row C, towards the right
};
// clang-format on

// Solved when each of these pairs shows one picture: each column is then a single picture.
inline constexpr std::array<std::array<int, 2>, 6> puzzleSolvedPairs{
    {{25, 58}, {94, 61}, {97, 64}, {64, 31}, {61, 28}, {91, 58}}};

// --- Warps. ---

// clang-format off
//                                  from          to           music
inline constexpr Warp millToTheWell{{8, 9, 113},  {10, 1, 105}, "LaColorD.mid",  WarpRedraw::Again};
inline constexpr Warp wellToTheMill{{10, 1, 105}, {8, 9, 113},  "S-Wmill.mid",   WarpRedraw::Again};
inline constexpr Warp volcanoBack  {{10, 2, 109}, {8, 10, 101}, "dq2world2.mid", WarpRedraw::No};
// clang-format on

// --- Worlds entered here. ---

inline constexpr WorldFiles worldOfIce{"Vyice.bgx", "Vyice.bbi", "Vyice.anm", "Vyice.exi",
                                       "Vyice.bid", "Vyice.gab", "Vyice.gai", "Scripts.aid"};
inline constexpr WorldFiles lostLevel{"VyLost1.bgx", "VyLost1.bbi", "VyLost1.anm", "VyLost1.exi",
                                      "VyLost1.bid", "VyLost1.GAB", "VyLost1.gai", "Scripts.aid"};
inline constexpr WorldFiles turboLevel{"VyLost2.bgx", "VyLost2.bbi", "VyLost2.anm", "VyLost2.exi",
                                       "VyLost2.bid", "VyLost2.GAB", "VyLost2.gai", "Scripts.aid"};

// What happens between the title box and the first drawing of a world.
enum class BeforeDrawing { Nothing, ScreenFlashing };

struct Entrance {
    Place door;
    int openedBy;  // Flags position that must be 1, or 0 for none
    WorldFiles files;
    const char* title;
    BeforeDrawing beforeDrawing;
};

// clang-format off
inline constexpr std::array entrances{
    Entrance{{8, 2, 40}, 0,
             {"VyFire.bgx", "VyFire.bbi", "VyFire.anm", "VyFire.exi", "VyFire.bid", "VyFire.gab", "VyFire.gai", "Scripts.aid"},
             "The World of Fire", BeforeDrawing::Nothing},
    Entrance{{7, 6, 61}, SproutWatered,
             {"VySky.bgx", "VySky.bbi", "VySky.anm", "VySky.exi", "VySky.bid", "VySky.gab", "VySky.gai", "Scripts.aid"},
             "The World of The Sky", BeforeDrawing::Nothing},
    Entrance{{7, 10, 28}, 0,
             {"VyDead.bgx", "VyDead.bbi", "VyDead.anm", "VyDead.exi", "VyDead.bid", "VyDead.gab", "VyDead.gai", "Scripts.aid"},
             "The World of The Dead", BeforeDrawing::Nothing},
    Entrance{{3, 10, 81}, 0,
             {"Vystorm.bgx", "VyStorm.bbi", "VyStorm.anm", "VyStorm.exi", "VyStorm.bid", "VyStorm.gab", "VyStorm.gai", "Scripts.aid"},
             "The World of Storms", BeforeDrawing::ScreenFlashing},
    Entrance{{4, 1, 83}, 0,
             {"Vyshadow.bgx", "VyShadow.bbi", "VyShadow.anm", "VyShadow.exi", "VyShadow.bid", "VyShadow.gab", "VyShadow.gai", "Scripts.aid"},
             "The World of Shadows", BeforeDrawing::Nothing},
};
// clang-format on

// --- Tiles that a trigger changes and the entry rules change again. ---

// Zuza's cage once it is open; the laser switch shows it has fired.
inline constexpr std::array zuzaFree{
    TileChange{7, 2, 9, 9, "U"},
    TileChange{7, 2, 6, 3, "Y", WallChange::Wall},
    TileChange{7, 2, 6, 2, "H", WallChange::Floor},
    TileChange{7, 2, 5, 2, "H", WallChange::Floor},
    TileChange{7, 2, 5, 3, "8", WallChange::Floor},
};

// The Sky Crystal clears the rubble of room (3, 4).
inline constexpr std::array rubbleCleared{TileChange{3, 4, 3, 11, "8", WallChange::Floor}};
// The Bend Block set into the laser's path in room (7, 2), and its place in room (8, 10) once taken.
inline constexpr TileChange bendBlockSetIn{7, 2, 5, 6, "\\"};
inline constexpr TileChange bendBlockTaken{8, 10, 8, 3, "8", WallChange::Floor};
// The fourth gold orb's place, once taken, stays open.
inline constexpr TileChange fourthOrbTaken{6, 2, 2, 2, "8", WallChange::Floor};
// The eight second crystals open the crystal display's doors in room (6, 4).
inline constexpr std::array displayDoorsOpen{TileChange{6, 4, 6, 7, "5", WallChange::Floor},
                                             TileChange{6, 4, 6, 3, "5", WallChange::Floor}};
// Vuveda's stall in room (10, 8) once the Electric Crystal and the Water Token are taken.
inline constexpr std::array vuvedasStall{TileChange{10, 8, 8, 2, "B", WallChange::Wall}};
// With the Fire Crystal Zuza has gone to the vine of room (7, 6) and left his cell open.
inline constexpr std::array zuzaAtTheVine{TileChange{7, 6, 9, 6, "Y", WallChange::Wall},
                                          TileChange{7, 2, 6, 3, "8", WallChange::Floor}};
// The picture puzzle solved: the gate of room (5, 10) opens.
inline constexpr std::array puzzleGateOpens{TileChange{5, 10, 11, 6, "8", WallChange::Floor}};
// The Turbo level's door in room (1, 3).
inline constexpr std::array turboDoorOpens{TileChange{1, 3, 5, 7, "7", WallChange::Floor}};

// The laser of room (7, 2) at Zuza's cage: it fires (cut-scenes 13 and 14) and, without the Bend
// Block, misses.
inline constexpr std::array zuzaLaserFires{TileChange{7, 2, 9, 9, "V"}};
inline constexpr std::array zuzaLaserMisses{TileChange{7, 2, 9, 9, "U"}};

// A game loaded in the bomb shelter, room (9, 10), with the eight second crystals and without the
// Lost Crystal: its walls close and a way opens in its north wall.
inline constexpr std::array shelterTrick{
    TileChange{9, 10, 11, 4, "J", WallChange::Wall},
    TileChange{9, 10, 11, 10, "J", WallChange::Wall},
    TileChange{9, 10, 6, 1, "G", WallChange::Floor},
};

// The RED SWORD's place in room (2, 3) once it is taken.
inline constexpr std::array swordTaken{
    TileChange{2, 3, 3, 9, "4", WallChange::Floor},
    TileChange{2, 3, 2, 9, "4", WallChange::Floor},
    TileChange{2, 3, 2, 10, "4", WallChange::Floor},
    TileChange{2, 3, 3, 10, "4", WallChange::Floor},
};

// --- Conversations. ---

inline constexpr std::array zuzaRescued{
    Line{"Vy_Zuza.bmp",
         "Wow! Finally, I am free! I never thought that someone else would come to this forsaken place. Please, kind "
         "man, tell me your name!"},
    Line{"Vy_Tarq.bmp", "My name is Tarq-Osmund. And what is your name?"},
    Line{"Vy_Zuza.bmp",
         "I am Zuza. I did not come here by my own will. I was taken in my sleep by a strange shadow. I found myself "
         "here."},
    Line{"Vy_Tarq.bmp",
         "A shadow? I've been hearing a lot about this 'shadow'. He's up to something. I am trying to escape this "
         "place to defeat him."},
    Line{"Vy_Zuza.bmp",
         "Well, I will be with you all the way, in repayment for rescuing me. I shall do anything you ask."},
    Line{"Vy_Tarq.bmp", "Do you know where I can find the Sacred Amulet?"},
    Line{"Vy_Zuza.bmp", "I am sorry, my friend, but I have no amulets. But I can give you my crest. Will that work?"},
    Line{"Vy_Ex.bmp", "You got the Zuza Seal!"},
    Line{"Vy_Zuza.bmp",
         "You may keep it for now, but I would like it back. That was given to me by the spirit Zedodu."},
    Line{"Vy_Tarq.bmp",
         "Thank you very much. It was nice to meet you. But if you'd excuse me, I have a volcano to jump into."},
    Line{"Vy_Zuza.bmp",
         "It was a pleasure. I shall see you later then. Above all, remember this: Be brave. Never fear anything."},
};

inline constexpr std::array lookingGlass{
    Line{"Vy_Zuza.bmp",
         "Hello. I could not help but notice that you have a genuine Gasha vine growing here. How did you plant it? "
         "Where did you find the seed?"},
    Line{"Vy_Tarq.bmp",
         "Um... Actually, I didn't plant it. It's been there since I came here. I have figured that there is "
         "something special about it, but I don't know what."},
    Line{"Vy_Zuza.bmp",
         "Well. Gasha vines are huge vines that grow all the way to the heavens. People use them to climb to the sky "
         "world. This one is premature. You need magic water to make it grow."},
    Line{"Vy_Tarq.bmp", "Magic Water? What is that? I don't think I've run into any of that yet!"},
    Line{"Vy_Zuza.bmp",
         "Of corse you have! Magic water is mixed in with normal water all the time! If there is a plentiful supply "
         "of water somewhere, You're sure to find some magic water there. Do you know of any water sources?"},
    Line{"Vy_Tarq.bmp", "Yes!! There was a whole world of water. I still know how to get there, too."},
    Line{"Vy_Zuza.bmp",
         "Excellent. I will give you this Looking Glass to find magic water. Just reflect the image of the water "
         "with it. Magic water will seem to shine gold."},
    Line{"Vy_Ex.bmp", "You got the Looking Glass!"},
};

inline constexpr std::array sproutWatered{
    Line{"Vy_Tarq.bmp", "Nothing Happened!"},
    Line{"Vy_Zuza.bmp", "What? Of corse something happened! The stalk grew! Don't you see?"},
    Line{"Vy_Tarq.bmp", "Um... No. I still see a sprout."},
    Line{"Vy_Zuza.bmp",
         "Ahahaha! Of corse you still se a sprout. You cannot physically climb to the sky world, only your spirit "
         "goes there. If you step on it, it will take you there."},
};

inline constexpr std::array vuvedasHint{
    Line{"Vy_Zuza.bmp",
         "Oh! I almost forgot! Your friend Vuveda wanted me to tell you something. After you obtain all of the "
         "crystals, re-load your game from the bomb shelter and something odd will happen."},
    Line{"Vy_Metabble.bmp",
         "Yes! Yes! He is correct! Also, try taking the long way up the mountain again! The skull's eyes are "
         "keyholes!!"},
    Line{"Vy_Tarq.bmp", "Um... Thanks. I don't know what that all means, but I'll figure it out."},
    Line{"Vy_Metabble.bmp", "BYE!!"},
};

inline constexpr const char* GatesHint =
    "Hey There! It looks like you need to collect lots of crystals in order to pass through the gates. When you get "
    "the crystals, be sure to put them in the black holes in front of the gates. Only a certain crystal will fit into "
    "each hole. Once enough holes are filled, you should be able to open the gate with your bare hands! Hope that "
    "helps! -Vuveda";

}  // namespace vy::overworld
