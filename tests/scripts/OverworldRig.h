#pragma once
// The game window with the real world scripts on an overworld of our own: 10 x 10 rooms of floor
// (code "1", passable) whose pictures all come from one file, so that only the pictures' identity
// tells them apart, plus small worlds of the same kind to be entered. What happened is read back
// from the trace as a story: scenes, boxes, dialogue, worlds loaded, music and drawings, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SaveFile.h"
#include "engine/EngineRig.h"
#include "scripts/RunWorldScript.h"
#include "ui/VirtualKeys.h"

namespace vy::test {

// A world of roomsX x roomsY rooms, all floor (or all wall), with the picture list long enough for every tile code
// the overworld writes; the hero starts on cell of room (x, y).
struct FixtureWorld {
    int roomsX = 1, roomsY = 1;
    int startCell = 61, startX = 1, startY = 1;
    std::string music = "Music.mid";
    int messagePoints = 0;  // how many points, all inactive, in room (1, 1); the odd ones show once
    char wall = '0';        // the wall code of every tile
};

// A tile of a world: its room and its place in the room.
struct TileAt {
    int xRoom, yRoom, xTile, yTile;
};

struct OverworldRig : EngineRig {
    // A new game, or with a save the game loaded from slot 1 as the title menu opens it.
    explicit OverworldRig(const data::SaveData* save = nullptr) {
        recordDialogue();
        // Dialogue goes into the trace too, in its place among the other events.
        game.showTransmission = [this](const std::string& portrait, const std::string& text) {
            said.emplace_back(portrait, text);
            app.trace().event("said", {{"portrait", portrait}, {"text", text}});
        };
        writeWorld("VyOverWorld", FixtureWorld{10, 10, 98, 7, 7, "faxtown.mid", 25});
        wireWorldScripts(game);
        if (save) {
            data::writeSaveFile(state.folders.savePath + data::saveFileName(1), *save);
            state.loadRequested = On;
            state.loadSlot = 1;
        }
        start();
        state.screenFlashing = Off;
    }

    void writeWorld(const std::string& base, const FixtureWorld& world) {
        std::string tiles, walls;
        for (int row = 1; row <= world.roomsY * 11; ++row) {
            tiles += std::string(static_cast<std::size_t>(world.roomsX * 11), '1') + "\r\n";
            walls += std::string(static_cast<std::size_t>(world.roomsX * 11), world.wall) + "\r\n";
        }
        writeData(base + ".bgx", tiles);
        writeData(base + ".bbi", walls);
        writeData(base + ".anm", "");
        writeData(base + ".exi", "\"" + world.music + "\"," + std::to_string(world.startCell) + "," +
                                     std::to_string(world.startX) + "," + std::to_string(world.startY) + "\r\n");
        std::string pictures;
        // Floor "8" has a picture file of its own, so that a drawing shows whether a tile is "8".
        for (int k = 1; k <= 47; ++k)
            pictures += std::to_string(k) + (k == 8 ? ",\"Other.bmp\"\r\n" : ",\"Floor.bmp\"\r\n");
        writeData(base + ".bid", pictures);
        std::string texts, points;
        for (int k = 1; k <= world.messagePoints; ++k) {
            texts += "\"Point " + std::to_string(k) + "\"\r\n";
            points += "11120" + std::string(k % 2 ? "1" : "0") + "\r\n";  // room (1, 1), cell 1, portrait 2
        }
        if (world.messagePoints == 0) {  // a world holds one point at least; this one never fires
            texts = "\"Nothing\"\r\n";
            points = "111200\r\n";
        }
        writeData(base + ".gab", texts);
        writeData(base + ".gai", points);
    }

