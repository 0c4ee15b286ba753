#include "engine/SaveSlots.h"

#include <filesystem>

#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "data/SaveFile.h"
#include "data/TextOps.h"
#include "data/WorldFiles.h"
#include "engine/FrmGame.h"
#include "ui/MessageBox.h"

namespace vy {

using data::upper;

void SaveSlots::save(int slot) {
    const GameState& s = window_.state();
    window_.app().trace().event("save", {{"slot", std::int64_t{slot}}});
    std::error_code ignored;
    std::filesystem::create_directories(s.folders.savePath, ignored);
    data::SaveData save;
    save.mapPosX = s.mapPosX;
    save.mapPosY = s.mapPosY;
    save.index = s.index;
    save.music = window_.MediaPlayer1.fileName();
    save.flags = s.flags;
    save.flags2 = s.flags2;
    save.inventory = s.inventory;
    data::writeSaveFile(s.folders.savePath + data::saveFileName(slot), save);
}

void SaveSlots::load(int slot) {
    GameState& s = window_.state();
    window_.app().trace().event("load", {{"slot", std::int64_t{slot}}});
    const std::string path = s.folders.savePath + data::saveFileName(slot);

    // The slot is read whole before anything changes: a slot that cannot be used leaves the new
    // game in the starting world as it is.
    data::SaveRead save;
    try {
        save = data::readSaveFile(path);
        if (save.outcome == data::SaveReadOutcome::Loaded) {
            const data::SaveData& d = save.data;
            if (d.index < 1 || d.index > 121) {
                throw FileError(path, 4, "the hero's cell " + std::to_string(d.index) + " is not a cell of the view");
            }
            List overworld;
            data::readRows(resolveCaseInsensitive(window_.state().folders.dataPath + ("VyOverWorld.bgx")), overworld);
            bool held = d.mapPosX >= 1 && d.mapPosY >= 1 && overworld.count() >= d.mapPosY * 11;
            for (int r = d.mapPosY * 11 - 10; held && r <= d.mapPosY * 11; ++r) {
                held = static_cast<int>(overworld.text(r).size()) >= d.mapPosX * 11;
            }
            if (!held) {
                throw FileError(path, 2,
                                "room (" + std::to_string(d.mapPosX) + ", " + std::to_string(d.mapPosY) +
                                    ") is not a room of the overworld");
            }
        }
    } catch (const FileError& error) {
        std::string where = data::FileTitle(error.file(), true);
        if (where.empty()) where = error.file();
        if (error.line() > 0) where += ":" + std::to_string(error.line());
        ui::messageBox(window_.app(),
                       "Save slot " + std::to_string(slot) + " cannot be loaded.\r\n" + where + ": " + error.problem() +
                           "\r\nA new game starts instead.",
                       "Load Game", ui::MessageIcon::Critical);
        return;
    }

    window_.LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.Exi", "VyOverWorld.bid", 0,
                      0, 0, "");
    window_.LoadWorldTables("VyOverWorld.gab", "VyOverWorld.gai", "Scripts.aid");
    s.screenFlashing = Off;

    if (save.outcome == data::SaveReadOutcome::Incompatible) {
        ui::messageBox(window_.app(),
                       "You are trying to load a save file from v1.4 or lower! v1.5 does not support old save files! "
                       "Sorry!",
                       "INCOMPATIBILITY", ui::MessageIcon::Critical);
        window_.app().endProgram();
    }

    data::SaveData& d = save.data;
    s.mapPosX = static_cast<std::int16_t>(d.mapPosX);
    s.mapPosY = static_cast<std::int16_t>(d.mapPosY);
    s.index = static_cast<std::int16_t>(d.index);
    window_.PlaceHero(s.index);

    // A save made before the game's folder moved names music that is no longer there: the piece of
    // the same name in the music folder plays instead.
    std::string music = d.music;
    if (!music.empty() && !std::filesystem::exists(resolveCaseInsensitive(music))) {
        std::string name = data::FileTitle(music, true);
        music = window_.musicPath() + (name.empty() ? music : name);
    }

    s.flags = d.flags;
    s.flags2 = d.flags2;
    for (const Value& item : d.inventory.items()) s.inventory.append(item);
    window_.MediaPlayer1.setFileName(music);
    window_.DrawMap();

    if (window_.game().afterLoad) window_.game().afterLoad();
}

void SaveSlots::saveKey(int slot) {
    const std::string number = std::to_string(slot);
    if (upper(window_.state().worldName) != "VYOVERWORLD") {
        ui::messageBox(window_.app(), "You can only save on the overworld");
        return;
    }
    try {
        save(slot);
    } catch (const FileError& error) {
        // The slot's previous save stays as it was; the game goes on.
        ui::messageBox(window_.app(), "The game could not be saved in slot " + number + ".\r\n" + error.what(),
                       "Save Game", ui::MessageIcon::Critical);
        return;
    }
    ui::messageBox(window_.app(), "Game Saved in slot " + number + ".");
}

}  // namespace vy
