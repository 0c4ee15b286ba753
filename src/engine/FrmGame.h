#pragma once
// The game window: one room of the current world as 11 x 11 picture cells with the hero marker on
// top; walking, room changes, tile changes, message points, tile animation, screen flashing,
// cut-scenes and hot keys. Its public methods are the ones the world scripts are written in.
#include <array>
#include <memory>
#include <string>

#include "audio/MediaPlayer.h"
#include "engine/Game.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace vy {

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
    bool NoEntryScript = false;
    bool Unloaded = false;

    // --- Room view. ---
    void DrawMap();
    // --- Movement. ---
    bool OkToMove(const std::string& WhichDirection);
    bool WillGoOffTheMap(const std::string& Direction) const;
    void PutInPlace(const std::string& Dir);
    // --- Tile changes and message points. ---
    void ChangePicture(int Xroom, int Yroom, int Xtile, int Ytile, const std::string& ChangeTo,
                       const std::string& Wall = {});
    void CheckCharacter(int MapIndex);
    bool AtPosition(int x, int y, int i) const;
    // --- Cut-scenes. ---
    void Sequence(int SequenceNumber);

    // --- World operations the scripts use. ---
    void LoadWorld(const std::string& bgx, const std::string& bbi, const std::string& anm, const std::string& exi,
                   const std::string& bid, int Index, int MapPosX, int MapPosY, const std::string& music);
    void LoadWorldTables(const std::string& gab, const std::string& gai, const std::string& aid);
    void Teleport(int x, int y, int i);
    // Background music; path is a full path (MusicPath + name).
    void PlayMusic(std::string path);
    // A one-off piece (a name in MusicPath); waits until it has played, letting events run.
    void PlayJingle(const std::string& file);
    void StopAnimation();
    void StartAnimation();
    void ClearList(List& list);
    void FillList(List& list, int n);
    // Moves the hero marker onto a cell (top, then left).
    void PlaceHero(int cell);
    // Saving and loading (slot 1, 2 or 3).
    void SaveGame(int slot);
    void LoadGame(int slot);

    // Left and top of a view cell in pixels (any cell number; the view's cells are 1..121).
    static int cellLeft(int cell) { return 33 * ((cell - 1) % 11); }
    static int cellTop(int cell) { return 33 * ((cell - 1) / 11); }
    // Whether the loaded world's tile and wall rows hold room (x, y).
    bool roomExists(int x, int y) const;
    // The data files of the loaded world, as found in the data folder (for fault reports).
    const std::string& tileRowFile() const { return bgxPath_; }

    // --- Events. ---
    void onLoad() override;
    void onUnload() override;
    void onKeyDown(int KeyCode, int Shift) override;

private:
    enum class Phase { AToB, BToA };
    void animationPass(Phase phase);
    void flashTick();
    void arrowKey(int KeyCode, const std::string& direction);
    void hotKey(int KeyCode);
    void saveKey(int slot);
    void toggleLens();
    void coordinatesBox();
    void curseScene();
    void waitForEnd();
    void waitForPiece(double seconds);
    void say(const std::string& portrait, const std::string& text);
    std::string graphicsPath() const;
    std::string musicPath() const;
    std::string dataFile(const std::string& name) const;
    void checkRoomDrawable() const;

    Game& game_;
    std::string bgxPath_, bbiPath_, anmPath_, bidPath_, gabPath_, gaiPath_, aidPath_;
    int flashPulseTicks_ = 0;  // flash ticks since the reduced flashing began
};

}  // namespace vy
