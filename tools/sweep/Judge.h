#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameFolder.h"

namespace sweep {

// The faults of the game itself a run can show, in the table's order.
const std::vector<std::string>& gameFaults();

// A line of standard error read as FILE:LINE: text (or FILE: text); nullopt for any other line.
struct Message {
    std::string file;
    std::string line;  // empty when the message names no line
    std::string text;
};
std::optional<Message> readMessage(const std::string& line);

// The string members of one line of the trace; nullopt when the line is not a JSON object.
std::optional<std::map<std::string, std::string>> readTraceEvent(const std::string& line);

// How one run over a damaged copy ended.
struct RunResult {
    int status = 0;  // the exit status, minus the signal that ended it, -1 after the time limit
    bool timedOut = false;
    std::string errors;  // standard error
    std::string trace;   // the trace file, one JSON event a line
};

struct Verdict {
    bool told = false;               // the game said something: "fault" rather than "plays"
    std::set<std::string> faults;    // of the game itself, in name order
    std::vector<std::string> lines;  // the lines of standard error that are not blank
};

Verdict judge(const ShippedFile& file, bool damagedEmpty, std::size_t originalSize, const RunResult& run);

}  // namespace sweep
