/*
 * Computes a falling tone mixed with fading noise, sample by sample in floating point, and then
 * scales the result to 16 bits. The scaling needs a second pass, because the highest sample is
 * known only when the whole wave exists.
 */
#include "musicgen/LaserShot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vy::music {

std::vector<std::int16_t> synthesizeLaserShot() {
    constexpr double seconds = 0.75;
    constexpr double startHertz = 2600;
    constexpr double endHertz = 160;
    constexpr double fadeIn = 0.004;
    constexpr double fadeOut = 0.06;
    const auto count = static_cast<std::size_t>(seconds * laserSampleRate);

    std::vector<double> wave(count);
    double phase = 0;
    std::uint32_t seed = 0x2545f491u;  // a fixed seed: the same file on every build
    double noise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / laserSampleRate;
        const double progress = t / seconds;
        // The pitch falls by ratio, from 2600 Hz at progress 0 to 160 Hz at 1. The power 0.6
        // speeds up the early fall: halfway through, the pitch is already near 413 Hz instead of
        // 645.
        const double hertz = startHertz * std::pow(endHertz / startHertz, std::pow(progress, 0.6));
        // The phase is summed step by step because the pitch keeps changing; sin(2 * pi * hertz *
        // t) would sweep wrongly.
        phase += 2 * std::numbers::pi * hertz / laserSampleRate;
        // A sine with a little of its second and third harmonics: bright but not harsh.
        double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        seed = seed * 1664525u + 1013904223u;
        const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        noise += 0.25 * (white - noise);  // softened noise
        const double body = std::exp(-t / 0.32);
        const double hiss = 0.35 * std::exp(-t / 0.08);
        double level = body * tone + hiss * noise;
        double envelope = std::min(1.0, t / fadeIn);
        const double left = seconds - t;
        if (left < fadeOut) envelope *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / fadeOut);
        wave[i] = level * envelope;
    }
    double peak = 0;
    for (double sample : wave) peak = std::max(peak, std::abs(sample));
    const double scale = peak > 0 ? 0.7 * 32767 / peak : 0;  // peaks about 3 dB below full scale
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(std::lround(wave[i] * scale));
    // The last sample lies one step before the fade reaches zero, so it is set to silence.
    samples.back() = 0;
    return samples;
}

}  // namespace vy::music
