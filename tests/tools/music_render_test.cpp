// Plays every built piece of music through both General MIDI SoundFonts the game knows, as a player
// would hear it, and holds each to its use: loops at one level, long enough, ending on their last bar
// without a silent tail or a held note; jingles short and level with one another; nothing clips.
// Also checks the synthesized laser shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "musicgen/MusicRender.h"

namespace {

const std::string musicDir = VY_GAME_DIR "/Music/";

struct SoundFont {
    const char* name;
    const char* path;
};
// The game tries these; a player hears one or the other, so every piece is balanced for both.
const SoundFont soundFonts[] = {
    {"TimGM6mb", "/usr/share/sounds/sf2/TimGM6mb.sf2"},
    {"FluidR3", "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
};

// WorldLoop: background music of a world, the overworld or the battle: long, so that it does not
// wear on the ear. SceneLoop: repeats under a cut-scene or a screen for a short while.
enum class Use { WorldLoop, SceneLoop, Jingle };

struct Piece {
    const char* file;
    Use use;
    const char* plays;  // where the game plays it, for the reader of a failure
};

const Piece pieces[] = {
    {"faxtown.mid", Use::WorldLoop, "overworld arrival village; back from Darkness and the Turbo level"},
    {"Dq2world2.mid", Use::WorldLoop, "overworld fields; back from Water; after the curse scene"},
    {"Divazudorev.mid", Use::WorldLoop, "overworld once the Gate of Two is open; back from five worlds"},
    {"S-Wmill.mid", Use::WorldLoop, "overworld windmill meadows"},
    {"LaColorD.mid", Use::WorldLoop, "World of Water; overworld crystal rooms; back from Ice"},
    {"SMB2.mid", Use::WorldLoop, "World of Electricity; its overworld room"},
    {"S-Peak.mid", Use::WorldLoop, "World of Ice; the final puzzle; overworld peaks"},
    {"Volcano.mid", Use::WorldLoop, "World of Fire; the volcano rooms"},
    {"StarWarsEI.mid", Use::WorldLoop, "World of the Sky; the battle with the sorcerer"},
    {"A-Tomb.mid", Use::WorldLoop, "World of the Dead; its overworld room"},
    {"TheDarkOrchestra.mid", Use::WorldLoop, "World of Storms; the credits window"},
    {"Shad2rm.mid", Use::WorldLoop, "World of Shadows; the rescue in the sorcerer's world"},
    {"A-Btower.mid", Use::WorldLoop, "overworld tower rooms; back from Shadows"},
    {"Return2emptiness.mid", Use::WorldLoop, "the title screen"},
    {"Adrenalin.mid", Use::WorldLoop, "the Turbo level; its overworld room"},
    {"Darknessmusic.mid", Use::WorldLoop, "World of Darkness; the first lost level; the debugging title screen"},
    {"S-Rites.mid", Use::WorldLoop, "the sorcerer's world"},
    {"Vycredit.mid", Use::WorldLoop, "the ending's credits roll"},
    {"Scare.mid", Use::SceneLoop, "the intro's story text; the curse scene"},
    {"S-Evil.mid", Use::SceneLoop, "the sorcerer's speech in the curse scene"},
    {"OhNo.mid", Use::Jingle, "a trap springs; the curse begins"},
    {"A-Tune1.mid", Use::Jingle, "a way opens"},
    {"A-Tune2.mid", Use::Jingle, "magic: the sprout watered"},
    {"Z4Clear.mid", Use::Jingle, "a puzzle solved"},
    {"S-Clear.mid", Use::Jingle, "a crystal found"},
    {"Pick.mid", Use::Jingle, "something picked up"},
    {"Openin.mid", Use::Jingle, "a door or a switch"},
    {"Ray_Theme.mid", Use::Jingle, "Vuveda rescued"},
    {"Dw_ThemeStart.mid", Use::Jingle, "Zuza rescued"},
};

// Levels in dB full scale, over the whole piece, both channels, at the synth gain of 1.
constexpr double loopLevel = -21.0;
constexpr double loopTolerance = 2.0;
constexpr double jingleSpread = 4.0;
constexpr double clipping = -0.1;  // a peak above this is heard as a crack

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
    int heldNotes = 0;                    // notes started and never released before their track ends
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
        std::map<int, int> sounding;  // channel * 128 + key: notes on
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
                if (kind == 0x8 || kind == 0x9) {
                    const int note = (status & 0x0f) * 128 + bytes.at(p);
                    const bool on = kind == 0x9 && bytes.at(p + 1) > 0;
                    sounding[note] += on ? 1 : (sounding[note] > 0 ? -1 : 0);
                }
                p += (kind == 0xc || kind == 0xd) ? 1 : 2;
            }
        }
        for (const auto& [note, count] : sounding) timing.heldNotes += count;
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

const SoundFont& soundFontNamed(const std::string& name) {
    for (const auto& font : soundFonts)
        if (name == font.name) return font;
    throw std::invalid_argument(name);
}

// Renders with a SoundFont, or says why it cannot: a missing SoundFont is a fault of the test machine
// that scripts/setup --tests mends, not a reason to pass.
vy::music::Rendering renderPiece(const Piece& piece, const SoundFont& font) {
    if (!std::filesystem::exists(font.path))
        throw std::runtime_error(std::string(font.path) + " is missing: scripts/setup --tests installs it");
    vy::music::RenderSettings settings;
    settings.soundFont = font.path;
    vy::music::MusicRenderer renderer(settings);
    return renderer.render(musicDir + piece.file);
}

