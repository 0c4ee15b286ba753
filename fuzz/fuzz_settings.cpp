// Fuzz target: the settings file. Any bytes give settings (a bad line is reported and keeps its
// default); nothing is thrown.
#include <cstdint>
#include <sstream>

#include "FuzzFile.h"
#include "data/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vy::fuzz::fuzzFolder().write("settings.ini", data, size);
    std::ostringstream reports;
    (void)vy::data::loadSettings(path, reports);
    return 0;
}
