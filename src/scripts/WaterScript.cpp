// The World of Water.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Water : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void WaterScript(Game& game, int mode) { Water(game).run(mode); }

}  // namespace vy
