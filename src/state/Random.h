#pragma once
// The process-wide random generator: values in [0, 1), never reseeded, so every run draws the same
// sequence. A 24-bit linear congruential generator in the style of classic BASIC interpreters.
#include <cstdint>

namespace vy {

class Random {
public:
    double next() {
        seed_ = (seed_ * 1140671485u + 12820163u) & 0xFFFFFFu;
        return static_cast<double>(seed_) / 16777216.0;
    }

private:
    std::uint32_t seed_ = 327680u;
};

}  // namespace vy
