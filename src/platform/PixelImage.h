/*
 * Pairs a picture's size with one flat pixel vector, which callers read and write by column and
 * row.
 */
#pragma once
// Decoded pixels: 32-bit 0xAARRGGBB, row-major, no padding.
#include <cstdint>
#include <vector>

namespace vy::platform {

using Pixel = std::uint32_t;

constexpr Pixel rgb(int r, int g, int b) {
    // Masking keeps the low 8 bits, so 256 becomes 0 instead of clamping to 255.
    return 0xFF000000u | (static_cast<Pixel>(r & 255) << 16) | (static_cast<Pixel>(g & 255) << 8) |
           static_cast<Pixel>(b & 255);
}

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    PixelImage() = default;
    PixelImage(int w, int h, Pixel fill = 0xFF000000u)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
    // No bounds check: at width 4, (1, 2) is index 9, but (4, 0) lands on (0, 1).
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace vy::platform
