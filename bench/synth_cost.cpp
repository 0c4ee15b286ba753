// What the synthesizer costs and how it sounds with the game's settings, against FluidSynth's own
// defaults (256 voices, fourth-order interpolation, reverb and chorus on): for each piece, the
// rendering thread's CPU as a share of real time, the peak voices, the RMS level, and the largest
// difference of the octave bands' energy (63 Hz to 16 kHz, the bands within 30 dB of the loudest)
// between the two renderings, over the whole piece and in any moment of about 0.19 s.
//   synth_cost [--soundfont FILE] [--seconds N] [--polyphony N] [--interpolation 0|1|4|7]
//              [--reverb 0|1] [--chorus 0|1] [--tails DB] [--masked-tails DB]
//              [--dynamic-samples 0|1]
//              [--block FRAMES] [--real-time]
//              [PIECE.mid ...]     (default: every piece of the game)
// The options try other settings in place of the game's (--tails DB: a let-go voice ends DB decibels
// below its level then, or under a newer note of its key --masked-tails DB; 0: it rings to its end,
// as the synthesizer would have it). With --real-time
// only the game's settings render, one block (the sound output's period unless --block says) each
// time a sound device would ask for it, so the figure is what the sound output's thread pays on a core
// that goes idle between blocks.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/OfflineSynth.h"

namespace {

using vy::platform::SynthChoices;
using vy::platform::SynthSampleRate;

constexpr int FrameSize = 8192;
constexpr int Bands = 9;  // octaves centred on 63 Hz ... 16 kHz

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Energy in each octave band, in dB, of the mono sum: the whole piece, or each window of FrameSize
// frames (about 0.19 s) on its own.
std::vector<std::vector<double>> octaveBandsByWindow(const std::vector<float>& stereo) {
    std::vector<std::vector<double>> windows;
    const std::size_t frames = stereo.size() / 2;
    std::vector<std::complex<double>> frame(FrameSize);
    for (std::size_t at = 0; at + FrameSize <= frames; at += FrameSize) {
        for (int i = 0; i < FrameSize; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * M_PI * i / (FrameSize - 1));
            frame[static_cast<std::size_t>(i)] = window * (stereo[2 * (at + i)] + stereo[2 * (at + i) + 1]);
        }
        fft(frame);
        std::vector<double> energy(Bands, 1e-12);
        for (int bin = 1; bin < FrameSize / 2; ++bin) {
            const double hz = static_cast<double>(bin) * SynthSampleRate / FrameSize;
            const int band = static_cast<int>(std::floor(std::log2(hz / 44.2)));
            if (band >= 0 && band < Bands)
                energy[static_cast<std::size_t>(band)] += std::norm(frame[static_cast<std::size_t>(bin)]);
        }
        windows.push_back(energy);
    }
    return windows;
}

double decibels(double energy) { return 10 * std::log10(energy); }

std::vector<double> octaveBands(const std::vector<std::vector<double>>& windows) {
    std::vector<double> energy(Bands, 1e-12);
    for (const auto& window : windows) {
        for (std::size_t k = 0; k < energy.size(); ++k) energy[k] += window[k];
    }
    for (double& e : energy) e = decibels(e);
    return energy;
}

// The largest difference of a band's energy in one window, among the windows and bands that carry
// the music: within 30 dB of the window's loudest band and of the loudest band anywhere.
double worstMoment(const std::vector<std::vector<double>>& reference, const std::vector<std::vector<double>>& ours) {
    double loudest = 1e-12;
    for (const auto& window : reference) loudest = std::max(loudest, *std::max_element(window.begin(), window.end()));
    double worst = 0;
    for (std::size_t w = 0; w < std::min(reference.size(), ours.size()); ++w) {
        const double windowLoudest = *std::max_element(reference[w].begin(), reference[w].end());
        for (std::size_t k = 0; k < reference[w].size(); ++k) {
            const double level = decibels(reference[w][k]);
            if (level < decibels(windowLoudest) - 30 || level < decibels(loudest) - 30) continue;
            worst = std::max(worst, std::abs(level - decibels(ours[w][k])));
        }
    }
    return worst;
}

double rmsDb(const std::vector<float>& stereo) {
    double sum = 0;
    for (float s : stereo) sum += static_cast<double>(s) * s;
    return 10 * std::log10(std::max(sum / static_cast<double>(std::max<std::size_t>(stereo.size(), 1)), 1e-12));
}

