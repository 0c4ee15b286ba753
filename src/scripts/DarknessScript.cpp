// The starting world: the same rules run in both halves.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Darkness : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void DarknessScript(Game& game, int mode) { Darkness(game).run(mode); }

}  // namespace vy