std::string dB(double value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << value << " dB";
    return out.str();
}

struct Case {
    Piece piece;
    const char* font;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.piece.file << " through " << c.font; }

std::vector<Case> everyPieceInEveryFont() {
    std::vector<Case> cases;
    for (const auto& piece : pieces)
        for (const auto& font : soundFonts) cases.push_back({piece, font.name});
    return cases;
}

class MusicRender : public testing::TestWithParam<Case> {};

// The file itself: format, and for a loop every track closing on the same last tick; no note left on.
TEST_P(MusicRender, SoundsCleanAndFitsItsUse) {
    const Piece& piece = GetParam().piece;
    const SoundFont& font = soundFontNamed(GetParam().font);
    const std::string where = std::string(piece.file) + " (" + piece.plays + ") through " + font.name;
    const auto bytes = readBytes(musicDir + piece.file);
    ASSERT_FALSE(bytes.empty()) << piece.file << " was not built";
    const MidiTiming timing = readMidiTiming(bytes);
    ASSERT_EQ(timing.format, 1) << piece.file;
    ASSERT_EQ(timing.division, 480) << piece.file;
    ASSERT_GE(timing.trackEnds.size(), 2u) << piece.file;
    EXPECT_EQ(timing.heldNotes, 0) << piece.file << ": notes that never end";

    vy::music::Rendering heard;
    try {
        heard = renderPiece(piece, font);
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
    EXPECT_NEAR(heard.seconds, timing.seconds, 0.05) << where << ": the player's length differs from the file's";
    EXPECT_LT(heard.peakDb, clipping) << where << " clips: peak " << dB(heard.peakDb);

    if (piece.use == Use::Jingle) {
        EXPECT_GE(timing.seconds, 1.0) << where;
        EXPECT_LE(timing.seconds, 5.0) << where << " is too long for a jingle";
        EXPECT_GT(heard.rmsDb, -30.0) << where << " is too quiet: " << dB(heard.rmsDb);
        return;
    }
    for (auto end : timing.trackEnds)
        EXPECT_EQ(end, timing.trackEnds.front()) << where << ": a track ends before the loop does";
    const double shortest = piece.use == Use::WorldLoop ? 60.0 : 30.0;
    EXPECT_GE(timing.seconds, shortest) << where << " is a loop of only " << timing.seconds << " s";
    EXPECT_LE(timing.seconds, 180.0) << where;
    EXPECT_NEAR(heard.rmsDb, loopLevel, loopTolerance) << where << " has a level of " << dB(heard.rmsDb);
    // The loop goes straight from its last second back to its first: neither may fall silent.
    EXPECT_GT(heard.headDb, heard.rmsDb - 15.0)
        << where << " starts nearly silent: " << dB(heard.headDb) << " in its first second";
    EXPECT_GT(heard.tailDb, heard.rmsDb - 15.0)
        << where << " ends nearly silent: " << dB(heard.tailDb) << " in its last second";
}

INSTANTIATE_TEST_SUITE_P(AllPieces, MusicRender, testing::ValuesIn(everyPieceInEveryFont()),
                         [](const testing::TestParamInfo<Case>& test) {
                             std::string name;
                             for (const char* c = test.param.piece.file; *c && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name + "_" + test.param.font;
                         });

// A jingle interrupts the music and the music starts again, so the jingles sit together: through
// either SoundFont, the quietest and the loudest lie within a few decibels.
TEST(MusicLevels, JinglesLieCloseTogetherInBothSoundFonts) {
    std::vector<std::pair<std::string, double>> levels;
    for (const auto& piece : pieces) {
        if (piece.use != Use::Jingle) continue;
        for (const auto& font : soundFonts) {
            try {
                levels.emplace_back(std::string(piece.file) + " through " + font.name, renderPiece(piece, font).rmsDb);
            } catch (const std::exception& error) {
                FAIL() << error.what();
            }
        }
    }
    ASSERT_FALSE(levels.empty());
    const auto [quietest, loudest] = std::minmax_element(
        levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, jingleSpread)
        << quietest->first << " at " << dB(quietest->second) << " against " << loudest->first << " at "
        << dB(loudest->second);
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A world plays the piece its entry file names for as long as the hero stays, so that piece must be
// one of the long loops above, not a jingle or a scene's short loop, and must be known here at all.
TEST(MusicUse, EveryWorldStartsALongLoop) {
    const std::filesystem::path dataDir = VY_GAME_DIR "/Data";
    int worlds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (lowered(entry.path().extension().string()) != ".exi") continue;
        ++worlds;
        std::ifstream in(entry.path());
        std::string line;
        std::getline(in, line);
        std::string music = line.substr(0, line.find(','));
        music.erase(std::remove(music.begin(), music.end(), '"'), music.end());
        const auto piece = std::find_if(std::begin(pieces), std::end(pieces),
                                        [&](const Piece& p) { return lowered(p.file) == lowered(music); });
        const std::string world = entry.path().filename().string();
        if (piece == std::end(pieces)) {
            ADD_FAILURE() << world << " starts \"" << music << "\", which is none of the game's pieces";
            continue;
        }
        EXPECT_EQ(piece->use, Use::WorldLoop) << world << " starts " << piece->file << ", which is not a world's loop";
    }
    EXPECT_GT(worlds, 0) << "no entry files in " << dataDir;
}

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
