#pragma once
// The hub of one run: the application, the game state and the game's windows, each used at most once
// per run. The room engine reaches the layers above it (the dialogue window, the world scripts and
// the story they tell) only through the services wired here, so that it depends on nothing above it
// and a test can wire fakes.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/CutScene.h"
#include "engine/MovementRules.h"
#include "state/GameState.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace vy {

class FrmGame;

// Which half of a world script runs: the entry half after every redraw, the step half after every
// key.
enum class ScriptMode { Entry, Step };

struct Game {
    Game(ui::Application& application, GameState& gameState) : app(application), state(gameState) {}

    ui::Application& app;
    GameState& state;

    // The windows; traces, dumps and input scripts know them by the names in quotes.
    FrmGame* frmGame = nullptr;            // "FrmGame", the game window
    ui::Form* transmissionForm = nullptr;  // "FrmTransmission", the dialogue window
    ui::Form* inventoryForm = nullptr;     // "frminventory"
    ui::Form* introForm = nullptr;         // "Form1"
    ui::Form* titleForm = nullptr;         // "Form2", the title menu
    ui::Form* creditsForm = nullptr;       // "Form3", the credits window
    ui::Form* battleForm = nullptr;        // "Form4"
    ui::Form* endingForm = nullptr;        // "Form5"

    // Shows one line of dialogue with a portrait (a file in the graphics folder), modally; returns when
    // the player has closed it.
    std::function<void(const std::string& portrait, const std::string& text)> showTransmission;
    // Runs the current world's script.
    std::function<void(ScriptMode mode)> runWorldScript;

    // --- The story, as the scripts describe it. ---
    // The cut-scenes, by number; a number the table does not hold plays nothing.
    std::span<const CutScene> cutScenes;
    // A world's rules for walking (nullptr: plain walking); the world is the upper-case WorldName.
    std::function<const MovementRules*(std::string_view world)> movementRules;
    // Story rules of every key, whatever the world: before the key does anything, and after the
    // step script has run.
    std::function<void(int keyCode)> beforeKey;
    std::function<void(int keyCode)> afterKey;
    // What the story adds once a saved game has been loaded and drawn.
    std::function<void()> afterLoad;
    // Whether the L key may turn the Lens of Truth on or off now (debug mode always may).
    std::function<bool()> lensAllowed;
    // The piece that plays when the game asks for a piece (a full path); the story may swap it.
    std::function<std::string(const std::string& path)> musicFor;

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
