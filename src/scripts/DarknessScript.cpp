// The starting world. Every run tests every rule, in this order, whichever half is running: a hero
// who arrives on the rune circle or the portal by any means is moved on at once.
#include "scripts/DarknessTables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace darkness;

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
        if (room(firstRoom.x, firstRoom.y)) state().screenFlashing = On;

        // The rune circle of the first room carries the hero to the far cave; the flashing ends there.
        if (on(runeCircle)) {
            teleport(farCave);
            state().screenFlashing = Off;
        }

        // The portal leads out to the overworld.
        if (on(portal)) {
            returnToOverworld(overworldArrival, overworldMusic);
            teleport(overworldArrival);
        }
    }
};

}  // namespace

void DarknessScript(Game& game, ScriptMode mode) { Darkness(game).run(mode); }

}  // namespace vy
