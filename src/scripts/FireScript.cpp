// The World of Fire.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Fire : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void FireScript(Game& game, int mode) { Fire(game).run(mode); }

}  // namespace vy
