#include "windows/ShowTransmission.h"

#include "engine/FrmGame.h"
#include "ui/Application.h"
#include "windows/TransmissionForm.h"

namespace vy {

void ShowTransmission(Game& game, TransmissionForm& window, const std::string& picture, const std::string& text) {
    game.state.transmissionText = text;
    FrmGame* frmGame = game.frmGame;
    if (frmGame) {
        frmGame->setEnabled(false);
        frmGame->StopAnimation();
    }
    try {
        window.Who.setPicture(game.app.pictures().load(game.state.folders.graphicsPath + picture));
        game.app.trace().event("transmission", {{"portrait", picture}, {"text", text}});
        window.showModal();
    } catch (...) {
        // A picture that cannot be loaded (the portrait, the arrow frames) or the end of the program:
        // the game window gets its input and animation back before the fault goes on.
        if (frmGame) {
            frmGame->StartAnimation();
            frmGame->setEnabled(true);
        }
        throw;
    }
}

void wireTransmission(Game& game, TransmissionForm& window) {
    game.transmissionForm = &window;
    game.showTransmission = [&game, &window](const std::string& picture, const std::string& text) {
        ShowTransmission(game, window, picture, text);
    };
}

}  // namespace vy
