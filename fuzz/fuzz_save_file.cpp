// Fuzz target: save files. Reading ends in a save or a FileError; a save that was read writes back
// (or is refused with a FileError before anything is written) and reads back as itself.
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "base/FileError.h"
#include "data/SaveFile.h"

namespace {

bool sameTexts(const vy::List& a, const vy::List& b) {
    if (a.count() != b.count()) return false;
    for (int i = 0; i < a.count(); ++i) {
        if (a.items()[static_cast<std::size_t>(i)].text() != b.items()[static_cast<std::size_t>(i)].text())
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = vy::fuzz::fuzzFolder();
    const std::string path = folder.write("Save1.sav", data, size);
    vy::data::SaveRead read;
    try {
        read = vy::data::readSaveFile(path);
    } catch (const vy::FileError&) {
        return 0;
    }
    if (read.outcome != vy::data::SaveReadOutcome::Loaded) return 0;

    const std::string copy = folder.file("Save2.sav");
    try {
        vy::data::writeSaveFile(copy, read.data);
    } catch (const vy::FileError&) {
        return 0;  // a value that cannot be written back is refused, not mangled
    }
    const vy::data::SaveRead back = vy::data::readSaveFile(copy);  // what the game wrote, it must read
    const vy::data::SaveData& a = read.data;
    const vy::data::SaveData& b = back.data;
    if (back.outcome != vy::data::SaveReadOutcome::Loaded || a.mapPosX != b.mapPosX || a.mapPosY != b.mapPosY ||
        a.index != b.index || a.music != b.music || !sameTexts(a.flags, b.flags) || !sameTexts(a.flags2, b.flags2) ||
        !sameTexts(a.inventory, b.inventory)) {
        std::abort();
    }
    return 0;
}
