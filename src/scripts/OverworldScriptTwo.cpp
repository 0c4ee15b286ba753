// The overworld, second half: its entry rules and step triggers, part two.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class OverworldTwo : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void OverworldScriptTwo(Game& game, int mode) { OverworldTwo(game).run(mode); }

}  // namespace vy
