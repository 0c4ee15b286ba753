// The second lost level (the Turbo Level); it has no entry rules.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class LostTwo : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void Lost2Script(Game& game, int mode) { LostTwo(game).run(mode); }

}  // namespace vy
