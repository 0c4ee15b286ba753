#include "scripts/RunWorldScript.h"

#include <array>
#include <string_view>

#include "data/TextOps.h"
#include "engine/Game.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using Script = void (*)(Game&, int);

struct WorldRow {
    std::string_view world;
    Script first;
    Script second;
    bool inEntryMode;
};

// Searched in this order; the first row whose world matches runs.
constexpr std::array worlds{
    //       world id       script              then                entry mode too
    WorldRow{"DARKNESS",    DarknessScript,     nullptr,            true},
    WorldRow{"VYOVERWORLD", OverworldScriptOne, OverworldScriptTwo, true},
    WorldRow{"VYWATER",     WaterScript,        nullptr,            true},
    WorldRow{"VYELECTRIC",  ElectricScript,     nullptr,            true},
    WorldRow{"VYICE",       IceScript,          nullptr,            true},
    WorldRow{"VYFIRE",      FireScript,         nullptr,            true},
    WorldRow{"VYSKY",       SkyScript,          nullptr,            true},
    WorldRow{"VYDEAD",      DeadScript,         nullptr,            true},
    WorldRow{"VYSTORM",     StormScript,        nullptr,            true},
    WorldRow{"VYSHADOW",    ShadowScript,       nullptr,            true},
    WorldRow{"VYFINAL",     FinalScript,        nullptr,            true},
    WorldRow{"VYBOSS",      BossScript,         nullptr,            true},
    WorldRow{"VYLOST1",     Lost1Script,        nullptr,            true},
    WorldRow{"VYLOST2",     Lost2Script,        nullptr,            false},  // steps only
};

}  // namespace

void RunWorldScript(Game& game, int mode) {
    if (game.state.triggersOn != On) return;
    const std::string world = data::upper(game.state.worldName);
    for (const WorldRow& row : worlds) {
        if (row.world != world) continue;
        if (mode != 0 && !row.inEntryMode) return;
        row.first(game, mode);
        if (row.second) row.second(game, mode);
        return;
    }
}

void wireWorldScripts(Game& game) {
    game.runWorldScript = [&game](int mode) { RunWorldScript(game, mode); };
}

}  // namespace vy
