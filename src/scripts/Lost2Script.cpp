// The second lost level (the Turbo Level); it has no entry rules. Until its rooms are built, only its
// exit, which loads the overworld at its arrival and then moves the hero to room (1, 3).
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class LostTwo : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {
        // The exit: standing on cell 25 of room (1, 1).
        if (on(1, 1, 25)) {
            returnToOverworld(98, 7, 7, "faxtown.mid");
            teleport(1, 3, 82);
        }
    }
};

}  // namespace

// Called in step mode only; the mode is not looked at.
void Lost2Script(Game& game, int /*mode*/) { LostTwo(game).run(0); }

}  // namespace vy
