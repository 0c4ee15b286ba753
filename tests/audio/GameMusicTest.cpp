// Every piece in the built game's Music folder can be played, and lasts what independent readers say:
// FluidSynth's player for MIDI, sox for WAVE. A piece that came out unplayable would end its jingle
// wait at once.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/FluidSynthTiming.h"
#include "audio/SoundFile.h"
#include "base/MidiFile.h"

namespace vy::audio {
namespace {

namespace fs = std::filesystem;

// The length sox reads from the file's header, or a negative number when sox is not there.
double soxSeconds(const fs::path& path) {
    const std::string command = "soxi -D '" + path.string() + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::array<char, 64> line{};
    if (!pipe || std::fgets(line.data(), line.size(), pipe.get()) == nullptr) return -1;
    return std::stod(line.data());
}

TEST(GameMusic, EveryPiecePlaysForAsLongAsIndependentReadersSay) {
    const fs::path folder = fs::path(VY_GAME_DIR) / "Music";
    std::error_code error;
    if (!fs::is_directory(folder, error)) GTEST_SKIP() << folder << " has not been built";
    int pieces = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (extension != ".mid" && extension != ".wav") continue;
        SCOPED_TRACE(entry.path().string());
        const SoundFile sound = inspectSoundFile(entry.path().string());
        ASSERT_TRUE(sound.playable()) << sound.problem;
        if (sound.kind == platform::SoundKind::Midi) {
            const auto bytes = test::readFile(entry.path());
            EXPECT_NEAR(sound.durationSeconds, test::fluidPlayerSeconds(bytes),
                        0.01 + 0.002 * summarizeMidi(bytes).tempoChanges);
        } else {
            const double sox = soxSeconds(entry.path());
            if (sox >= 0) {
                EXPECT_NEAR(sound.durationSeconds, sox, 0.001);
            }
        }
        ++pieces;
    }
    EXPECT_GT(pieces, 0);
}

}  // namespace
}  // namespace vy::audio
