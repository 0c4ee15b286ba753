/*
 * Decodes a 24- or 32-bit BMP from memory into an Image with the top row first and pixels as
 * 0xRRGGBB. The header is checked field by field before the pixel loop, which relies on those
 * checks for its indexes; a fourth byte per pixel is ignored.
 */
#include "BmpReader.h"

#include <cstdlib>

#include "base/FileError.h"

namespace vy::artgen {

namespace {

// Reads count bytes, lowest first: 36 00 gives 0x36. The caller must make sure they exist.
std::uint32_t little(std::span<const std::uint8_t> b, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | b[at + std::size_t(i)];
    return value;
}

}  // namespace

Image decodeBmp(std::span<const std::uint8_t> bytes, const std::string& file) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') throw FileError(file, 0, "is not a BMP picture");
    const std::uint32_t offset = little(bytes, 10, 4);
    const auto width = static_cast<std::int32_t>(little(bytes, 18, 4));
    const auto rawHeight = static_cast<std::int32_t>(little(bytes, 22, 4));
    const std::uint32_t bits = little(bytes, 28, 2);
    const std::uint32_t compression = little(bytes, 30, 4);
    if (bits != 24 && bits != 32)
        throw FileError(file, 0, "has " + std::to_string(bits) + " bits a pixel, not 24 or 32");
    if (compression != 0 && !(compression == 3 && bits == 32)) throw FileError(file, 0, "is compressed");
    const int height = std::abs(rawHeight);
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) throw FileError(file, 0, "has a faulty size");
    const std::size_t bytesPerPixel = bits / 8;
    // Rows are padded to a multiple of four bytes: three 24-bit pixels take 9 bytes and occupy 12.
    const std::size_t rowSize = (std::size_t(width) * bytesPerPixel + 3) / 4 * 4;
    // Testing offset first keeps the unsigned subtraction from wrapping around.
    if (offset > bytes.size() || bytes.size() - offset < rowSize * std::size_t(height))
        throw FileError(file, 0, "ends before its last row");
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        // A positive height means the rows are stored bottom up.
        const int y = rawHeight > 0 ? height - 1 - row : row;
        const std::size_t start = offset + rowSize * std::size_t(row);
        for (int x = 0; x < width; ++x) {
            const std::size_t p = start + std::size_t(x) * bytesPerPixel;
            image.at(x, y) = (std::uint32_t(bytes[p + 2]) << 16) | (std::uint32_t(bytes[p + 1]) << 8) | bytes[p];
        }
    }
    return image;
}

}  // namespace vy::artgen
