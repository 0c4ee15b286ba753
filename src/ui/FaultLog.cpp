/*
 * Reports faults to a stream and to the trace, dropping repeats by their escaped text. The
 * FileError form builds its line and hands it to the string form.
 */
#include "ui/FaultLog.h"

#include <iostream>

#include "ui/Trace.h"

namespace vy::ui {

FaultLog::FaultLog(Trace& trace) : trace_(trace), stream_(&std::cerr) {}

void FaultLog::tell(const FileError& fault, FaultLevel level) {
    tell(level == FaultLevel::Warning ? FileError::describe(fault.file(), fault.line(), "warning: " + fault.problem())
                                      : std::string(fault.what()),
         level);
}

void FaultLog::tell(const std::string& line, FaultLevel level) {
    const std::string oneLine = FileError::escapeControls(line);
    // Counted before the repeat check, so an error told twice prints once but counts two.
    if (level == FaultLevel::Error) ++errors_;
    if (!told_.insert(oneLine).second) return;
    if (stream_ != nullptr) *stream_ << oneLine << "\n" << std::flush;
    trace_.event("error",
                 {{"text", oneLine}, {"level", std::string(level == FaultLevel::Error ? "error" : "warning")}});
}

}  // namespace vy::ui
