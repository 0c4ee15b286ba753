/*
 * Ends the program at once, or after a Yes if the game or battle window is loaded without the
 * ending or credits.
 */
#include "engine/QuitQuestion.h"

#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "ui/MessageBox.h"

namespace vy {

namespace {

bool inPlay(const Game& game) {
    const auto loaded = [](const ui::Form* form) { return form != nullptr && form->loaded(); };
    const bool ending = loaded(game.endingForm) || loaded(game.creditsForm);
    return !ending && (loaded(game.frmGame) || loaded(game.battleForm));
}

}  // namespace

void closeGame(Game& game) {
    if (game.askingToQuit) return;
    if (!inPlay(game)) game.app.endProgram(0);
    // The destructor clears the flag after a No and also when the question throws, so a later
    // request can ask again.
    struct Asking {
        bool& flag;
        explicit Asking(bool& f) : flag(f) { flag = true; }
        ~Asking() { flag = false; }
    } asking(game.askingToQuit);
    if (ui::askYesNo(game.app, QuitQuestionText)) game.app.endProgram(0);
}

}  // namespace vy
