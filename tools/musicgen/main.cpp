// musicgen: builds the game's music from its note notation, and its synthesized sound effects.
//   musicgen midi SOURCE.tune OUTPUT.mid   a piece of music
//   musicgen laser OUTPUT.wav              the laser shot
// A fault in a source prints "FILE:LINE: message" and fails without leaving an output file behind.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "musicgen/LaserShot.h"
#include "musicgen/MidiFile.h"
#include "musicgen/NotationParser.h"
#include "musicgen/WaveFile.h"

namespace {

// Writes beside the target first and renames, so a failed build leaves no half-written file.
void writeWhole(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::filesystem::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(path + ": cannot be written");
    }
    std::filesystem::rename(temporary, target);
}

int usage() {
    std::cerr << "usage: musicgen midi SOURCE.tune OUTPUT.mid\n       musicgen laser OUTPUT.wav\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "midi") {
            writeWhole(args[2], vy::music::encodeMidiFile(vy::music::readNotationFile(args[1])));
        } else if (args.size() == 2 && args[0] == "laser") {
            writeWhole(args[1],
                       vy::music::encodeWaveFile(vy::music::synthesizeLaserShot(), vy::music::laserSampleRate));
        } else {
            return usage();
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
