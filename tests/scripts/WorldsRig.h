#pragma once
// The game window over the shipped worlds, for the world tests: the data files of content/worlds
// copied into a temporary program folder, a plain picture for every picture they name, short music
// pieces, the dialogue window wired in (its lines recorded on the way), stand-ins for the battle and
// credits windows, and the world-script dispatcher limited to the worlds under test. Input arrives
// as the player's would: key presses queued on the platform at virtual times, handled by the
// application loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/DataReader.h"
#include "data/TextOps.h"
#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "scripts/WorldScripts.h"
#include "state/GameState.h"
#include "support/GameRig.h"
#include "ui/Application.h"
#include "ui/TestPlatform.h"
#include "ui/VirtualKeys.h"
#include "windows/ShowTransmission.h"
#include "windows/TransmissionForm.h"

namespace vy::test {

using Line = std::pair<std::string, std::string>;  // portrait, text

struct WorldsRig : GameRig {
    FrmGame frm{game};
    TransmissionForm transmission{game};
    StubForm battle{app, "Form4"};
    StubForm credits{app, "Form3"};
    std::vector<Line> said;
    std::vector<std::string> otherWorldRuns;  // worlds drawn whose scripts are not under test
    std::int64_t nextKeyAt = 0;

    WorldsRig() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(VY_TESTS_ROOT "/../content/worlds")) {
            const std::string name = entry.path().filename().string();
            if (name == "CMakeLists.txt" || name == "README.md") continue;
            fs::copy_file(entry.path(), folder.file("Data/" + name));
        }
        for (const char* world : {"Darkness", "VyFinal", "VyBoss"}) {
            List names;
            data::DataReader reader(folder.file(std::string("Data/") + world + ".bid"));
            while (reader.next()) {
                if (auto name = reader.next()) folder.write("Graphics/" + *name, bmpBytes(33, 33));
            }
        }
        for (const char* portrait : {"Vy_Tarq.bmp", "Vy_Vuveda.bmp", "Vy_Zuza.bmp", "Vy_Metabble.bmp", "Vy_Ex.bmp",
                                     "Vy_Black.bmp", "Vy_Evil.bmp", "Vy_Dragon.bmp"}) {
            folder.write(std::string("Graphics/") + portrait, bmpBytes(100, 100));
        }
        folder.write("Graphics/Vy_ArrowOn.bmp", bmpBytes(19, 12, 255, 255, 255));
        folder.write("Graphics/Vy_ArrowOff.bmp", bmpBytes(19, 12, 0, 0, 0));
        for (const char* piece : {"Darknessmusic.mid", "S-Peak.mid", "S-Rites.mid", "Shad2rm.mid", "faxtown.mid"}) {
            folder.write(std::string("Music/") + piece, midiBytes(30));
        }
        folder.write("Music/TEV.wav", wavBytes(4000));

        game.frmGame = &frm;
        game.creditsForm = &credits;
        game.battleForm = &battle;
        wireTransmission(game, transmission);
        auto show = game.showTransmission;
        game.showTransmission = [this, show](const std::string& portrait, const std::string& text) {
            said.emplace_back(portrait, text);
            show(portrait, text);
        };
        game.runWorldScript = [this](ScriptMode mode) {
            const std::string world = data::upper(state.worldName);
            if (world == "DARKNESS")
                DarknessScript(game, mode);
            else if (world == "VYFINAL")
                FinalScript(game, mode);
            else if (world == "VYBOSS")
                BossScript(game, mode);
            else
                otherWorldRuns.push_back(world);
        };
    }

    // Dialogue lines are recorded and not shown (for keys pressed directly, outside the loop).
    void recordOnly() {
        game.showTransmission = [this](const std::string& portrait, const std::string& text) {
            said.emplace_back(portrait, text);
        };
    }

    // A new game: the window opens in the starting world.
    void start() {
        frm.load();
        frm.show();
    }

    // A world as the story enters it, with the message tables of tablesOf; then the room is drawn.
    void enter(const std::string& world, const std::string& tablesOf) {
        frm.LoadWorld(world + ".bgx", world + ".bbi", world == "Darkness" ? "NoANM.anm" : world + ".anm",
                      world + (world == "Darkness" ? ".Exi" : ".exi"), world + ".bid", 0, 0, 0, "");
        frm.LoadWorldTables(tablesOf + ".gab", tablesOf + ".gai", "Scripts.aid");
        frm.DrawMap();
    }

    // Queues key presses, one every 100 ms after the last one queued.
    void keys(const std::vector<int>& codes) {
        for (int code : codes) {
            nextKeyAt = std::max(nextKeyAt, platform.nowMs()) + 100;
            platform.keyDown(nextKeyAt, code);
        }
    }
    // Queues presses of Ctrl, which close dialogue lines at once.
    void closeLines(int count) { keys(std::vector<int>(static_cast<std::size_t>(count), ui::vk::Ctrl)); }

    // Runs the application loop until every queued key has been handled (and a little longer).
    void play() {
        Stopper stop(app, static_cast<int>(std::max<std::int64_t>(nextKeyAt - platform.nowMs(), 0) + 1000));
        stop.load();
        try {
            app.run();
        } catch (const ui::EndProgram&) {
        }
        stop.unload();
    }

    // Presses a key on the game window directly, as the loop would hand it over.
    void press(int key) { frm.onKeyDown(key, 0); }

    bool heroOn(int cell) const {
        return frm.imgHero.left() == FrmGame::cellLeft(cell) && frm.imgHero.top() == FrmGame::cellTop(cell);
    }
    char tile(int x, int y, int tileX, int tileY) const { return code(state.tileRows, x, y, tileX, tileY); }
    char wall(int x, int y, int tileX, int tileY) const { return code(state.wallRows, x, y, tileX, tileY); }

    std::vector<std::string> traced(const std::string& piece) const {
        return linesContaining(traceLines.str(), {piece});
    }

private:
    static char code(const List& rows, int x, int y, int tileX, int tileY) {
        const std::string row = rows.text(y * 11 + tileY - 11);
        const std::size_t column = static_cast<std::size_t>(x * 11 + tileX - 11);
        return column >= 1 && column <= row.size() ? row[column - 1] : '\0';
    }
};

}  // namespace vy::test
