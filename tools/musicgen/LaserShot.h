#pragma once
// The laser shot sound effect: a tone that falls from a high whine to a low buzz with a breath of
// noise, faded in and out so that it starts and stops without a click.
#include <cstdint>
#include <vector>

namespace vy::music {

constexpr int laserSampleRate = 44100;

// Mono 16-bit samples at laserSampleRate.
std::vector<std::int16_t> synthesizeLaserShot();

}  // namespace vy::music
