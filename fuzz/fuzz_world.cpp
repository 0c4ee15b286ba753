// Fuzz target: a world's files as the game itself reads and draws them. The first byte picks which
// file of the test world is replaced by the rest of the input; the game window then opens on it, the
// hero takes a few steps and the animations run for a while. Each run ends with the world shown or
// a FileError naming the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/FileError.h"
#include "engine/EngineRig.h"
#include "ui/VirtualKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const files[] = {"Darkness.bgx", "Darkness.bbi", "Darkness.bid", "Darkness.Exi",
                                        "Darkness.gab", "Darkness.gai", "NoANM.anm",    "Scripts.aid"};
    if (size == 0) return 0;
    const std::string file = files[data[0] % (sizeof files / sizeof files[0])];
    vy::test::EngineRig rig;
    rig.recordDialogue();
    rig.writeData(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        rig.start();
        for (int key : {vy::ui::vk::Right, vy::ui::vk::Down, vy::ui::vk::Left, vy::ui::vk::Up, vy::ui::vk::Up}) {
            rig.press(key);
        }
        rig.runFor(1500);
    } catch (const vy::FileError& error) {
        if (error.file().empty()) std::abort();
    }
    return 0;
}
