#include "app/Program.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/GameFolders.h"
#include "app/InputScript.h"
#include "app/ScriptedInput.h"
#include "app/StateDump.h"
#include "app/Walker.h"
#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "battle/BattleForm.h"
#include "data/Settings.h"
#include "data/UserFolders.h"
#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "engine/QuitQuestion.h"
#include "platform/Codecs.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "screens/CreditsForm.h"
#include "screens/EndingForm.h"
#include "screens/IntroForm.h"
#include "screens/TitleForm.h"
#include "scripts/RunWorldScript.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"
#include "windows/InventoryForm.h"
#include "windows/ShowTransmission.h"
#include "windows/TransmissionForm.h"

namespace vy::app {

namespace {

namespace fs = std::filesystem;

std::string executableFolderOf(const std::string& executablePath) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) self = fs::absolute(executablePath, error);
    return self.parent_path().string();
}

// The desktop as the command line and the settings ask for it; the command line wins.
platform::SdlPlatformOptions desktopOptionsFor(const Options& options, const data::Settings& settings) {
    platform::SdlPlatformOptions desktop;
    desktop.scale = options.scale > 0 ? options.scale : settings.scale;
    desktop.layout = options.singleWindow || settings.singleWindow ? platform::WindowLayout::Composed
                                                                   : platform::WindowLayout::Separate;
    desktop.screen =
        options.fullscreen || settings.fullscreen ? platform::ScreenMode::Fullscreen : platform::ScreenMode::Windowed;
    desktop.soundFont = options.soundFont.empty() ? settings.soundFont : options.soundFont;
    desktop.pauseWhenUnfocused = settings.pauseWhenUnfocused;
    desktop.musicVolume = settings.musicVolume;
    desktop.soundVolume = settings.soundVolume;
    desktop.verbose = options.verbose;
    desktop.screenshotFolder = data::userPicturesFolder() + "/Veyrune";
    desktop.controllerMappings = data::userConfigFolder() + "/veyrune/gamecontrollerdb.txt";
    desktop.keyBindings = settings.keyBindings;
    desktop.settingChanged = [](const std::string& key, const std::string& value) {
        data::updateSetting(data::settingsPath(), key, value, std::cerr);
    };
    return desktop;
}

double unlockDurationOf(const data::Settings& settings, ui::FaultLog& faults) {
    try {
        std::size_t used = 0;
        double seconds = std::stod(settings.unlockDuration, &used);
        if (used == settings.unlockDuration.size()) return seconds;
    } catch (const std::exception&) {
    }
    faults.tell(FileError(data::settingsPath(), 0,
                          "unlock-duration \"" + settings.unlockDuration + "\" is not a number of seconds; using 6.0"),
                ui::FaultLevel::Warning);
    return 6.0;
}

// The settings' reports, one a line, as warnings of the run.
void tellSettingsReports(const std::string& reports, ui::FaultLog& faults) {
    std::istringstream lines(reports);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) faults.tell(line, ui::FaultLevel::Warning);
    }
}

// Every window of the game, built once for the run.
struct Windows {
    explicit Windows(Game& game, double unlockDuration)
        : frmGame(game),
          transmission(game),
          inventory(game),
          intro(game, unlockDuration),
          title(game),
          credits(game),
          battle(game),
          ending(game) {
        game.frmGame = &frmGame;
        game.transmissionForm = &transmission;
        game.inventoryForm = &inventory;
        game.introForm = &intro;
        game.titleForm = &title;
        game.creditsForm = &credits;
        game.battleForm = &battle;
        game.endingForm = &ending;
    }
    FrmGame frmGame;
    TransmissionForm transmission;
    InventoryForm inventory;
    IntroForm intro;
    TitleForm title;
    CreditsForm credits;
    BattleForm battle;
    EndingForm ending;

    // The player whose piece the state dump reports: the game window's while it is loaded, else the
    // shown window's.
    const audio::MediaPlayer* music() const {
        if (frmGame.loaded()) return &frmGame.MediaPlayer1;
        const std::pair<const ui::Form*, const audio::MediaPlayer*> others[] = {{&battle, &battle.MediaPlayer1},
                                                                                {&ending, &ending.MediaPlayer1},
                                                                                {&credits, &credits.MediaPlayer1},
                                                                                {&title, &title.MediaPlayer1},
                                                                                {&intro, &intro.MediaPlayer1}};
        for (const auto& [form, player] : others) {
            if (form->loaded()) return player;
        }
        return &frmGame.MediaPlayer1;
    }
};

void startWindow(Game& game, StartWindow start) {
    switch (start) {
        case StartWindow::Intro:
            game.introForm->show();
            break;
        case StartWindow::Title:
            game.titleForm->show();
            break;
        case StartWindow::Game:
            game.frmGame->show();
            break;
        case StartWindow::Slot1:
        case StartWindow::Slot2:
        case StartWindow::Slot3:
            game.state.loadRequested = On;
            game.state.loadSlot = static_cast<std::int16_t>(start == StartWindow::Slot1   ? 1
                                                            : start == StartWindow::Slot2 ? 2
                                                                                          : 3);
            game.frmGame->show();
            break;
    }
}

