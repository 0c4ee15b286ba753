#pragma once
// The state dump written at the end of a run (--dump-state FILE): one JSON object with the hero's
// place, the mode flags, the story and world lists, the music, the hero marker, the 121 view cells and
// the loaded forms. A value that holds a number is a JSON number and one that holds text a JSON
// string, so 1 and "1" stay distinct.
#include <string>

namespace vy {
struct Game;
namespace audio {
class MediaPlayer;
}
}  // namespace vy

namespace vy::app {

// music: the player whose piece the dump reports (the game window's while it is loaded).
std::string stateDumpJson(const Game& game, const audio::MediaPlayer* music);

}  // namespace vy::app
