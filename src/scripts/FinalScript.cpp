// The final puzzle: nine switches in a 3 x 3 grid of rooms.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class Final : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void FinalScript(Game& game, int mode) { Final(game).run(mode); }

}  // namespace vy