    // Loads the overworld as another world's exit does, without drawing.
    void loadOverworld(int x = 7, int y = 7, int cell = 98) {
        frm.LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid",
                      cell, x, y, "faxtown.mid");
        frm.LoadWorldTables("VyOverWorld.gab", "VyOverWorld.gai", "Scripts.aid");
    }
    // The same, and draws once (so the entry rules have run on the tables, while the view shows the
    // data files' tiles).
    void enterOverworld(int x = 7, int y = 7, int cell = 98) {
        loadOverworld(x, y, cell);
        frm.DrawMap();
    }

    // Puts the hero on a cell of a room (a teleport, which draws) and forgets what came before.
    void standAt(int x, int y, int cell) {
        frm.Teleport(x, y, cell);
        state.targetCell = 0;
        traceLines.str("");
    }
    // Stands next to a cell and tries to step onto it with one key.
    void walkAgainst(int x, int y, int fromCell, int key) {
        standAt(x, y, fromCell);
        press(key);
    }
    // A key that does not move the hero: the step half runs with TargetCell unchanged.
    void standStill() { press('Z'); }
    void press(int key, int times = 1) {
        for (int k = 0; k < times; ++k) EngineRig::press(key);
        keysPressed += times;
    }
    // Every key pressed through press(), for the figures of a walk.
    int keysPressed = 0;

    void setFlag(int n, const Value& value = 1) { state.flags.replaceItem(n, value); }
    void setFlag2(int n, const Value& value = 1) { state.flags2.replaceItem(n, value); }
    void setFlags(std::initializer_list<int> positions) {
        for (int n : positions) setFlag(n);
    }
    void setFlags2(std::initializer_list<int> positions) {
        for (int n : positions) setFlag2(n);
    }

    // The picture code and wall code of a tile in the world tables, as two characters.
    std::string tileAt(int xRoom, int yRoom, int xTile, int yTile) const {
        const int r = yRoom * 11 + yTile - 11;
        const auto c = static_cast<std::size_t>(xRoom * 11 + xTile - 12);
        return std::string{state.tileRows.text(r).at(c), state.wallRows.text(r).at(c)};
    }

    // The story since the last standAt, one entry per event of the given kinds:
    //   "scene N", "box TEXT", "PORTRAIT: TEXT", "world NAME", "music FILE", "draw X,Y".
    std::vector<std::string> story(const std::vector<std::string>& kinds = {"scene", "box", "said", "world"}) const {
        std::vector<std::string> out;
        std::istringstream lines(traceLines.str());
        for (std::string line; std::getline(lines, line);) {
            const std::string event = field(line, "event");
            auto wanted = [&](const char* kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
            if (event == "sequence" && wanted("scene")) out.push_back("scene " + field(line, "n"));
            if (event == "msgbox" && wanted("box")) out.push_back("box " + field(line, "text"));
            if (event == "said" && wanted("said")) out.push_back(field(line, "portrait") + ": " + field(line, "text"));
            if (event == "world" && wanted("world")) out.push_back("world " + field(line, "name"));
            if (event == "music" && wanted("music")) out.push_back("music " + field(line, "file"));
            if (event == "draw" && wanted("draw")) out.push_back("draw " + field(line, "x") + "," + field(line, "y"));
        }
        return out;
    }

    // The file name of the music playing now, without its folder.
    std::string musicPlaying() const {
        const std::string& path = frm.MediaPlayer1.fileName();
        return path.substr(path.find_last_of("/\\") + 1);
    }

private:
    // The value of one field of a trace line: a string without its quotes and escapes, or a number.
    static std::string field(const std::string& line, const std::string& key) {
        const std::string opening = "\"" + key + "\":";
        std::size_t at = line.find(opening);
        if (at == std::string::npos) return {};
        at += opening.size();
        std::string value;
        if (line[at] != '"') {
            while (at < line.size() && line[at] != ',' && line[at] != '}') value += line[at++];
            return value;
        }
        for (++at; at < line.size() && line[at] != '"'; ++at) {
            if (line[at] == '\\') ++at;
            value += line[at];
        }
        return value;
    }
};

}  // namespace vy::test
