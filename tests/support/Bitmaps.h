#pragma once
// Small 24-bit BMP files made in code, for tests and benchmarks that need pictures on disk.
#include <cstdint>
#include <functional>
#include <string>

namespace vy::test {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
};

// A bottom-up 24-bit BMP whose pixel (x, y), counted from the top, has the colour colourAt gives.
inline std::string bmpBytes(int width, int height, const std::function<Rgb(int x, int y)>& colourAt) {
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const auto dataSize = static_cast<std::uint32_t>(rowSize * height);
    std::string out = "BM";
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(54 + dataSize, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(dataSize, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const Rgb colour = colourAt(x, row);
            out.push_back(static_cast<char>(colour.blue));
            out.push_back(static_cast<char>(colour.green));
            out.push_back(static_cast<char>(colour.red));
        }
        out.append(static_cast<std::size_t>(rowSize - width * 3), '\0');
    }
    return out;
}

// A BMP of one colour.
inline std::string bmpBytes(int width, int height, std::uint8_t red = 128, std::uint8_t green = 64,
                            std::uint8_t blue = 32) {
    return bmpBytes(width, height, [=](int, int) { return Rgb{red, green, blue}; });
}

}  // namespace vy::test
