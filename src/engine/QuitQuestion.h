#pragma once
// Closing the game while a game is in play asks first, since what was not saved is lost; the intro,
// the title menu, the credits and the ending close at once.
namespace vy {

struct Game;

inline constexpr const char* QuitQuestionText = "Quit? Progress since your last save is lost.";

// Ends the program, after asking when a game is in play; returns when the player says No (or when a
// question is already open).
void closeGame(Game& game);

}  // namespace vy