// Opens a world by its files' base name the way a world's door does; the anim file falls back to the
// empty one and the message tables stay those already loaded when the world has none of its own.
void enterWorld(Game& game, const std::string& base) {
    const std::string data = game.state.folders.dataPath;
    auto present = [&data](const std::string& name) {
        std::error_code error;
        return fs::exists(resolveCaseInsensitive(data + name), error);
    };
    FrmGame& window = *game.frmGame;
    // Darkness, where the new game began, left its screen flashing; a world is entered from the
    // overworld, where it no longer flashes.
    game.state.screenFlashing = Off;
    const std::string anm = present(base + ".anm") ? base + ".anm" : "NoANM.anm";
    window.LoadWorld(base + ".bgx", base + ".bbi", anm, base + ".Exi", base + ".bid", 0, 0, 0, "");
    if (present(base + ".gab") || present(base + ".gai")) {
        window.LoadWorldTables(base + ".gab", base + ".gai", "Scripts.aid");
    }
    window.DrawMap();
}

// Output files may name folders that do not exist yet.
void makeParentFolder(const std::string& file) {
    std::error_code error;
    fs::path parent = fs::path(file).parent_path();
    if (!parent.empty()) fs::create_directories(parent, error);
}

void writeScreenshots(Game& game, const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    for (ui::Form* form : game.app.forms()) {
        if (!form->loaded() || !form->visible()) continue;
        form->paint();
        std::string problem;
        std::string path = (fs::path(folder) / (form->name() + ".png")).string();
        if (!platform::writePngFile(path, form->framebuffer(), problem)) {
            std::cerr << path << ": " << problem << "\n";
        }
    }
}

void icon(platform::SdlPlatform& desktop, const GameState& state) {
    std::string problem;
    if (auto picture = platform::decodeImageFile(state.folders.graphicsPath + "Vy_Icon.bmp", problem)) {
        desktop.setIcon(*picture);
    }
}

// What one run of the game needs from outside it: its platform, its input, its trace, and the
// walkthrough that plays it.
struct Session {
    const Options& options;
    platform::Platform& input;
    platform::SdlPlatform* desktop;
    Walker* walker;
    std::ofstream& traceFile;
    const data::Settings& settings;
    std::string settingsReports;  // told in the first run only
    GameFolder gameFolder;
};

struct SessionEnd {
    int code = 0;
    bool restart = false;
};

// One run of the game from its first window to its end, or until the walkthrough starts it again.
// A run after the first starts from the intro, as a player's would.
SessionEnd runSession(const Session& session, bool first) {
    const Options& options = session.options;
    ui::Application app(session.input);
    if (session.traceFile.is_open()) app.trace().setSink(&session.traceFile, [&app] { return app.nowMs(); });
    if (first) tellSettingsReports(session.settingsReports, app.faults());

    GameState state;
    state.programFolder = session.gameFolder.folder;
    state.saveFolderOverride = saveFolderOverrideFor(session.gameFolder);
    SetPaths(state);
    Game game(app, state);
    Windows windows(game, unlockDurationOf(session.settings, app.faults()));
    wireWorldScripts(game);
    wireTransmission(game, windows.transmission);
    if (session.desktop) icon(*session.desktop, state);
    if (session.walker) session.walker->attach(game);

    bool finishing = false;
    auto finish = [&](int code) {
        if (finishing) return;
        finishing = true;
        if (!options.dumpFile.empty()) {
            makeParentFolder(options.dumpFile);
            std::ofstream dump(options.dumpFile, std::ios::binary | std::ios::trunc);
            dump << stateDumpJson(game, windows.music());
            if (!dump) std::cerr << options.dumpFile << ": cannot write the state dump\n";
        }
        if (!options.screenshotFolder.empty()) writeScreenshots(game, options.screenshotFolder);
        if (session.walker && options.headless) std::cout << session.walker->summary() << "\n";
        app.trace().event("exit", {{"code", std::int64_t{code}}});
        session.traceFile.flush();
        // The exit is the trace's last line: windows that close while nested loops unwind after it
        // (a dialogue that re-enables the game window) are not part of the run.
        app.trace().setSink(nullptr, {});
    };
    // The script has run out, perhaps deep inside a modal loop: what is due now is handled and the
    // dump taken here, before the loops unwind, so it shows the open windows as they stand.
    game.reduceFlashing = session.settings.reduceFlashing;
    app.onCloseRequested = [&] { closeGame(game); };
    // A run that played on past a fault in a file (a damaged save) still ends with its status.
    auto statusOf = [&app](int code) { return code == 0 && app.faults().errorCount() > 0 ? 1 : code; };
    app.onScriptEnded = [&] {
        if (!finishing) {
            app.doEvents();
            finish(statusOf(0));
        }
        throw ui::EndProgram{statusOf(0)};
    };

    int code = 0;
    try {
        startWindow(game, first ? options.start : StartWindow::Intro);
        if (first && !options.world.empty()) {
            if (!game.frmGame->loaded()) game.frmGame->show();
            enterWorld(game, options.world);
        }
        app.run();
    } catch (const ui::EndProgram& end) {
        code = end.exitCode;
    } catch (const RestartProgram&) {
        session.traceFile.flush();
        app.trace().setSink(nullptr, {});
        return {0, true};
    } catch (const RunStalled& stall) {
        app.faults().tell(FileError(options.inputScript.empty() ? "veyrune" : options.inputScript, 0, stall.what()));
        code = 3;
    } catch (const WalkthroughFailed& failure) {
        app.faults().tell(failure.what());
        code = 4;
    } catch (const FileError& fault) {
        app.faults().tell(fault);
        code = 1;
        if (session.desktop) {
            try {
                ui::messageBox(app, fault.what(), "Veyrune 2½", ui::MessageIcon::Critical);
            } catch (...) {
            }
        }
    }
    code = statusOf(code);
    finish(code);
    return {code, false};
}

