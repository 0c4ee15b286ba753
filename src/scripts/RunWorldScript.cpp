/*
 * Ties each world id to its script and walking rules in one constant table, and hands both lookups
 * to the game as callbacks. Once wireWorldScripts has run, the dispatcher reads the trigger switch
 * and the world's name afresh at every call, so a change of world needs no rewiring. A world
 * without a row runs no script and gets no walking rules.
 */
#include "scripts/RunWorldScript.h"

#include <array>

#include "data/TextOps.h"
#include "scripts/CutScenes.h"
#include "scripts/MovementRows.h"
#include "scripts/StoryRules.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

// clang-format off
constexpr std::array worlds{
    //             world id       script              then                entry mode too  walking
    WorldScriptRow{"DARKNESS",    DarknessScript,     nullptr,            true},
    WorldScriptRow{"VYOVERWORLD", OverworldScriptOne, OverworldScriptTwo, true},
    WorldScriptRow{"VYWATER",     WaterScript,        nullptr,            true},
    WorldScriptRow{"VYELECTRIC",  ElectricScript,     nullptr,            true},
    WorldScriptRow{"VYICE",       IceScript,          nullptr,            true,           &iceMovement},
    WorldScriptRow{"VYFIRE",      FireScript,         nullptr,            true},
    WorldScriptRow{"VYSKY",       SkyScript,          nullptr,            true},
    WorldScriptRow{"VYDEAD",      DeadScript,         nullptr,            true,           &deadMovement},
    WorldScriptRow{"VYSTORM",     StormScript,        nullptr,            true},
    WorldScriptRow{"VYSHADOW",    ShadowScript,       nullptr,            true},
    WorldScriptRow{"VYFINAL",     FinalScript,        nullptr,            true},
    WorldScriptRow{"VYBOSS",      BossScript,         nullptr,            true},
    WorldScriptRow{"VYLOST1",     Lost1Script,        nullptr,            true},
    WorldScriptRow{"VYLOST2",     Lost2Script,        nullptr,            false},  // steps only
};
// clang-format on

}  // namespace

std::span<const WorldScriptRow> worldScripts() { return worlds; }

void RunWorldScript(Game& game, ScriptMode mode) { RunWorldScript(game, mode, worlds); }

void RunWorldScript(Game& game, ScriptMode mode, std::span<const WorldScriptRow> table) {
    if (game.state.triggersOn != On) return;
    // The ids are upper case and compared exactly, so "vyice" has to become "VYICE" to find its
    // row.
    const std::string world = data::upper(game.state.worldName);
    for (const WorldScriptRow& row : table) {
        if (row.world != world) continue;
        // Leaves the whole search: VYLOST2 in entry mode ends here with nothing run.
        if (mode == ScriptMode::Entry && !row.inEntryMode) return;
        row.first(game, mode);
        // The row is already chosen, so the second script runs even if the first has changed the
        // world's name.
        if (row.second) row.second(game, mode);
        return;
    }
}

// Unlike the dispatcher, this does not convert case: "vyice" yields nullptr.
const MovementRules* movementRulesOf(std::string_view world) {
    for (const WorldScriptRow& row : worlds) {
        if (row.world == world) return row.movement;
    }
    return nullptr;
}

void wireWorldScripts(Game& game) {
    // Holds a reference to the game, which must therefore outlive the callback and stay at its
    // address.
    game.runWorldScript = [&game](ScriptMode mode) { RunWorldScript(game, mode); };
    game.cutScenes = cutscenes::table;
    game.movementRules = movementRulesOf;
    wireStoryRules(game);
}

}  // namespace vy
