// The World of Storms.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Storm : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void StormScript(Game& game, int mode) { Storm(game).run(mode); }

}  // namespace vy
