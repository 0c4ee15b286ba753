#pragma once
// What both halves of the overworld's script are written in, besides the words of every world
// script: dialogue as a list of lines, passages that open when walked against and warps between two
// places, over the overworld's tables.
#include <span>
#include <string>

#include "scripts/OverworldTables.h"
#include "scripts/WorldScript.h"

namespace vy::overworld {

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
        if (!(walkedAgainst(passage.place) && flag(passage.flag) == 0)) return;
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
        if (!walkedAgainst(warp.from)) return;
        teleport(warp.to);
        if (warp.redraw == WarpRedraw::Again) draw();
        music(warp.music);
    }

    // Switches the Lens of Truth off and takes every cell's border away (the lost levels).
    void lensOff() {
        state().lensOfTruth = Off;
        for (int cell = 1; cell <= 121; ++cell) window().Map(cell).setBorder(false);
    }
};

}  // namespace vy::overworld
