// The starting world. Every run tests every rule, in this order, whichever half is running: a hero
// who arrives on the rune circle or the portal by any means is moved on at once.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Darkness : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override { rules(); }
    void step() override { rules(); }

private:
    void rules() {
        // The Sky's warps start over whenever the hero is here.
        state().skyWarpState = 1;

        // The first room flickers, also when the hero comes back to it.
        if (state().mapPosX == 1 && state().mapPosY == 1) state().screenFlashing = On;

        // The rune circle of the first room carries the hero to the far cave; the flashing ends there.
        if (on(1, 1, 64)) {
            teleport(3, 5, 105);
            state().screenFlashing = Off;
        }

        // The portal leads out to the overworld.
        if (on(4, 5, 37)) {
            returnToOverworld(98, 7, 7, "faxtown.mid");
            teleport(7, 7, 98);
        }
    }
};

}  // namespace

void DarknessScript(Game& game, int mode) { Darkness(game).run(mode); }

}  // namespace vy
