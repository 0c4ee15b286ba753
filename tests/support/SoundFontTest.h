#pragma once
// For tests that render through the game's synthesizer: the small General MIDI SoundFont they play
// with, and a fixture that skips them where it is not installed and keeps the synthesizer's
// warnings out of the test output.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace vy::audio::test {

inline constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class SoundFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code error;
        if (!std::filesystem::is_regular_file(SoundFont, error)) GTEST_SKIP() << SoundFont << " is not installed";
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    }
};

}  // namespace vy::audio::test
