// The pictures and music the program names in its own code, outside the world scripts.
#include "ShippedWorlds.h"
#include "scripts/CutScenes.h"

namespace vy::validator {

namespace {

// The portraits and pieces the cut-scenes name, read from their own table.
ProgramFiles cutSceneFiles() {
    ProgramFiles files{"the cut-scenes", {}, {}};
    for (const CutScene& scene : cutscenes::table) {
        for (const SceneStep& step : scene.steps) {
            switch (step.kind) {
                case SceneStepKind::Say:
                    files.pictures.emplace_back(step.file);
                    break;
                case SceneStepKind::Jingle:
                case SceneStepKind::PlayThrough:
                case SceneStepKind::Music:
                    files.music.emplace_back(step.file);
                    break;
                default:
                    break;
            }
        }
    }
    return files;
}

}  // namespace

std::vector<ProgramFiles> programFiles() {
    return {
        cutSceneFiles(),
        // The overworld's main piece once the Gate of Two is open.
        {"the game window's music", {}, {"Divazudorev.mid"}},
        {"the dialogue window", {"Vy_ArrowOn.bmp", "Vy_ArrowOff.bmp"}, {}},
        {"the intro, title menu, ending and credits window",
         {"Vy_Logo.bmp", "Vy_Title.bmp", "Vy_Ending.bmp", "Vy_Tarq.bmp"},
         {"TheDarkOrchestra.mid", "Darknessmusic.mid", "Scare.mid", "TEV.wav", "Return2emptiness.mid", "Vycredit.mid"}},
        {"the battle",
         {"Vy_BossFace.bmp", "Vy_RedSword.bmp", "Vy_Missile.bmp", "Vy_Tarq.bmp", "Vy_Evil.bmp", "Vy_evil.bmp",
          "Vy_Ex.bmp", "Vy_Black.bmp"},
         {"StarWarsEI.mid"}},
        {"the program window", {"Vy_Icon.bmp"}, {}},
    };
}

}  // namespace vy::validator
