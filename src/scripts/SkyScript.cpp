// The World of the Sky.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Sky : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void SkyScript(Game& game, int mode) { Sky(game).run(mode); }

}  // namespace vy
