#pragma once
// The words a world script is written in. A world's script is a class derived from WorldScript with
// an entry half (runs after every redraw and re-applies what the story has changed) and a step half
// (runs after every key and reacts to where the hero is and what he walked into):
//
//     void entry() override {
//         if (flag(TrapSprung) == 1) change(6, 7, 11, 8, "J", WallChange::Wall);
//     }
//     void step() override {
//         if (on(trap) && flag(TrapSprung) == 0) { scene(1); setFlag(TrapSprung); }
//         if (walkedAgainst(lever)) say("Vy_Tarq.bmp", "A switch!");
//     }
//
// The places a script watches are named once in its world's tables header (`inline constexpr Place
// trap{6, 7, 61};`), where the validator reads them too.
// Flag tests compare values so that the number 1 and the text "1" are equal (after a load every
// flag is text).
#include <span>
#include <string>

#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "scripts/TileChange.h"
#include "state/GameState.h"

namespace vy {

class WorldScript {
public:
    explicit WorldScript(Game& game) : game_(game) {}
    virtual ~WorldScript() = default;
    WorldScript(const WorldScript&) = delete;
    WorldScript& operator=(const WorldScript&) = delete;

    void run(ScriptMode mode);

protected:
    virtual void entry() {}
    virtual void step() {}

    Game& game() const { return game_; }
    GameState& state() const { return game_.state; }
    FrmGame& window() const { return *game_.frmGame; }

    // --- Where the hero is. ---
    // In room (x, y), anywhere.
    bool room(int x, int y) const;
    bool room(const Place& p) const { return room(p.x, p.y); }
    // In room (x, y), standing in cell (AtPosition with a cell).
    bool on(int x, int y, int cell) const;
    bool on(const Place& p) const { return on(p.x, p.y, p.cell); }
    // In the room of p, having last tried to step onto its cell (a TargetCell trigger).
    bool walkedAgainst(const Place& p) const { return room(p.x, p.y) && target(p.cell); }
    // The cell he last tried to step onto is n.
    bool target(int cell) const;
    int targetCell() const;
    int index() const;

    // --- Story lists. ---
    const Value& flag(int n) const;
    const Value& flag2(int n) const;
    // Sets a story flag; to the number 1 unless another value is given (a few rules store "1").
    void setFlag(int n, const Value& value = 1);
    void setFlag2(int n, const Value& value = 1);
    const Value& finalSwitch(int n) const;
    void setFinalSwitch(int n, const Value& value);
    // Adds an item to the inventory.
    void gain(const std::string& item);

    // --- Tiles. ---
    // ChangePicture(Xroom, Yroom, Xtile, Ytile, ChangeTo, Wall); an empty code keeps the picture.
    void change(int xRoom, int yRoom, int xTile, int yTile, const std::string& code,
                WallChange wall = WallChange::Keep);
    void change(const TileChange& c) { window().ChangePicture(c); }
    // Each change of a table in turn.
    void apply(std::span<const TileChange> changes) {
        for (const TileChange& c : changes) change(c);
    }
    // The picture code of a tile as it stands now ('\0' when the world has no such tile).
    char tile(int xRoom, int yRoom, int xTile, int yTile) const;
    // The wall code of a tile as it stands now ('\0' when the world has no such tile).
    char wall(int xRoom, int yRoom, int xTile, int yTile) const;
    // Redraws the room (the entry half runs again).
    void draw();
    // Replaces message point k by a 6-character code (activates or retargets it until the world is
    // loaded again).
    void setMessagePoint(int position, const std::string& code);

    // --- Talk and sound. ---
    // One line of dialogue; returns when the player has closed it.
    void say(const std::string& portrait, const std::string& text);
    // A plain message box with an OK button.
    void box(const std::string& text);
    // A one-off piece from the music folder; waits until it has played.
    void jingle(const std::string& file);
    // Background music from the music folder; a piece already playing goes on.
    void music(const std::string& file);
    // A cut-scene.
    void scene(int number);

    // --- Moving the hero and switching worlds. ---
    void teleport(int x, int y, int cell);
    void teleport(const Place& p) { teleport(p.x, p.y, p.cell); }
    // LoadWorld with the five map files; position and music are used only with the entry file
    // "VyOverWorld.exi".
    void loadWorld(const std::string& bgx, const std::string& bbi, const std::string& anm, const std::string& exi,
                   const std::string& bid, int cell = 0, int x = 0, int y = 0, const std::string& music = {});
    // LoadWorldTables with a world's message texts and points and the shared portraits.
    void loadTables(const std::string& gab, const std::string& gai);
    // The usual way into a world: its five map files named base + ".bgx" ... (the animations
    // base + ".anm" unless given), its tables, a box with its title, a redraw.
    void enterWorld(const std::string& base, const std::string& title, const std::string& anm = {});
    // The usual way back: the overworld's files with "VyOverWorld.exi", the cell, room and music given,
    // and its tables. The caller then draws or teleports.
    void returnToOverworld(int cell, int x, int y, const std::string& music);
    void returnToOverworld(const Place& arrival, const std::string& music) {
        returnToOverworld(arrival.cell, arrival.x, arrival.y, music);
    }

private:
    Game& game_;
};

}  // namespace vy
