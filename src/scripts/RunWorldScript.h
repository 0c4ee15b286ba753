#pragma once
// Picks the loaded world's script by WorldName and runs it: mode -1 (entry) after every redraw, 0
// (step) after every key. Nothing runs while the triggers are off.
#include <span>
#include <string_view>

namespace vy {

struct Game;

using WorldScriptFunction = void (*)(Game& game, int mode);

// One world of the table: its id, its script (and a second one run after it), and whether the
// script runs in entry mode too.
struct WorldScriptRow {
    std::string_view world;
    WorldScriptFunction first;
    WorldScriptFunction second;
    bool inEntryMode;
};

// The game's worlds, in the order they are searched.
std::span<const WorldScriptRow> worldScripts();

void RunWorldScript(Game& game, int mode);
// The same over another table (the first row whose id equals the upper-case WorldName runs).
void RunWorldScript(Game& game, int mode, std::span<const WorldScriptRow> table);
// Makes Game::runWorldScript call RunWorldScript.
void wireWorldScripts(Game& game);

}  // namespace vy
