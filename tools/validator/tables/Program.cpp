// The pictures and music the program names in its own code, outside the world scripts.
#include "ShippedWorlds.h"

namespace vy::validator {

std::vector<ProgramFiles> programFiles() {
    return {
        {"the game window's cut-scenes and music",
         {"Vy_Tarq.bmp", "Vy_Evil.bmp", "Vy_Ex.bmp", "Vy_Black.bmp"},
         {"OhNo.mid", "ohno.mid", "Scare.mid", "S-Evil.mid", "Dq2world2.mid", "Divazudorev.mid", "A-Tune1.mid",
          "A-Tune2.mid", "Z4Clear.mid", "TEV.wav", "Ray_Theme.mid", "Openin.mid", "S-Clear.mid", "Pick.mid",
          "Dw_ThemeStart.mid"}},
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
