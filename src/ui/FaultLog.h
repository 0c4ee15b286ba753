#pragma once
// Where the faults of a run are told: each once, on one line of standard error, and as an "error"
// event of the trace. An error is a fault the program cannot play on with as it stands (world data,
// pictures, a damaged save); a warning is one it gets past (a piece of music that stays silent, a
// setting that takes its default). The run's exit status counts the errors.
#include <ostream>
#include <set>
#include <string>

#include "base/FileError.h"

namespace vy::ui {

class Trace;

enum class FaultLevel { Error, Warning };

class FaultLog {
public:
    explicit FaultLog(Trace& trace);

    // Tells the fault unless it was told already; a warning's message begins "warning: ".
    void tell(const FileError& fault, FaultLevel level = FaultLevel::Error);
    // The same for a report that already has its one-line form ("FILE:LINE: message").
    void tell(const std::string& line, FaultLevel level = FaultLevel::Error);
    int errorCount() const { return errors_; }
    // Standard error unless a test looks elsewhere.
    void setStream(std::ostream* stream) { stream_ = stream; }

private:
    Trace& trace_;
    std::ostream* stream_;
    std::set<std::string> told_;
    int errors_ = 0;
};

}  // namespace vy::ui
