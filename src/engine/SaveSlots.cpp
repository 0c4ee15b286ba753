#include "engine/SaveSlots.h"

#include <filesystem>

#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "data/SaveFile.h"
#include "data/TextOps.h"
#include "data/WorldFiles.h"
#include "engine/FrmGame.h"
#include "ui/Application.h"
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

namespace {

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(resolveCaseInsensitive(path), error);
}

// The slot's file: in the save folder, else in the folder the game used to save in; a slot in
// neither is a fault that names both.
std::string slotFile(const GameState& s, int slot) {
    const std::string name = data::saveFileName(slot);
    std::string path = s.folders.savePath + name;
    if (fileExists(path)) return path;
    if (!s.saveFallbackPath.empty() && fileExists(s.saveFallbackPath + name)) return s.saveFallbackPath + name;
    std::string where = s.folders.savePath;
    if (!s.saveFallbackPath.empty()) where += " or in " + s.saveFallbackPath;
    throw FileError(path, 0, "there is no save in slot " + std::to_string(slot) + ": it is not in " + where);
}

}  // namespace

void SaveSlots::load(int slot) {
    GameState& s = window_.state();
    window_.app().trace().event("load", {{"slot", std::int64_t{slot}}});

    // The slot is read whole before anything changes: a slot that cannot be used leaves the new
    // game in the starting world as it is, after its box.
    auto refuse = [&](const FileError& error, ui::FaultLevel level) {
        window_.app().faults().tell(error, level);
        std::string where = data::FileTitle(error.file(), true);
        if (where.empty()) where = error.file();
        if (error.line() > 0) where += ":" + std::to_string(error.line());
        ui::messageBox(window_.app(),
                       "Save slot " + std::to_string(slot) + " cannot be loaded.\r\n" + where + ": " + error.problem() +
                           "\r\nA new game starts instead.",
                       "Load Game", ui::MessageIcon::Critical);
    };
    std::string path;
    try {
        path = slotFile(s, slot);
    } catch (const FileError& error) {
        refuse(error, ui::FaultLevel::Warning);  // an empty slot is the player's choice, not a damaged file
        return;
    }
    data::SaveRead save;
    try {
        save = data::readSaveFile(path);
    } catch (const FileError& error) {
        refuse(error, ui::FaultLevel::Error);
        return;
    }
    if (save.outcome == data::SaveReadOutcome::Loaded) {
        // The overworld's own files are read here, not under the save's name: a fault in them is the
        // world's.
        List tiles, walls;
        data::FieldLines tileLines, wallLines;
        const std::string bgx = resolveCaseInsensitive(s.folders.dataPath + "VyOverWorld.bgx");
        const std::string bbi = resolveCaseInsensitive(s.folders.dataPath + "VyOverWorld.bbi");
        data::readRows(bgx, tiles, &tileLines);
        data::readRows(bbi, walls, &wallLines);
        const data::WorldSize overworld = data::checkWorldRooms({bgx, tiles, tileLines}, {bbi, walls, wallLines});
        const data::SaveData& d = save.data;
        if (d.mapPosX > overworld.columns || d.mapPosY > overworld.rows) {
            refuse(
                FileError(path, d.mapPosX > overworld.columns ? 2 : 3,
                          "room (" + std::to_string(d.mapPosX) + ", " + std::to_string(d.mapPosY) +
                              ") is not a room of the overworld: " + data::FileTitle(bgx, true) + " is " +
                              std::to_string(overworld.columns) + " by " + std::to_string(overworld.rows) + " rooms"),
                ui::FaultLevel::Error);
            return;
        }
    }

    window_.LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.Exi", "VyOverWorld.bid", 0,
                      0, 0, "");
    window_.LoadWorldTables("VyOverWorld.gab", "VyOverWorld.gai", "Scripts.aid");
    s.screenFlashing = Off;

    if (save.outcome == data::SaveReadOutcome::Incompatible) {
        window_.app().faults().tell(FileError(
            path, 1, "the first line is \"" + save.firstLine + "\", not \"Compatible\": a save of an older version"));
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
    window_.MediaPlayer1.setFileName(music, path, 5);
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
