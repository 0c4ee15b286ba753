// The boss world.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Boss : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void BossScript(Game& game, int mode) { Boss(game).run(mode); }

}  // namespace vy