std::string walkthroughPathOf(const Options& options, const GameFolder& game) {
    if (!options.walkthroughFile.empty()) return options.walkthroughFile;
    return (fs::path(game.folder) / "Data" / "Walkthrough.txt").string();
}

int slotOf(StartWindow start) {
    return start == StartWindow::Slot1 ? 1 : start == StartWindow::Slot2 ? 2 : start == StartWindow::Slot3 ? 3 : 0;
}

}  // namespace

int runProgram(const Options& options, const std::string& executablePath) {
    std::optional<std::vector<InputCommand>> script;
    if (!options.inputScript.empty()) {
        try {
            script = readInputScript(options.inputScript);
        } catch (const FileError& fault) {
            std::cerr << fault.what() << "\n";
            return 2;
        }
    }
    // Found before anything is written, so that a wrong --root leaves no trace.
    std::string problem;
    const auto gameFolder = findGameFolder(options.root, dataPlacesOf(executableFolderOf(executablePath)), problem);
    if (!gameFolder) {
        std::cerr << "veyrune: " << problem << "\n";
        return 1;
    }
    std::optional<Walker> walker;
    if (options.demo) {
        try {
            walker.emplace(readWalkthrough(walkthroughPathOf(options, *gameFolder), options.ending),
                           options.headless ? WalkPace::Quick : WalkPace::Player);
            if (const int slot = slotOf(options.start)) walker->startAfterSave(slot);
        } catch (const FileError& fault) {
            std::cerr << fault.what() << "\n";
            return 2;
        } catch (const WalkthroughFailed& failure) {
            std::cerr << failure.what() << "\n";
            return 2;
        }
    }

    std::ostringstream settingsReports;
    data::Settings settings = data::loadSettings(data::settingsPath(), settingsReports);

    std::unique_ptr<platform::Platform> machine;
    platform::SdlPlatform* desktop = nullptr;
    if (options.headless) {
        machine = std::make_unique<platform::HeadlessPlatform>();
    } else {
        platform::SdlPlatformOptions desktopOptions = desktopOptionsFor(options, settings);
        try {
            auto sdl = std::make_unique<platform::SdlPlatform>(desktopOptions);
            desktop = sdl.get();
            machine = std::move(sdl);
        } catch (const std::exception& fault) {
            std::cerr << "veyrune: cannot open a window: " << fault.what()
                      << "\n(run with --headless for a run without a display)\n";
            return 1;
        }
    }
    std::unique_ptr<ScriptedInput> scripted;
    platform::Platform* input = machine.get();
    if (script || options.headless || walker) {
        AtScriptEnd atEnd =
            options.headless || !options.dumpFile.empty() ? AtScriptEnd::EndRun : AtScriptEnd::KeepPlaying;
        scripted = std::make_unique<ScriptedInput>(*machine, script.value_or(std::vector<InputCommand>{}), atEnd);
        if (walker) scripted->setSource([&walker] { return walker->next(); });
        if (!options.headless) scripted->keepTheBeat();
        input = scripted.get();
    }

    std::ofstream traceFile;
    if (!options.traceFile.empty()) {
        makeParentFolder(options.traceFile);
        traceFile.open(options.traceFile, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::cerr << options.traceFile << ": cannot write the trace\n";
            return 1;
        }
    }

    const Session session{
        options, *input, desktop, walker ? &*walker : nullptr, traceFile, settings, settingsReports.str(), *gameFolder};
    // A walkthrough that ends the program to start it again starts it anew: everything but the
    // files on disk begins again.
    for (bool first = true;; first = false) {
        const SessionEnd end = runSession(session, first);
        if (!end.restart) return end.code;
    }
}

}  // namespace vy::app
