#pragma once
// Picking lines out of a run's trace in tests.
#include <sstream>
#include <string>
#include <vector>

namespace vy::test {

// The lines of trace that contain every one of the given pieces.
inline std::vector<std::string> linesContaining(const std::string& trace, const std::vector<std::string>& pieces) {
    std::vector<std::string> found;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        bool all = true;
        for (const std::string& piece : pieces) all = all && line.find(piece) != std::string::npos;
        if (all) found.push_back(line);
    }
    return found;
}

}  // namespace vy::test
