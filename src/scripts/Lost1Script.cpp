// The first lost level.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class LostOne : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void Lost1Script(Game& game, int mode) { LostOne(game).run(mode); }

}  // namespace vy
