#pragma once
// The shipped worlds in a program folder and a hero who finds his way through them with the
// player's keys: the shortest way over the cells the map lets him walk on, around the cells that a
// trigger watches, found again in every room (each drawing re-applies the story to the tables).
// World walks start from the overworld's arrival and go in and out of the worlds by their doors.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "data/DataReader.h"
#include "data/Place.h"
#include "data/TextOps.h"
#include "scripts/OverworldRig.h"

namespace vy::test {

using ui::vk::Down;
using ui::vk::Left;
using ui::vk::Right;
using ui::vk::Up;

using vy::Place;

// The shipped worlds in the program folder, with a plain picture for every picture they name; the
// hero on cell 98 of overworld room (7, 7), where the Darkness portal leaves him.
struct StoryWalkRig : OverworldRig {
    // Cells the way goes around (those that a trigger watches), unless one is the goal.
    std::set<Place> avoid;
    // Rooms where one key slides the hero on until a wall or the view's edge stops him, and steps the
    // engine allows onto a wall; none unless a walk says so.
    std::function<bool(int x, int y)> slides;
    std::function<bool(const Place& from, int key)> stepsOntoWall;

    // Runs of the world script in step mode, one for every key the hero presses, by the world he
    // pressed it in.
    std::map<std::string, int> stepRunsIn;
    int stepRuns() const {
        int total = 0;
        for (const auto& [world, runs] : stepRunsIn) total += runs;
        return total;
    }

    StoryWalkRig() {
        auto dispatch = game.runWorldScript;
        game.runWorldScript = [this, dispatch](ScriptMode mode) {
            if (mode == ScriptMode::Step) ++stepRunsIn[state.worldName];
            dispatch(mode);
        };
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(VY_TESTS_ROOT "/../content/worlds")) {
            const std::string name = entry.path().filename().string();
            if (name == "CMakeLists.txt" || name == "README.md") continue;
            for (const auto& old : fs::directory_iterator(folder.file("Data"))) {
                if (data::upper(old.path().filename().string()) == data::upper(name)) fs::remove(old.path());
            }
            fs::copy_file(entry.path(), folder.file("Data/" + name));
            if (entry.path().extension() == ".bid") {
                data::DataReader reader(entry.path().string());
                while (reader.next()) {
                    if (auto picture = reader.next()) folder.write("Graphics/" + *picture, bmpBytes(33, 33));
                }
            }
        }
        // The Darkness portal's way out.
        comeBack(98, 7, 7, "faxtown.mid");
        frm.Teleport(7, 7, 98);
    }

