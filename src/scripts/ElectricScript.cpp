// The World of Electricity.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Electric : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void ElectricScript(Game& game, int mode) { Electric(game).run(mode); }

}  // namespace vy
