// The desktop sound output, heard through SDL's disk driver: the mixed stream is written to a file in
// real time instead of a sound card, and the tests read back what would have been heard.
#include "platform/sdl/SdlSound.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "support/MidiBytes.h"

namespace vy::platform {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int Rate = 44100;

struct Level {
    double rms = 0;
    double peak = 0;
};

Level levelOf(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    Level level;
    to = std::min(to, samples.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += double{samples[i]} * samples[i];
        level.peak = std::max(level.peak, double{std::fabs(samples[i])});
    }
    if (to > from) level.rms = std::sqrt(sum / static_cast<double>(to - from));
    return level;
}

class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vy-sound-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs script against a fresh sound output and returns the interleaved stereo stream it produced.
    std::vector<float> record(const std::function<void(SdlSound&)>& script) {
        const fs::path output = folder_ / "stream.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        {
            SdlSound sound;
            if (!sound.audible() && sound.waitForSoundFont().empty()) {
                skipped_ = true;
                return {};
            }
            script(sound);
        }
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        return path.string();
    }

    // A piano chord held for the given number of quarter notes at 120 beats a minute.
    std::string chord(int quarters) {
        audio::test::TrackBytes track;
        track.delta(0)
            .raw({0x90, 60, 110})
            .delta(0)
            .raw({64, 110})
            .delta(0)
            .raw({67, 110})
            .delta(static_cast<std::uint32_t>(480 * quarters))
            .raw({60, 0})
            .delta(0)
            .raw({64, 0})
            .delta(0)
            .raw({67, 0})
            .endOfTrack(0);
        return write("chord.mid", audio::test::midiFile(0, 480, {track}));
    }

    fs::path folder_;
    bool skipped_ = false;
};

TEST_F(SdlSoundTest, MidiSoundsLoudWithoutClipping) {
    // Started at once, before the SoundFont has finished loading: it begins when the SoundFont is ready.
    const auto stream = record([&](SdlSound& sound) {
        const int channel = sound.openChannel();
        sound.play(channel, chord(2), SoundKind::Midi, /*loop=*/false, 0);
        std::this_thread::sleep_for(1500ms);
    });
    if (skipped_) GTEST_SKIP() << "no SoundFont";
    const Level level = levelOf(stream);
    std::printf("chord: rms %.3f, peak %.3f\n", level.rms, level.peak);
    EXPECT_GT(level.rms, 0.02);
    EXPECT_LT(level.peak, 0.99);
}

TEST_F(SdlSoundTest, WaveAndBeepAreMixedIn) {
    // A quarter second of a 440 Hz sine at half scale, 16-bit mono at 22050 Hz.
    std::vector<std::uint8_t> wave{'R',  'I',  'F', 'F', 0, 0, 0,  0, 'W', 'A', 'V',  'E',  'f', 'm',
                                   't',  ' ',  16,  0,   0, 0, 1,  0, 1,   0,   0x22, 0x56, 0,   0,
                                   0x44, 0xAC, 0,   0,   2, 0, 16, 0, 'd', 'a', 't',  'a'};
    const int frames = 22050 / 4;
    for (int shift : {0, 8, 16, 24}) wave.push_back(static_cast<std::uint8_t>((frames * 2) >> shift));
    for (int i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(16384 * std::sin(2 * std::numbers::pi * 440 * i / 22050.0));
        wave.push_back(static_cast<std::uint8_t>(value & 0xFF));
        wave.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    }
    const std::string wavePath = write("tone.wav", wave);

    const auto waveStream = record([&](SdlSound& sound) {
        sound.play(sound.openChannel(), wavePath, SoundKind::Wave, /*loop=*/false, 0);
        std::this_thread::sleep_for(600ms);
    });
    if (skipped_) GTEST_SKIP() << "no SoundFont";
    const Level waveLevel = levelOf(waveStream);
    EXPECT_NEAR(waveLevel.peak, 0.5, 0.02);
    std::size_t heard = 0;
    for (float sample : waveStream) heard += std::fabs(sample) > 0.01f;
    EXPECT_NEAR(static_cast<double>(heard) / 2 / Rate, 0.25, 0.03);  // the sine lasts a quarter second

    const auto beepStream = record([&](SdlSound& sound) {
        sound.beep();
        std::this_thread::sleep_for(400ms);
    });
    std::size_t first = beepStream.size(), last = 0;
    for (std::size_t i = 0; i < beepStream.size(); ++i) {
        if (beepStream[i] != 0.0f) {
            first = std::min(first, i);
            last = i;
        }
    }
    ASSERT_LT(first, last);
    EXPECT_NEAR(static_cast<double>(last - first) / 2 / Rate, 0.08, 0.005);
    EXPECT_NEAR(levelOf(beepStream).peak, 0.2, 0.01);
    // Faded in and out: no step at either end.
    EXPECT_LT(levelOf(beepStream, first, first + 2 * 20).peak, 0.01);
    EXPECT_LT(levelOf(beepStream, last - 2 * 20, last + 1).peak, 0.01);
}

