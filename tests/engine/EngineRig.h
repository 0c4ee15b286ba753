#pragma once
// The game window in a headless run for the engine tests: the shared base (support/GameRig.h) with
// the fixture world of tests/engine/fixtures copied into Data (as the starting world "Darkness"), plain
// pictures for every picture it names, and the dialogue and inventory windows wired in. The world
// script is a recorder unless a test wires the real dispatcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "scripts/RunWorldScript.h"
#include "state/GameState.h"
#include "support/GameRig.h"
#include "ui/Application.h"
#include "ui/TestPlatform.h"
#include "ui/VirtualKeys.h"
#include "windows/InventoryForm.h"
#include "windows/ShowTransmission.h"
#include "windows/TransmissionForm.h"

namespace vy::test {

// The place of a script run: its mode and where the hero stood.
struct ScriptRun {
    ScriptMode mode;
    int x, y, index;
};

// A form whose timer does something once at a given time (a key arriving in the middle of a wait).
class At : public ui::Form {
public:
    At(ui::Application& app, int afterMs, std::function<void()> action)
        : ui::Form(app, "At"), timer(*this, "Timer", afterMs, true), action_(std::move(action)) {
        timer.onTick = [this] {
            timer.setEnabled(false);
            action_();
        };
        load();
    }
    ui::Timer timer;

private:
    std::function<void()> action_;
};

struct EngineRig : GameRig {
    FrmGame frm{game};
    TransmissionForm transmission{game};
    InventoryForm inventory{game};
    std::vector<ScriptRun> scriptRuns;
    std::vector<std::pair<std::string, std::string>> said;  // with the dialogue recorder
    // A test that leaves a modal window waiting for keys that never come fails instead of hanging.
    At watchdog{app, 10 * 60 * 1000, [] { throw std::runtime_error("ten minutes of virtual time went by"); }};

    EngineRig() {
        for (const auto& entry : std::filesystem::directory_iterator(VY_TESTS_ROOT "/engine/fixtures")) {
            std::filesystem::copy_file(entry.path(), folder.file("Data/" + entry.path().filename().string()));
        }
        for (const char* picture : {"Floor.bmp", "Wall.bmp", "WaterA.bmp", "WaterB.bmp", "Other.bmp"})
            folder.write(std::string("Graphics/") + picture, bmpBytes(33, 33));
        for (const char* portrait : {"Tarq.bmp", "Vy_Tarq.bmp", "Vy_Ex.bmp", "Vy_Evil.bmp", "Vy_Black.bmp"})
            folder.write(std::string("Graphics/") + portrait, bmpBytes(100, 100));
        folder.write("Graphics/Vy_ArrowOn.bmp", bmpBytes(19, 12, 255, 255, 255));
        folder.write("Graphics/Vy_ArrowOff.bmp", bmpBytes(19, 12, 0, 0, 0));

        game.frmGame = &frm;
        game.inventoryForm = &inventory;
        wireTransmission(game, transmission);
        wireWorldScripts(game);
        game.runWorldScript = [this](ScriptMode mode) {
            scriptRuns.push_back({mode, state.mapPosX, state.mapPosY, state.index});
        };
    }

    // Dialogue lines are recorded instead of shown.
    void recordDialogue() {
        game.showTransmission = [this](const std::string& portrait, const std::string& text) {
            said.emplace_back(portrait, text);
        };
    }

    // Opens the game window as a new game does.
    void start() {
        frm.load();
        frm.show();
    }

    // Presses a key on the game window as the player does, in the handler's own order.
    void press(int key) { frm.onKeyDown(key, 0); }
    // Queues presses of Enter that close the message boxes to come, one every 10 ms from now.
    void answerBoxes(int count) {
        for (int k = 1; k <= count; ++k) platform.keyDown(platform.nowMs() + 10 * k, ui::vk::Enter);
    }

    int stepRuns() const {
        int n = 0;
        for (const ScriptRun& run : scriptRuns) n += run.mode == ScriptMode::Step;
        return n;
    }
    int entryRuns() const { return static_cast<int>(scriptRuns.size()) - stepRuns(); }

    std::string graphics(const std::string& name) const { return state.folders.graphicsPath + name; }
    bool heroOn(int cell) const {
        return frm.imgHero.left() == FrmGame::cellLeft(cell) && frm.imgHero.top() == FrmGame::cellTop(cell);
    }
};

}  // namespace vy::test
