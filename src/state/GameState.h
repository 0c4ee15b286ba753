#pragma once
// The one game in progress: folders, the hero's place, the loaded world's name, the mode flags and
// the story and world lists. A test builds a fresh one; the program holds exactly one.
#include <array>
#include <cstdint>
#include <string>

#include "state/List.h"
#include "state/Random.h"

namespace vy {

// Truth values as the game keeps them.
constexpr std::int16_t On = -1;
constexpr std::int16_t Off = 0;

// The development folder that selects the fixed folder forms. It is a Windows path and so never
// matches a program folder on Linux.
inline constexpr const char* DevelopmentDirectory = "C:\\Vy25";

struct Folders {
    std::string musicPath;  // each ends in the path separator
    std::string savePath;
    std::string graphicsPath;
    std::string dataPath;
};

struct GameState {
    // The program's own folder (the executable's, or --root), without a trailing separator, and
    // where save games go instead of its Savegames folder when that cannot be written (installed).
    std::string programFolder;
    std::string saveFolderOverride;
    Folders folders;
    // Where a slot that is not in folders.savePath is looked for next: the program folder's own
    // Savegames/ while saves go to the user's folder instead. Empty when there is nowhere else.
    std::string saveFallbackPath;

    // Position and world.
    std::int16_t mapPosX = 0;
    std::int16_t mapPosY = 0;
    std::int16_t index = 0;
    std::string worldName;
    std::int16_t targetCell = 0;
    std::string transmissionText;

    // Mode flags (-1 on, 0 off).
    std::int16_t debugMode = Off;
    std::int16_t triggersOn = Off;
    std::int16_t movementAllowed = Off;
    std::int16_t screenFlashing = Off;
    std::int16_t lensOfTruth = Off;
    std::int16_t ghostMode = Off;
    std::int16_t loadRequested = Off;
    std::int16_t loadSlot = 0;
    std::int16_t northRunArmed = Off;
    std::int16_t eastRunArmed = Off;

    // Story lists.
    List flags;
    List flags2;
    List inventory;
    List finalSwitches;

    // Tables of the loaded world.
    List tileRows;
    List wallRows;
    List animList;
    List pictureNames;
    List messagePoints;
    List messageTexts;
    List portraits;
    List cellPictures;

    // Kept by single worlds' scripts for the whole run, never saved.
    std::uint8_t skyWarpState = 1;   // the Sky's warps; the Darkness script sets it to 1
    std::int16_t dragonSlain = Off;  // the boss world's red beast
    // The first lost level's combination lock, and its trail: item 0 the straight run's reward,
    // items 1 to 8 the marks stood on.
    std::int16_t lockArmed = Off;
    std::int16_t lockOpened = Off;
    bool lockStep1 = false;
    bool lockStep2 = false;
    std::int16_t lockStep3 = Off;
    std::array<std::int16_t, 9> trailSteps{};

    Random random;
};

// Computes the four folders from the program folder (the executable's folder, no trailing separator).
Folders folderForms(const std::string& programFolder);
// Sets the four folders of the state from its program folder; calling it again gives the same values.
void SetPaths(GameState& state);

}  // namespace vy
