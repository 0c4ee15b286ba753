#pragma once
// The hub of one run: the application, the game state and the game's windows, each used at most once
// per run. The room engine reaches the layers above it (the dialogue window, the world scripts) only
// through the services wired here, so that it depends on nothing above it and a test can wire fakes.
#include <functional>
#include <string>

#include "state/GameState.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace vy {

class FrmGame;

struct Game {
    Game(ui::Application& application, GameState& gameState) : app(application), state(gameState) {}

    ui::Application& app;
    GameState& state;

    // The windows, by their names: FrmGame, FrmTransmission, frminventory, Form1 intro, Form2 title
    // menu, Form3 credits window, Form4 battle, Form5 ending.
    FrmGame* frmGame = nullptr;
    ui::Form* frmTransmission = nullptr;
    ui::Form* frmInventory = nullptr;
    ui::Form* form1 = nullptr;
    ui::Form* form2 = nullptr;
    ui::Form* form3 = nullptr;
    ui::Form* form4 = nullptr;
    ui::Form* form5 = nullptr;

    // Shows one line of dialogue with a portrait (a file in the graphics folder), modally; returns when
    // the player has closed it.
    std::function<void(const std::string& portrait, const std::string& text)> showTransmission;
    // Runs the current world's script: mode -1 entry, 0 step.
    std::function<void(int mode)> runWorldScript;

    // The player's setting: flashes of the whole view become a dim pulse of at most 3 changes a second.
    bool reduceFlashing = false;

    // The quit question is open (a second close request while it is does nothing).
    bool askingToQuit = false;

    // A hand-over between windows: load the next, unload the current, show the next (modeless).
    void handOver(ui::Form& current, ui::Form& next) {
        next.load();
        current.unload();
        next.show();
    }
};

}  // namespace vy
