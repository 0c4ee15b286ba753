#pragma once

#include <string>
#include <vector>

#include "GameFolder.h"
#include "Judge.h"

namespace sweep {

// Runs a program with its standard output thrown away and its standard error kept, killed after
// `limitSeconds`. `environment` is added to this process's own. Throws std::runtime_error when
// the program cannot be started.
RunResult runWithLimit(const std::vector<std::string>& command,
                       const std::vector<std::pair<std::string, std::string>>& environment, double limitSeconds);

// Plays the game over one damaged copy of `file` in a program folder of its own under `work`:
// the other files as shipped, a good save in slot 1 (or the damaged one) and a short walk.
RunResult playDamaged(const GameFolder& game, const std::string& work, const ShippedFile& file,
                      const std::string& damaged, double timeoutSeconds);

}  // namespace sweep
