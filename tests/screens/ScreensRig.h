#pragma once
// A whole headless run for the screen and battle tests: the shared base (tests/support/GameRig.h)
// with plain pictures of the game's sizes in its Graphics folder.
#include "support/GameRig.h"

namespace vy::test {

struct Rig : GameRig {
    Rig() {
        struct Size {
            const char* name;
            int width, height;
        };
        for (const Size& picture :
             {Size{"Vy_Logo.bmp", 294, 159}, Size{"Vy_Title.bmp", 559, 403}, Size{"Vy_Ending.bmp", 400, 487},
              Size{"Vy_Tarq.bmp", 100, 100}, Size{"Vy_BossFace.bmp", 66, 67}, Size{"Vy_RedSword.bmp", 15, 71},
              Size{"Vy_Missile.bmp", 40, 37}})
            writeFile("Graphics/" + std::string(picture.name), bmpBytes(picture.width, picture.height));
    }
};

}  // namespace vy::test
