#pragma once
// A picture in memory: 0xRRGGBB pixels, row by row from the top. Sprites use `transparent`
// for the pixels they leave alone.
#include <cstdint>
#include <vector>

namespace vy::artgen {

inline constexpr std::uint32_t transparent = 0xFF000000u;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t colour = 0) : width(w), height(h), pixels(std::size_t(w) * h, colour) {}

    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

}  // namespace vy::artgen
