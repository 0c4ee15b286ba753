// The World of Shadows.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Shadow : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void ShadowScript(Game& game, int mode) { Shadow(game).run(mode); }

}  // namespace vy
