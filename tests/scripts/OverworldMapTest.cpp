// The shipped overworld in the real game window: the places the story depends on are where the
// scripts look for them, with pictures that fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/TextOps.h"
#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "scripts/OverworldTables.h"
#include "scripts/WorldScripts.h"
#include "state/GameState.h"
#include "support/GameRig.h"

namespace vy::test {
namespace {

bool endsWithNoCase(std::string text, std::string end) {
    for (std::string* s : {&text, &end}) {
        std::transform(s->begin(), s->end(), s->begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The game window over the built game folder (its Data, Graphics and Music) instead of the base's
// empty one; world scripts run only when a test calls them.
struct ShippedRig : GameRig {
    FrmGame frm{game};
    std::vector<std::pair<std::string, std::string>> said;

    ShippedRig() {
        state.programFolder = VY_GAME_DIR;
        SetPaths(state);
        game.frmGame = &frm;
        game.runWorldScript = [](ScriptMode) {};
        game.showTransmission = [this](const std::string& portrait, const std::string& text) {
            said.emplace_back(portrait, text);
        };
        frm.load();
    }

    void loadOverworld() {
        frm.LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", 98,
                      7, 7, "faxtown.mid");
        frm.LoadWorldTables("VyOverWorld.gab", "VyOverWorld.gai", "Scripts.aid");
    }
    void drawRoom(int x, int y) {
        state.mapPosX = static_cast<std::int16_t>(x);
        state.mapPosY = static_cast<std::int16_t>(y);
        frm.DrawMap();
    }
    // The picture file shown in a cell of the room drawn last.
    std::string shown(int cell) const { return state.cellPictures.text(cell); }
    bool passable(int cell) const { return frm.Map(cell).tag() == "0"; }
    std::string picture(char code) const { return state.pictureNames.text(data::TileCodeValue(std::string(1, code))); }
};

TEST(OverworldMap, ArrivalIsFloorAndEveryEntranceIsAPassableDoorWithFloorBeside) {
    ShippedRig rig;
    rig.loadOverworld();
    rig.drawRoom(7, 7);
    EXPECT_TRUE(rig.passable(98));

    struct Door {
        const char* world;
        vy::Place place;  // where the script watches for the hero
        const char* picture;
    };
    // The hero steps onto (or against) the door, and every way back puts him onto it again.
    const auto& entrances = overworld::entrances;
    for (const Door& e : {Door{"Water", overworld::waterWorldDoor, "Ow_Door_Water.bmp"},
                          {"Electricity", overworld::electricWorldDoor, "Ow_Door_Electric.bmp"},
                          {"Ice", overworld::iceWorldDoor, "Ow_Door_Ice.bmp"},
                          {"Lost level", overworld::lostLevelDoor, "Ow_Door_Lost.bmp"},
                          {"Fire", entrances[0].door, "Ow_Door_Fire.bmp"},
                          {"Sky", entrances[1].door, "Ow_Sprout.bmp"},
                          {"Dead", entrances[2].door, "Ow_Door_Dead.bmp"},
                          {"Storms", entrances[3].door, "Ow_Door_Storm.bmp"},
                          {"Shadows", entrances[4].door, "Ow_Door_Shadow.bmp"}}) {
        SCOPED_TRACE(e.world);
        const int cell = e.place.cell;
        rig.drawRoom(e.place.x, e.place.y);
        EXPECT_TRUE(endsWithNoCase(rig.shown(cell), e.picture)) << rig.shown(cell);
        EXPECT_TRUE(rig.passable(cell));
        const bool floorBeside =
            rig.passable(cell - 11) || rig.passable(cell + 11) || rig.passable(cell - 1) || rig.passable(cell + 1);
        EXPECT_TRUE(floorBeside);
    }

    // The final puzzle's door stands sealed until the display is full; the Turbo level's door is
    // rock until the plate in front of it (cell 82, where its level's exit lands) is walked on.
    rig.drawRoom(6, 4);
    EXPECT_TRUE(endsWithNoCase(rig.shown(17), "Ow_Door_Final.bmp"));
    EXPECT_TRUE(rig.passable(17));
    EXPECT_FALSE(rig.passable(28));
    EXPECT_FALSE(rig.passable(72));
    rig.drawRoom(1, 3);
    EXPECT_FALSE(rig.passable(71));
    EXPECT_TRUE(rig.passable(82));
}

// Every room the hero can walk in is a place: it holds something besides grass, trees, bushes, a
// path and ponds (a stream that runs on over its edge counts), no two rooms look alike, and a path
// at a room's edge goes on into the next room instead of stopping at its grass.
TEST(OverworldMap, EveryWalkableRoomIsAPlaceOfItsOwnAndItsPathsGoOnNextDoor) {
    ShippedRig rig;
    rig.loadOverworld();
    const auto named = [](const std::string& file, std::initializer_list<const char*> starts) {
        const std::string name = file.substr(file.find_last_of("/\\") + 1);
        return std::any_of(starts.begin(), starts.end(), [&](const char* s) { return name.rfind(s, 0) == 0; });
    };
    const auto plain = [&](const std::string& file) {
        return named(file, {"Ow_Grass", "Ow_Trees", "Ow_Bush", "Ow_Path", "Ow_Water", "Ow_Shore"});
    };
    const auto water = [&](const std::string& file) { return named(file, {"Ow_Water", "Ow_Shore"}); };
    const auto grass = [&](const std::string& file) { return named(file, {"Ow_Grass"}); };
    const auto path = [&](const std::string& file) { return named(file, {"Ow_Path"}); };

    std::vector<std::vector<std::string>> rooms(101);  // pictures of room (x, y) at (y - 1) * 10 + x
    std::vector<std::vector<std::string>> seen;
    for (int y = 1; y <= 10; ++y) {
        for (int x = 1; x <= 10; ++x) {
            rig.drawRoom(x, y);
            std::vector<std::string>& cells = rooms[std::size_t((y - 1) * 10 + x)];
            bool walkable = false, feature = false;
            for (int cell = 1; cell <= 121; ++cell) {
                cells.push_back(rig.shown(cell));
                walkable = walkable || rig.passable(cell);
                const int tx = (cell - 1) % 11 + 1, ty = (cell - 1) / 11 + 1;
                const bool edge = tx == 1 || ty == 1 || tx == 11 || ty == 11;
                feature = feature || !plain(cells.back()) || (edge && water(cells.back()));
            }
            if (!walkable) continue;
            EXPECT_TRUE(feature) << "room (" << x << ", " << y << ") is only grass, trees, bushes, a path and ponds";
            EXPECT_EQ(std::find(seen.begin(), seen.end(), cells), seen.end()) << "room (" << x << ", " << y << ")";
            seen.push_back(cells);
        }
    }
    const auto at = [&](int x, int y, int tx, int ty) -> const std::string& {
        return rooms[std::size_t((y - 1) * 10 + x)][std::size_t((ty - 1) * 11 + tx - 1)];
    };
    for (int y = 1; y <= 10; ++y) {
        for (int x = 1; x <= 10; ++x) {
            for (int k = 1; k <= 11; ++k) {
                if (x < 10) {
                    const std::string &here = at(x, y, 11, k), &there = at(x + 1, y, 1, k);
                    EXPECT_FALSE((path(here) && grass(there)) || (grass(here) && path(there)))
                        << "room (" << x << ", " << y << ") east edge, row " << k;
                }
                if (y < 10) {
                    const std::string &here = at(x, y, k, 11), &there = at(x, y + 1, k, 1);
                    EXPECT_FALSE((path(here) && grass(there)) || (grass(here) && path(there)))
                        << "room (" << x << ", " << y << ") south edge, column " << k;
                }
            }
        }
    }
}

TEST(OverworldMap, TileCodesTheStoryWritesShowPicturesOfTheirRoles) {
    ShippedRig rig;
    rig.loadOverworld();
    const std::vector<std::pair<char, const char*>> roles = {
        {'J', "Ow_TrapWall.bmp"},       {'8', "Ow_RuinFloor.bmp"},    {'H', "Ow_Path.bmp"},
        {'I', "Ow_Gate.bmp"},           {'U', "Ow_SwitchDown.bmp"},   {'V', "Ow_SwitchUp.bmp"},
        {'S', "Ow_Vuveda.bmp"},         {'3', "Ow_CageOpen.bmp"},     {'Y', "Ow_Zuza.bmp"},
        {'P', "Ow_Bridge.bmp"},         {'B', "Ow_Sign.bmp"},         {'G', "Ow_Passage.bmp"},
        {'\\', "Ow_BendBlockSet.bmp"},  {'d', "Ow_Orb.bmp"},          {'e', "Ow_SkullEye_Lost.bmp"},
        {'f', "Ow_SkullEye_Turbo.bmp"}, {'T', "Ow_Socket_Water.bmp"}, {'W', "Ow_Socket_Electric.bmp"},
        {'[', "Ow_Socket_Ice.bmp"},     {']', "Ow_Socket_Fire.bmp"},  {'^', "Ow_Socket_Sky.bmp"},
        {'_', "Ow_Socket_Dead.bmp"},    {'`', "Ow_Socket_Storm.bmp"}, {'c', "Ow_Socket_Shadow.bmp"},
        {'5', "Ow_GateOpen.bmp"},       {'7', "Ow_Door_Turbo.bmp"},   {'4', "Ow_Path.bmp"},
        {'X', "Ow_Path.bmp"},           {'1', "Ow_Grass1.bmp"},
    };
    for (const auto& [code, file] : roles) EXPECT_EQ(rig.picture(code), file) << "code " << code;

    // The trap's thorns, written as the cut-scene writes them, show in the room and block.
    for (int ty = 8; ty <= 10; ++ty) rig.frm.ChangePicture(6, 7, 11, ty, "J", WallChange::Wall);
    rig.drawRoom(6, 7);
    for (int cell : {88, 99, 110}) {
        EXPECT_TRUE(endsWithNoCase(rig.shown(cell), "Ow_TrapWall.bmp"));
        EXPECT_FALSE(rig.passable(cell));
    }
    EXPECT_TRUE(rig.passable(105));  // the cell that springs the trap
}

TEST(OverworldMap, AMessagePointOnADoorSaysNothingTheOpenedDoorContradicts) {
    struct Change {
        int x, y, tx, ty;
        const char* code;
        WallChange wall;
    };
    struct Door {
        const char* what;
        const char* base;  // the world's files
        int x, y, cell;
        std::vector<Change> opening;  // as the story opens it
    };
    const std::vector<Door> doors = {
        {"the hedge gate of the straight run",
         "VyOverWorld",
         8,
         3,
         38,
         {{8, 3, 5, 4, "H", WallChange::Floor}, {8, 3, 4, 4, "I", WallChange::Wall}}},
        {"the Gate of Two",
         "VyOverWorld",
         6,
         6,
         56,
         {{6, 6, 1, 6, "8", WallChange::Floor}, {6, 6, 1, 5, "8", WallChange::Floor}}},
        {"the keyhole plate", "VyOverWorld", 10, 1, 100, {{10, 1, 1, 10, "G", WallChange::Floor}}},
        {"the slab of the final puzzle", "VyFinal", 3, 3, 72, {{3, 3, 6, 7, "1", WallChange::Floor}}},
    };
    // Words that say a way is shut; an opened door must not hear them.
    const std::vector<std::string> shut = {"block", "closed", "lies over", "needs a key", "must hold", "give way"};
    for (const Door& d : doors) {
        SCOPED_TRACE(d.what);
        for (const bool open : {false, true}) {
            ShippedRig rig;
            const std::string b = d.base;
            rig.frm.LoadWorld(b + ".bgx", b + ".bbi", b + ".anm", b + ".exi", b + ".bid", 0, 0, 0, "");
            rig.frm.LoadWorldTables(b + ".gab", b + ".gai", "Scripts.aid");
            if (open) {
                for (const Change& c : d.opening) rig.frm.ChangePicture(c.x, c.y, c.tx, c.ty, c.code, c.wall);
            }
            rig.drawRoom(d.x, d.y);
            EXPECT_EQ(rig.passable(d.cell), open);
            rig.frm.CheckCharacter(d.cell);
            if (!open) {
                EXPECT_FALSE(rig.said.empty()) << "the closed door has no message point";
                continue;
            }
            for (const auto& [portrait, text] : rig.said) {
                for (const std::string& word : shut) EXPECT_EQ(text.find(word), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
}  // namespace vy::test
