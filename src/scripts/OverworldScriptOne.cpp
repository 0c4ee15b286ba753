// The overworld, first half: its entry rules and step triggers, part one.
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

class OverworldOne : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {}
    void step() override {}
};

}  // namespace

void OverworldScriptOne(Game& game, int mode) { OverworldOne(game).run(mode); }

}  // namespace vy
