#pragma once
// Picks the loaded world's script by WorldName and runs it: mode -1 (entry) after every redraw, 0
// (step) after every key. Nothing runs while the triggers are off.
namespace vy {

struct Game;

void RunWorldScript(Game& game, int mode);
// Makes Game::runWorldScript call RunWorldScript.
void wireWorldScripts(Game& game);

}  // namespace vy