TEST_F(SdlSoundTest, StopAndCloseSilenceTheChannel) {
    const auto stream = record([&](SdlSound& sound) {
        const int channel = sound.openChannel();
        sound.play(channel, chord(40), SoundKind::Midi, /*loop=*/true, 0);
        const int other = sound.openChannel();
        sound.play(other, chord(40), SoundKind::Midi, /*loop=*/true, 0);
        sound.waitForSoundFont();
        std::this_thread::sleep_for(500ms);
        sound.stop(channel);
        sound.closeChannel(other);
        std::this_thread::sleep_for(2500ms);
    });
    if (skipped_) GTEST_SKIP() << "no SoundFont";
    const std::size_t tail = 2 * Rate / 4;
    ASSERT_GT(stream.size(), 4 * tail);
    EXPECT_GT(levelOf(stream, 0, stream.size() - 4 * tail).rms, 0.02);
    EXPECT_LT(levelOf(stream, stream.size() - tail).peak, 0.001);
}

// Music picks up where it left off after a jingle: pieces started part-way in, and replaced again
// at once, as a walk over jingle after jingle does. Starting one that way once corrupted the heap.
// Music that resumes after a jingle starts where it was: a note four seconds in sounds half a second
// after the piece is started three and a half seconds in.
TEST_F(SdlSoundTest, APieceStartedPartWayInPlaysFromThere) {
    audio::test::TrackBytes track;
    track.delta(480 * 8).raw({0x90, 60, 110}).delta(480 * 8).raw({60, 0}).endOfTrack(0);
    const std::string piece = write("late.mid", audio::test::midiFile(0, 480, {track}));
    const auto stream = record([&](SdlSound& sound) {
        sound.waitForSoundFont();
        sound.play(sound.openChannel(), piece, SoundKind::Midi, /*loop=*/false, 3.5);
        std::this_thread::sleep_for(1500ms);
    });
    if (skipped_) GTEST_SKIP() << "no SoundFont";
    EXPECT_GT(levelOf(stream, stream.size() - 2 * Rate / 2).rms, 0.02);
}

TEST_F(SdlSoundTest, PiecesStartedPartWayInAndReplacedAtOnceKeepTheSoundWhole) {
    const std::string piece = chord(16);
    const auto stream = record([&](SdlSound& sound) {
        sound.waitForSoundFont();
        const int music = sound.openChannel();
        const int jingle = sound.openChannel();
        for (int i = 0; i < 300; ++i) {
            sound.play(i % 3 == 0 ? jingle : music, piece, SoundKind::Midi, i % 2 == 0, 0.25 + (i % 7) * 0.5);
            std::this_thread::sleep_for(std::chrono::milliseconds(i % 4));
            if (i % 5 == 0) sound.stop(music);
        }
        sound.play(music, piece, SoundKind::Midi, /*loop=*/false, 1.0);
        std::this_thread::sleep_for(800ms);
    });
    if (skipped_) GTEST_SKIP() << "no SoundFont";
    EXPECT_GT(levelOf(stream, stream.size() - 2 * Rate / 2).rms, 0.02) << "the last piece plays from its second second";
}

}  // namespace
}  // namespace vy::platform
