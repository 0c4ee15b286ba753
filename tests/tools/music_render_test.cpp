// Renders every built piece of music through FluidSynth and checks that it is audible, does not
// clip, lasts as long as its file says and suits its use; and checks the synthesized laser shot.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string musicDir = VY_GAME_DIR "/Music/";
const char* const soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

enum class Use { Jingle, Loop, Title };

struct Piece {
    const char* file;
    Use use;
};

const Piece pieces[] = {
    {"Divazudorev.mid", Use::Loop},
    {"Dq2world2.mid", Use::Loop},
    {"faxtown.mid", Use::Loop},
    {"LaColorD.mid", Use::Loop},
    {"Scare.mid", Use::Loop},
    {"A-Btower.mid", Use::Loop},
    {"Volcano.mid", Use::Loop},
    {"SMB2.mid", Use::Loop},
    {"A-Tomb.mid", Use::Loop},
    {"S-Rites.mid", Use::Loop},
    {"S-Evil.mid", Use::Loop},
    {"Vycredit.mid", Use::Loop},
    {"TheDarkOrchestra.mid", Use::Loop},
    {"StarWarsEI.mid", Use::Loop},
    {"Shad2rm.mid", Use::Loop},
    {"Darknessmusic.mid", Use::Loop},
    {"Adrenalin.mid", Use::Loop},
    {"S-Wmill.mid", Use::Loop},
    {"S-Peak.mid", Use::Loop},
    {"Return2emptiness.mid", Use::Title},
    {"OhNo.mid", Use::Jingle},
    {"Z4Clear.mid", Use::Jingle},
    {"S-Clear.mid", Use::Jingle},
    {"A-Tune1.mid", Use::Jingle},
    {"A-Tune2.mid", Use::Jingle},
    {"Ray_Theme.mid", Use::Jingle},
    {"Pick.mid", Use::Jingle},
    {"Openin.mid", Use::Jingle},
    {"Dw_ThemeStart.mid", Use::Jingle},
};

void PrintTo(const Piece& piece, std::ostream* out) { *out << piece.file; }

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a Standard MIDI File says about its own length, read independently of the music tool.
struct MidiTiming {
    int format = -1;
    int division = 0;
    std::vector<std::int64_t> trackEnds;  // tick of each track's end-of-track event
    double seconds = 0;                   // the longest track's end under the tempo map
};

MidiTiming readMidiTiming(const std::vector<std::uint8_t>& bytes) {
    MidiTiming timing;
    auto big = [&](std::size_t at, int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
        return value;
    };
    if (bytes.size() < 14 || std::string(bytes.begin(), bytes.begin() + 4) != "MThd") return timing;
    timing.format = static_cast<int>(big(8, 2));
    const auto tracks = big(10, 2);
    timing.division = static_cast<int>(big(12, 2));
    std::map<std::int64_t, std::uint32_t> tempos = {{0, 500000}};
    std::size_t at = 8 + big(4, 4);
    for (std::uint32_t track = 0; track < tracks; ++track) {
        if (std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4) != "MTrk")
            return timing;
        const std::size_t end = at + 8 + big(at + 4, 4);
        std::size_t p = at + 8;
        std::int64_t tick = 0;
        std::uint8_t status = 0;
        auto variable = [&]() {
            std::uint64_t value = 0;
            std::uint8_t byte = 0;
            do {
                byte = bytes.at(p++);
                value = value << 7 | (byte & 0x7f);
            } while (byte & 0x80);
            return value;
        };
        while (p < end) {
            tick += static_cast<std::int64_t>(variable());
            if (bytes.at(p) & 0x80) status = bytes.at(p++);
            if (status == 0xff) {
                const std::uint8_t type = bytes.at(p++);
                const auto length = variable();
                if (type == 0x51) tempos[tick] = big(p, 3);
                if (type == 0x2f) timing.trackEnds.push_back(tick);
                p += length;
            } else if (status == 0xf0 || status == 0xf7) {
                p += variable();
            } else {
                const int kind = status >> 4;
                p += (kind == 0xc || kind == 0xd) ? 1 : 2;
            }
        }
        at = end;
    }
    if (timing.trackEnds.empty()) return timing;
    const std::int64_t last = *std::max_element(timing.trackEnds.begin(), timing.trackEnds.end());
    std::int64_t from = 0;
    std::uint32_t micro = 500000;
    for (const auto& [tick, value] : tempos) {
        if (tick >= last) break;
        timing.seconds += static_cast<double>(tick - from) * micro / timing.division / 1e6;
        from = tick;
        micro = value;
    }
    timing.seconds += static_cast<double>(last - from) * micro / timing.division / 1e6;
    return timing;
}

struct Render {
    double seconds = 0;  // until the player has reached the end of every track
    double rms = 0;
    double peak = 0;
};

