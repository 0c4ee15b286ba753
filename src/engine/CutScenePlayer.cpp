/*
 * Looks up a scene by number in the game's table and carries out its steps in order through the
 * game window. Movement is switched off before the first step and on after the last, because steps
 * such as LetEventsRun let keys arrive in between. The player keeps no progress of its own; what a
 * step changes lives in the window and the game state.
 */
#include "engine/CutScenePlayer.h"

#include <algorithm>
#include <array>

#include "engine/FrmGame.h"
#include "ui/Application.h"

namespace vy {

void CutScenePlayer::play(int number) {
    GameState& s = window_.state();
    window_.app().trace().event("sequence", {{"n", std::int64_t{number}}});
    s.movementAllowed = Off;
    const std::span<const CutScene> scenes = window_.game().cutScenes;
    const auto found =
        std::find_if(scenes.begin(), scenes.end(), [number](const CutScene& scene) { return scene.number == number; });
    if (found != scenes.end()) {
        for (const SceneStep& step : found->steps) playStep(step);
    }
    // Set whatever the value was on entry, so a scene started with movement off still ends with it
    // on, as does an unknown number.
    s.movementAllowed = On;
}

void CutScenePlayer::playStep(const SceneStep& step) {
    FrmGame& w = window_;
    switch (step.kind) {
        case SceneStepKind::Changes:
            for (const TileChange& change : step.changes) w.ChangePicture(change);
            break;
        case SceneStepKind::Draw:
            w.DrawMap();
            break;
        case SceneStepKind::DrawQuietly:
            // DrawMap takes no arguments, so this flag carries the request; it is cleared at once,
            // or later redraws would be quiet too.
            w.noEntryScript = true;
            w.DrawMap();
            w.noEntryScript = false;
            break;
        case SceneStepKind::Jingle:
            w.PlayJingle(step.file);
            break;
        case SceneStepKind::PlayThrough:
            w.PlayThrough(step.file);
            break;
        case SceneStepKind::Music:
            w.MediaPlayer1.setFileName(w.musicPath() + step.file);
            break;
        case SceneStepKind::LetEventsRun:
            w.app().doEvents();
            break;
        case SceneStepKind::WaitForPiece:
            w.WaitForPiece(step.seconds);
            break;
        case SceneStepKind::Say:
            w.say(step.file, step.text);
            break;
        case SceneStepKind::Laser: {
            const std::array<ui::Line*, 4> lasers{&w.Laser1, &w.Laser2, &w.Laser3, &w.Laser4};
            // Laser 1 sits at index 0; a number outside 1 to 4 changes nothing.
            if (step.number >= 1 && step.number <= 4)
                lasers.at(static_cast<std::size_t>(step.number - 1))->setVisible(step.on);
            break;
        }
        case SceneStepKind::Flashing:
            w.state().screenFlashing = step.on ? On : Off;
            break;
    }
}

}  // namespace vy
