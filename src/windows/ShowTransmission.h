#pragma once
// Shows one line of dialogue: the game window waits, its animation stops, the portrait is loaded and
// the dialogue window opens modally; returns when the player has closed it.
#include <string>

namespace vy {

struct Game;
class TransmissionForm;

void ShowTransmission(Game& game, TransmissionForm& window, const std::string& picture, const std::string& text);
// Makes Game::showTransmission open this window.
void wireTransmission(Game& game, TransmissionForm& window);

}  // namespace vy
