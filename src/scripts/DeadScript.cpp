// The World of the Dead.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Dead : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void DeadScript(Game& game, int mode) { Dead(game).run(mode); }

}  // namespace vy
