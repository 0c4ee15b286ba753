// musicrender: plays built pieces through a SoundFont as the game does and prints what a player
// would hear of each: length, level, peak, the level of its first and last second, and the voices
// still sounding after its end. With --wav DIR it also writes each rendering there to listen to.
//   musicrender SOUNDFONT [--wav DIR] PIECE.mid...
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "musicgen/MusicRender.h"
#include "musicgen/WaveFile.h"

namespace {

void writeWave(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float sample : samples) {
        const float clamped = sample > 1.0F ? 1.0F : (sample < -1.0F ? -1.0F : sample);
        pcm.push_back(static_cast<std::int16_t>(clamped * 32767.0F));
    }
    const auto bytes = vy::music::encodeWaveFile(pcm, vy::music::renderSampleRate, 2);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        std::cerr << "usage: musicrender SOUNDFONT [--wav DIR] PIECE.mid...\n";
        return 2;
    }
    try {
        vy::music::RenderSettings settings;
        settings.soundFont = args[0];
        std::size_t first = 1;
        std::filesystem::path wavDir;
        if (args.size() >= 3 && args[1] == "--wav") {
            wavDir = args[2];
            std::filesystem::create_directories(wavDir);
            settings.keepSamples = true;
            first = 3;
        }
        vy::music::MusicRenderer renderer(settings);
        std::printf("%-24s %8s %8s %8s %8s %8s %7s\n", "piece", "seconds", "rms dB", "peak dB", "head dB", "tail dB",
                    "voices");
        for (std::size_t i = first; i < args.size(); ++i) {
            const auto rendering = renderer.render(args[i]);
            const std::filesystem::path piece(args[i]);
            std::printf("%-24s %8.2f %8.2f %8.2f %8.2f %8.2f %7d\n", piece.filename().string().c_str(),
                        rendering.seconds, rendering.rmsDb, rendering.peakDb, rendering.headDb, rendering.tailDb,
                        rendering.voicesAfterEnd);
            if (!wavDir.empty()) writeWave(wavDir / piece.filename().replace_extension(".wav"), rendering.samples);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
