// Fuzz target: headless input scripts. Parsing ends in commands or a FileError with the line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/InputScript.h"
#include "base/FileError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& command : vy::app::parseInputScript(text, "script.txt")) {
            if (command.line < 1 || command.count < 0) std::abort();
        }
    } catch (const vy::FileError& error) {
        if (error.line() < 1) std::abort();  // a fault in a script names its line
    }
    return 0;
}