// Each piece rendered at a sound device's pace with the game's settings.
int paced(const std::string& soundFont, double seconds, const std::vector<std::string>& pieces,
          const SynthChoices& game, const vy::platform::RenderPace& pace) {
    std::printf("%s, %.0f s of each piece in real time, %d frames a block; CPU as a share of real time\n",
                soundFont.c_str(), seconds, pace.blockFrames);
    std::printf("%-24s %6s %6s %9s %9s\n", "piece", "voices", "mean", "cpu", "rms");
    for (const std::string& piece : pieces) {
        const auto ours = vy::platform::renderMidi(soundFont, readFile(piece), seconds, game, pace);
        if (!ours.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", piece.c_str(), ours.error.c_str());
            return 1;
        }
        std::printf("%-24s %6d %6.1f %8.2f%% %9.1f\n", std::filesystem::path(piece).filename().string().c_str(),
                    ours.peakVoices, ours.meanVoices, 100 * ours.cpuSeconds / seconds, rmsDb(ours.stereo));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    double seconds = 30;
    std::vector<std::string> pieces;
    SynthChoices game;
    vy::platform::RenderPace pace;
    // The options that take a whole number, and what each sets.
    const std::vector<std::pair<const char*, std::function<void(int)>>> numbered = {
        {"--polyphony", [&](int n) { game.polyphony = n; }},
        {"--interpolation", [&](int n) { game.interpolation = n; }},
        {"--reverb", [&](int n) { game.reverb = n != 0; }},
        {"--chorus", [&](int n) { game.chorus = n != 0; }},
        {"--dynamic-samples", [&](int n) { game.dynamicSamples = n != 0; }},
        {"--tails", [&](int n) { game.tailDecibels = n; }},
        {"--masked-tails", [&](int n) { game.maskedTailDecibels = n; }},
        {"--block", [&](int n) { pace.blockFrames = n; }},
    };
    for (int i = 1; i < argc; ++i) {
        const auto option = std::find_if(numbered.begin(), numbered.end(),
                                         [&](const auto& entry) { return std::strcmp(argv[i], entry.first) == 0; });
        if (option != numbered.end()) {
            option->second(i + 1 < argc ? std::atoi(argv[++i]) : 0);
            continue;
        }
        if (std::strcmp(argv[i], "--real-time") == 0) {
            pace.realTime = true;
            continue;
        }
        if (std::strcmp(argv[i], "--soundfont") == 0 && i + 1 < argc) {
            soundFont = argv[++i];
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            pieces.emplace_back(argv[i]);
        }
    }
    if (pieces.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(VY_GAME_DIR "/Music"))
            if (entry.path().extension() == ".mid") pieces.push_back(entry.path().string());
        std::sort(pieces.begin(), pieces.end());
    }
    if (pace.realTime) return paced(soundFont, seconds, pieces, game, pace);
    SynthChoices defaults;
    defaults.polyphony = 256;
    defaults.interpolation = FLUID_INTERP_4THORDER;
    defaults.chorus = true;
    defaults.dynamicSamples = false;
    defaults.tailDecibels = 0;
    std::printf("%s, %.0f s of each piece; CPU as a share of real time\n", soundFont.c_str(), seconds);
    std::printf("%-24s %6s %6s %9s %9s %9s %9s %10s %10s\n", "piece", "voices", "mean", "cpu dflt", "cpu game",
                "rms dflt", "rms game", "bands max", "moment");
    double totalDefault = 0, totalGame = 0;
    for (const std::string& piece : pieces) {
        const auto midi = readFile(piece);
        const auto reference = vy::platform::renderMidi(soundFont, midi, seconds, defaults);
        const auto ours = vy::platform::renderMidi(soundFont, midi, seconds, game);
        if (!reference.error.empty() || !ours.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", piece.c_str(), (reference.error + ours.error).c_str());
            return 1;
        }
        const auto referenceWindows = octaveBandsByWindow(reference.stereo);
        const auto ourWindows = octaveBandsByWindow(ours.stereo);
        const auto a = octaveBands(referenceWindows), b = octaveBands(ourWindows);
        // Only bands that carry the music count: within 30 dB of the reference's loudest band.
        const double loudest = *std::max_element(a.begin(), a.end());
        double worst = 0;
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (a[k] > loudest - 30) worst = std::max(worst, std::abs(a[k] - b[k]));
        }
        totalDefault += reference.cpuSeconds;
        totalGame += ours.cpuSeconds;
        std::printf("%-24s %6d %6.1f %8.2f%% %8.2f%% %8.1f %9.1f %7.1f dB %7.1f dB\n",
                    std::filesystem::path(piece).filename().string().c_str(), ours.peakVoices, ours.meanVoices,
                    100 * reference.cpuSeconds / seconds, 100 * ours.cpuSeconds / seconds, rmsDb(reference.stereo),
                    rmsDb(ours.stereo), worst, worstMoment(referenceWindows, ourWindows));
    }
    const double all = seconds * static_cast<double>(pieces.size());
    std::printf("all pieces: %.2f%% with FluidSynth's defaults, %.2f%% with the game's\n", 100 * totalDefault / all,
                100 * totalGame / all);
    return 0;
}
