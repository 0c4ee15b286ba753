#pragma once
// The story's rules that the game window asks for outside the world scripts' two halves: the
// straight runs' checks around every key, what a loaded game adds, the overworld's music swap and
// where the Lens of Truth works.
#include <string>

namespace vy {

struct Game;

// The straight runs of the overworld (north, rooms (8, 3) to (8, 7)) and of the first lost level
// (east, rooms (4, 5) and (5, 5)): a key that breaks a run disarms it. Both look at room coordinates
// only, in whatever world is loaded.
void straightRunsBeforeKey(Game& game, int keyCode);
void straightRunsAfterKey(Game& game, int keyCode);

// The overworld: a game loaded in the bomb shelter plays its trick; its main piece changes once the
// Gate of Two is open.
void OverworldAfterLoad(Game& game);
std::string OverworldMusicFor(const Game& game, const std::string& path);

// The Lens of Truth works once the hero carries it, in every world but the two lost levels.
bool lensAllowed(const Game& game);

void wireStoryRules(Game& game);

}  // namespace vy
