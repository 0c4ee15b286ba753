#pragma once
// The game window: one room of the current world as 11 x 11 picture cells with the hero marker on
// top. It is the form that wires the room engine's parts (the room view, walking, the save slots,
// the player of cut-scenes) to its controls and keys; its public methods are the ones the world
// scripts are written in.
#include <array>
#include <memory>
#include <string>

#include "audio/MediaPlayer.h"
#include "data/WorldFiles.h"
#include "engine/CutScenePlayer.h"
#include "engine/Direction.h"
#include "engine/Game.h"
#include "engine/Movement.h"
#include "engine/RoomView.h"
#include "engine/SaveSlots.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace vy {

// The data files of the loaded world, as found in the data folder (for fault reports).
struct LoadedWorldFiles {
    std::string bgx, bbi, anm, bid, gab, gai, aid;
    // The line of each item of the world's lists in its file, for faults found after loading.
    data::FieldLines tileRowLines, wallRowLines, animationLines, pictureLines, messagePointLines, portraitLines;

    static int lineOf(const data::FieldLines& lines, int item) {
        return item >= 1 && item <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(item - 1)] : 0;
    }
};

class FrmGame : public ui::Form {
    // The view's cells come first in z-order, under the hero marker and the overlays.
    std::array<std::unique_ptr<ui::ImageCell>, 122> map_;

public:
    explicit FrmGame(Game& game);
    ~FrmGame() override;

    Game& game() const { return game_; }
    GameState& state() const { return game_.state; }

    // --- Controls, in z-order. ---
    // The 121 cells of the view, 1-based: cell n at left 33 x ((n - 1) mod 11), top 33 x ((n - 1) div 11).
    ui::ImageCell& Map(int cell) const { return *map_.at(static_cast<std::size_t>(cell)); }
    ui::Shape imgHero;       // the hero marker: white border, solid fill, 33 x 33
    ui::ImageCell imgHero2;  // hidden scratch picture holder for scripts that move pictures
    ui::Shape Shape1;        // over the whole view: inverting (flashes) or blackness (blacked out)
    ui::Shape FlashDim;      // over the whole view: the dim pulse that stands for flashes when they are reduced
    ui::Line Laser1;
    ui::Line Laser2;
    ui::Line Laser3;
    ui::Line Laser4;
    audio::MediaPlayer MediaPlayer1;
    ui::Timer Timer1;  // animation pass A to B, 250 ms
    ui::Timer Timer2;  // animation pass B to A, 250 ms
    ui::Timer Timer3;  // screen flashing, 50 ms

    // --- Fields of the window. ---
    bool noEntryScript = false;
    bool unloaded = false;

    // --- Room view. ---
    void DrawMap() { view_.draw(); }
    // --- Movement. ---
    bool OkToMove(Direction direction) { return movement_.okToMove(direction); }
    bool WillGoOffTheMap(Direction direction) const { return movement_.willGoOffTheMap(direction); }
    void PutInPlace(Direction direction) { movement_.putInPlace(direction); }
    // --- Tile changes and message points. ---
    void ChangePicture(int xRoom, int yRoom, int xTile, int yTile, const std::string& changeTo,
                       WallChange wall = WallChange::Keep) {
        view_.changePicture(xRoom, yRoom, xTile, yTile, changeTo, wall);
    }
    void ChangePicture(const TileChange& change) {
        view_.changePicture(change.xRoom, change.yRoom, change.xTile, change.yTile, std::string(change.pictureCode()),
                            change.wall);
    }
    void CheckCharacter(int mapIndex) { view_.checkCharacter(mapIndex); }
    bool AtPosition(int x, int y, int cell) const;
    // --- Cut-scenes. ---
    void Sequence(int sequenceNumber) { cutScenes_.play(sequenceNumber); }

    // --- World operations the scripts use. ---
    void LoadWorld(const std::string& bgx, const std::string& bbi, const std::string& anm, const std::string& exi,
                   const std::string& bid, int index, int mapPosX, int mapPosY, const std::string& music);
    void LoadWorldTables(const std::string& gab, const std::string& gai, const std::string& aid);
    void Teleport(int x, int y, int cell);
    // Background music; path is a full path (MusicPath + name).
    void PlayMusic(std::string path);
    // A one-off piece (a name in MusicPath); waits until it has played, letting events run.
    void PlayJingle(const std::string& file);
    // A piece from its start, waited for until it has played once; it then repeats.
    void PlayThrough(const std::string& file);
    // Waits until the piece playing now has reached a position in seconds, letting events run.
    void WaitForPiece(double seconds);
    void StopAnimation();
    void StartAnimation();
    void ClearList(List& list);
    void FillList(List& list, int n);
    // Moves the hero marker onto a cell (top, then left).
    void PlaceHero(int cell);
    // Saving and loading (slot 1, 2 or 3).
    void SaveGame(int slot) { saves_.save(slot); }
    void LoadGame(int slot) { saves_.load(slot); }

    // Left and top of a view cell in pixels (any cell number; the view's cells are 1..121).
    static int cellLeft(int cell) { return 33 * ((cell - 1) % 11); }
    static int cellTop(int cell) { return 33 * ((cell - 1) / 11); }
    // Whether the loaded world's tile and wall rows hold room (x, y).
    bool roomExists(int x, int y) const { return view_.roomExists(x, y); }
    const LoadedWorldFiles& loadedFiles() const { return files_; }
    const std::string& tileRowFile() const { return files_.bgx; }
    std::string graphicsPath() const { return state().folders.graphicsPath; }
    std::string musicPath() const { return state().folders.musicPath; }
    // One line of dialogue, shown by the dialogue window.
    void say(const std::string& portrait, const std::string& text);

    // --- Events. ---
    void onLoad() override;
    void onUnload() override;
    void onKeyDown(int keyCode, int shift) override;

private:
    void hotKey(int keyCode);
    void toggleLens();
    void coordinatesBox();
    void waitForEnd();
    std::string dataFile(const std::string& name) const;

    Game& game_;
    LoadedWorldFiles files_;
    RoomView view_;
    Movement movement_;
    SaveSlots saves_;
    CutScenePlayer cutScenes_;
};

}  // namespace vy