    // Another world's exit: the overworld's files with a start place and music, then a drawing. What
    // the hero last walked against was in that world.
    void comeBack(int cell, int x, int y, const std::string& music) {
        state.targetCell = 0;
        frm.LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid",
                      cell, x, y, music);
        frm.LoadWorldTables("VyOverWorld.gab", "VyOverWorld.gai", "Scripts.aid");
        frm.DrawMap();
    }

    Place here() const { return {state.mapPosX, state.mapPosY, state.index}; }

    // Whether the hero may stand on a cell: the view's wall codes for the room on screen, the
    // world's wall rows for the others (which is how they will be drawn).
    bool open(const Place& p) const {
        if (p.x == state.mapPosX && p.y == state.mapPosY) return frm.Map(p.cell).tag() == "0";
        if (!frm.roomExists(p.x, p.y)) return false;
        const int r = p.y * 11 + (p.cell - 1) / 11 + 1 - 11;
        const auto c = static_cast<std::size_t>(p.x * 11 + (p.cell - 1) % 11 - 11);
        return state.wallRows.text(r).at(c) == '0';
    }

    // Where one key takes the hero from a cell, if it can: one step, and in a room that slides, on
    // until the next cell blocks or he stands on the view's edge.
    std::optional<Place> next(const Place& p, int key) const {
        std::optional<Place> to = step(p, key);
        if (!to || !slides || !slides(to->x, to->y)) return to;
        while (!onEdge(to->cell, key)) {
            const std::optional<Place> further = step(*to, key);
            if (!further) break;
            to = further;
        }
        return to;
    }

    static bool onEdge(int cell, int key) {
        const int column = (cell - 1) % 11, row = (cell - 1) / 11;
        return (key == Up && row == 0) || (key == Down && row == 10) || (key == Left && column == 0) ||
               (key == Right && column == 10);
    }

    // One step: to the next cell, or off the edge to the next room.
    std::optional<Place> step(const Place& p, int key) const {
        Place to = p;
        const int column = (p.cell - 1) % 11, row = (p.cell - 1) / 11;
        if (key == Up) row == 0 ? (--to.y, to.cell += 110) : to.cell -= 11;
        if (key == Down) row == 10 ? (++to.y, to.cell -= 110) : to.cell += 11;
        if (key == Left) column == 0 ? (--to.x, to.cell += 10) : to.cell -= 1;
        if (key == Right) column == 10 ? (++to.x, to.cell -= 10) : to.cell += 1;
        const bool forced = to.x == p.x && to.y == p.y && stepsOntoWall && stepsOntoWall(p, key);
        if (!forced && !open(to)) return std::nullopt;
        return to;
    }

    // The keys of the shortest way over open cells, around every trigger's cell but the goal's;
    // empty when there is none (or when the hero is there).
    std::vector<int> way(const Place& goal) const {
        std::map<Place, std::pair<Place, int>> cameFrom;
        std::deque<Place> queue{here()};
        cameFrom[here()] = {here(), 0};
        while (!queue.empty() && !cameFrom.contains(goal)) {
            const Place p = queue.front();
            queue.pop_front();
            for (int key : {Up, Down, Left, Right}) {
                const std::optional<Place> to = next(p, key);
                if (!to || cameFrom.contains(*to) || (avoid.contains(*to) && *to != goal)) continue;
                cameFrom[*to] = {p, key};
                queue.push_back(*to);
            }
        }
        std::vector<int> keys;
        if (!cameFrom.contains(goal)) return keys;
        for (Place p = goal; p != here(); p = cameFrom.at(p).first) keys.insert(keys.begin(), cameFrom.at(p).second);
        return keys;
    }

    // Walks there. Every drawing re-applies the story to the other rooms' tables, so the way is
    // found again in each new room.
    bool walkTo(const Place& goal) {
        const std::string world = state.worldName;
        while (!(here() == goal)) {
            const std::vector<int> keys = way(goal);
            if (keys.empty()) {
                ADD_FAILURE() << "no way from room (" << here().x << ", " << here().y << ") cell " << here().cell
                              << " to room (" << goal.x << ", " << goal.y << ") cell " << goal.cell;
                return false;
            }
            for (int key : keys) {
                const Place before = here();
                press(key);
                if (state.worldName != world || here() == before) {
                    ADD_FAILURE() << "stopped in room (" << here().x << ", " << here().y << ") cell " << here().cell
                                  << " of " << state.worldName << " on the way to room (" << goal.x << ", " << goal.y
                                  << ") cell " << goal.cell;
                    return false;
                }
                // A new room, or a slide or a warp that took him elsewhere: the way is found again.
                if (here().x != before.x || here().y != before.y || !(next(before, key) == here())) break;
            }
        }
        return true;
    }

    // Walks up to a cell of a room and then against it (or onto it), from a side that can be
    // reached; the story is read from that last key on.
    bool touch(int x, int y, int cell) {
        for (bool redrawn : {false, true}) {
            if (redrawn) press(ui::vk::Enter);
            for (int key : {Up, Down, Left, Right}) {
                const int from = cell + (key == Up ? 11 : key == Down ? -11 : key == Left ? 1 : -1);
                if (from < 1 || from > 121 || (key == Left && cell % 11 == 0) || (key == Right && cell % 11 == 1)) {
                    continue;
                }
                const Place start{x, y, from};
                if (!(here() == start) && (!open(start) || way(start).empty())) continue;
                if (!walkTo(start)) return false;
                traceLines.str("");
                press(key);
                return state.targetCell == cell;
            }
        }
        ADD_FAILURE() << "no way from room (" << here().x << ", " << here().y << ") cell " << here().cell
                      << " to the cells around cell " << cell << " of room (" << x << ", " << y << ")";
        return false;
    }
};

}  // namespace vy::test
