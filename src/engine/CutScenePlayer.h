#pragma once
// Plays the story's cut-scenes in the game window, step by step, while the hero may not move.
#include "engine/CutScene.h"

namespace vy {

class FrmGame;

class CutScenePlayer {
public:
    explicit CutScenePlayer(FrmGame& window) : window_(window) {}

    // Sequence: the scene of that number from the game's table; any other number only traces.
    void play(int number);

private:
    void playStep(const SceneStep& step);

    FrmGame& window_;
};

}  // namespace vy