Render renderWithFluidSynth(const std::string& path) {
    constexpr int rate = 44100;
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                 delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
    fluid_settings_setnum(settings.get(), "synth.gain", 1.0);  // the level the pieces are mixed for
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                        delete_fluid_synth);
    EXPECT_NE(fluid_synth_sfload(synth.get(), soundFont, 1), FLUID_FAILED);
    std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()),
                                                                           delete_fluid_player);
    EXPECT_EQ(fluid_player_add(player.get(), path.c_str()), FLUID_OK);
    fluid_player_play(player.get());
    constexpr int block = 256;
    std::vector<float> left(block), right(block);
    double sum = 0;
    Render render;
    std::int64_t frames = 0;
    bool ended = false;
    // The player would go on while the last notes ring out; the piece itself ends when the player's
    // clock reaches the last tick, and that is where level and length are measured.
    while (!ended && fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING && frames < 200LL * rate) {
        fluid_synth_write_float(synth.get(), block, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < block; ++i) {
            sum += static_cast<double>(left[i]) * left[i] + static_cast<double>(right[i]) * right[i];
            render.peak = std::max(
                {render.peak, std::abs(static_cast<double>(left[i])), std::abs(static_cast<double>(right[i]))});
        }
        frames += block;
        // The file is loaded on the first block, so its length is known only from then on.
        const int lastTick = fluid_player_get_total_ticks(player.get());
        if (!ended && lastTick > 0 && fluid_player_get_current_tick(player.get()) >= lastTick) {
            ended = true;
            render.seconds = static_cast<double>(frames) / rate;
        }
    }
    render.rms = frames ? std::sqrt(sum / (2.0 * static_cast<double>(frames))) : 0;
    return render;
}

class MusicRender : public testing::TestWithParam<Piece> {};

TEST_P(MusicRender, IsAudibleCleanAndAsLongAsItsFileSays) {
    const Piece& piece = GetParam();
    const std::string path = musicDir + piece.file;
    const auto bytes = readBytes(path);
    ASSERT_FALSE(bytes.empty()) << path << " was not built";
    const MidiTiming timing = readMidiTiming(bytes);
    ASSERT_EQ(timing.format, 1);
    ASSERT_EQ(timing.division, 480);
    ASSERT_GE(timing.trackEnds.size(), 2u);
    if (piece.use == Use::Loop) {
        // Every track closes exactly at the loop length, so the piece repeats without a gap.
        for (auto end : timing.trackEnds) EXPECT_EQ(end, timing.trackEnds.front());
    }

    switch (piece.use) {
        case Use::Jingle:
            EXPECT_GE(timing.seconds, 1.0);
            EXPECT_LE(timing.seconds, 5.0);
            break;
        case Use::Loop:
            EXPECT_GE(timing.seconds, 30.0);
            EXPECT_LE(timing.seconds, 120.0);
            break;
        case Use::Title:
            EXPECT_GE(timing.seconds, 20.0);
            EXPECT_LE(timing.seconds, 40.0);
            break;
    }

    const Render render = renderWithFluidSynth(path);
    EXPECT_NEAR(render.seconds, timing.seconds, 0.05);
    EXPECT_GT(render.rms, 0.02) << "too quiet to hear";
    EXPECT_LT(render.peak, 0.99) << "clips";
}

INSTANTIATE_TEST_SUITE_P(AllPieces, MusicRender, testing::ValuesIn(pieces),
                         [](const testing::TestParamInfo<Piece>& test) {
                             std::string name;
                             for (const char* c = test.param.file; *c && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST(LaserShot, IsShortCleanMonoPcm) {
    const auto bytes = readBytes(musicDir + "TEV.wav");
    ASSERT_GE(bytes.size(), 44u) << "TEV.wav was not built";
    auto little = [&](std::size_t at, int count) {
        std::uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
        return value;
    };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(little(4, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(little(20, 2), 1u);  // PCM
    EXPECT_EQ(little(22, 2), 1u);  // mono
    EXPECT_EQ(little(24, 4), 44100u);
    EXPECT_EQ(little(34, 2), 16u);
    ASSERT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    const std::uint32_t dataBytes = little(40, 4);
    ASSERT_EQ(dataBytes, bytes.size() - 44);
    const double seconds = dataBytes / 2 / 44100.0;
    EXPECT_GE(seconds, 0.6);
    EXPECT_LE(seconds, 1.0);

    std::vector<int> samples;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(little(at, 2)));
    int peak = 0;
    for (int sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32000) << "clips";
    // Faded in and out: no click at either end.
    auto meanLevel = [&](std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i) sum += std::abs(samples[i]);
        return sum / static_cast<double>(count);
    };
    EXPECT_LT(std::abs(samples.front()), 100);
    EXPECT_LT(std::abs(samples.back()), 100);
    EXPECT_LT(meanLevel(0, 22), 0.1 * peak);
    EXPECT_LT(meanLevel(samples.size() - 88, 88), 0.05 * peak);
}

}  // namespace
