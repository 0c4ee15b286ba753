#pragma once
// Picks the loaded world's script by WorldName and runs it: the entry half after every redraw, the
// step half after every key. Nothing runs while the triggers are off.
#include <span>
#include <string_view>

#include "engine/Game.h"

namespace vy {

struct MovementRules;

using WorldScriptFunction = void (*)(Game& game, ScriptMode mode);

// One world of the table: its id, its script (and a second one run after it), whether the script
// runs in entry mode too, and its rules for walking (none: plain walking).
struct WorldScriptRow {
    std::string_view world;
    WorldScriptFunction first;
    WorldScriptFunction second;
    bool inEntryMode;
    const MovementRules* movement = nullptr;
};

// The game's worlds, in the order they are searched.
std::span<const WorldScriptRow> worldScripts();

void RunWorldScript(Game& game, ScriptMode mode);
// The same over another table (the first row whose id equals the upper-case WorldName runs).
void RunWorldScript(Game& game, ScriptMode mode, std::span<const WorldScriptRow> table);
// The walking rules of a world (its upper-case WorldName) in the game's table, or nullptr.
const MovementRules* movementRulesOf(std::string_view world);
// Wires the story into the game: the dispatcher, the cut-scenes, the worlds' walking rules and the
// story's rules of keys, loading and music.
void wireWorldScripts(Game& game);

}  // namespace vy
