#pragma once
// One run of the game: builds the platform (desktop or headless), the application, the game state
// and every window, starts the window the options ask for and runs until the program ends.
#include "app/CommandLine.h"

namespace vy::app {

// Returns the exit status: 0 when the game or its input script ended, 1 for a fault in the game's
// files or the machine, 3 when a headless run stalled.
int runProgram(const Options& options, const std::string& executablePath);

}  // namespace vy::app
