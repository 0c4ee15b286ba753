// The World of Ice.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Ice : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void IceScript(Game& game, int mode) { Ice(game).run(mode); }

}  // namespace vy
