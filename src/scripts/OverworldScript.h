#pragma once
// What both halves of the overworld's script are written in, besides the words of every world
// script: tile changes as data, the files of a world to switch to, dialogue as a list of lines,
// passages that open when walked against and warps between two places.
#include <span>
#include <string>

#include "scripts/WorldScript.h"
#include "state/StoryFlags.h"

namespace vy::overworld {

using vy::TileChange;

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
    int target;  // TargetCell that opens it
    int flag;    // Flags position it sets
    int key;     // Flags2 position that must be 1, or 0 for none
    TileChange tiles[2];
    int tileCount;
    FlagSet flagSet;
};

// Whether a warp redraws once more after its teleport.
enum class WarpRedraw { Again, No };

// Walking against a cell of one room moves the hero to a cell of another and changes the music.
struct Warp {
    int fromX, fromY, target;
    int toX, toY, toCell;
    const char* music;
    WarpRedraw redraw;
};

class OverworldScript : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    // Each line in turn, each waited for.
    void talk(std::span<const Line> lines) {
        for (const Line& line : lines) say(line.portrait, line.text);
    }

    // LoadWorld with the world's five map files and no position or music of ours (its entry file
    // gives them), then its message tables and the portraits.
    void openWorld(const WorldFiles& files) {
        loadWorld(files.bgx, files.bbi, files.anm, files.exi, files.bid);
        window().LoadWorldTables(files.gab, files.gai, files.aid);
    }

    // Character 5 of a message point (whether it is active) becomes c. A point the world's table does
    // not hold, or one too short to be a point, is left alone.
    void setMessagePointActive(int position, char c) {
        const List& points = state().messagePoints;
        if (!points.has(position)) return;
        const std::string code = points.text(position);
        if (code.size() < 6) return;
        setMessagePoint(position, code.substr(0, 4) + c + code.substr(code.size() - 1));
    }

    bool open(const Passage& passage) const { return flag(passage.flag) == 1; }
    void showOpen(const Passage& passage) {
        apply(std::span(passage.tiles, static_cast<std::size_t>(passage.tileCount)));
    }
    // The step trigger of a passage.
    void tryPassage(const Passage& passage) {
        if (!(room(10, 1) && target(passage.target) && flag(passage.flag) == 0)) return;
        if (passage.key != 0 && !(flag2(passage.key) == 1)) return;
        showOpen(passage);
        if (passage.flagSet == FlagSet::BeforeRedraw) {
            setFlag(passage.flag);
            draw();
        } else {
            draw();
            setFlag(passage.flag);
        }
    }

    // The step trigger of a warp.
    void tryWarp(const Warp& warp) {
        if (!(room(warp.fromX, warp.fromY) && target(warp.target))) return;
        teleport(warp.toX, warp.toY, warp.toCell);
        if (warp.redraw == WarpRedraw::Again) draw();
        music(warp.music);
    }

    // Switches the Lens of Truth off and takes every cell's border away (the lost levels).
    void lensOff() {
        state().lensOfTruth = Off;
        for (int cell = 1; cell <= 121; ++cell) window().Map(cell).setBorder(false);
    }
};

// The passages of room (10, 1).
// clang-format off
//                                target  its flag                    key carried                    tiles, in order                                         count  flag set
inline constexpr Passage passageA{64,     story::flags::PassageAOpen, 0,                             {{10, 1, 9, 6, "G", "NO"},  {10, 1, 8, 6, "G", "NO"}},  2,     FlagSet::BeforeRedraw};
inline constexpr Passage passageB{28,     story::flags::PassageBOpen, 0,                             {{10, 1, 6, 3, "G", "NO"},  {10, 1, 6, 4, "G", "NO"}},  2,     FlagSet::BeforeRedraw};
inline constexpr Passage passageC{58,     story::flags::PassageCOpen, 0,                             {{10, 1, 3, 6, "G", "NO"},  {10, 1, 4, 6, "G", "NO"}},  2,     FlagSet::BeforeRedraw};
inline constexpr Passage passageD{94,     story::flags::PassageDOpen, 0,                             {{10, 1, 6, 9, "G", "NO"},  {10, 1, 6, 8, "G", "NO"}},  2,     FlagSet::AfterRedraw};
inline constexpr Passage passageE{100,    story::flags::PassageEOpen, story::flags2::CarriesWallKey, {{10, 1, 1, 10, "G", "NO"}, {}},                        1,     FlagSet::AfterRedraw};
// clang-format on

}  // namespace vy::overworld
