/*
 * Builds a PNG in memory from the inside out. The scan lines are laid out raw, wrapped in a zlib
 * stream with an Adler-32 checksum at its end, and that stream becomes the data of one IDAT chunk.
 * putChunk frames each of the three chunks with its length and a CRC-32 taken from a table
 * computed at compile time.
 */
#include "PngWriter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vy::artgen {

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Eight steps push one byte through the checksum bit by bit; with the results stored,
        // crc32 needs a single lookup per byte.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto crcTable = makeCrcTable();

void putBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    putBig32(out, std::uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, so it starts here.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    putBig32(out, crc32(std::span(out).subspan(typeStart)));
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    // Undoes the final inversion of an earlier call, so passing that result as `crc` continues the
    // checksum over further bytes. The default of 0 starts a new one.
    crc = ~crc;
    for (std::uint8_t b : bytes) crc = crcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : bytes) {
        // Reducing at each step keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    // The raw scan lines: a filter byte (0, none) and then R, G, B per pixel.
    std::vector<std::uint8_t> raw;
    raw.reserve(std::size_t(image.height) * (1 + std::size_t(image.width) * 3));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t rgb = image.at(x, y);
            raw.push_back(std::uint8_t(rgb >> 16));
            raw.push_back(std::uint8_t(rgb >> 8));
            raw.push_back(std::uint8_t(rgb));
        }
    }
    // A zlib stream of stored blocks of at most 65535 bytes each.
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    std::size_t offset = 0;
    // The body runs at least once, so an empty picture still gets a final block. With 70000 raw
    // bytes the blocks hold 65535 and 4465.
    do {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - offset);
        const bool last = offset + length == raw.size();
        zlib.push_back(last ? 1 : 0);
        // A stored block gives its length low byte first, followed by the same 16 bits inverted.
        zlib.push_back(std::uint8_t(length));
        zlib.push_back(std::uint8_t(length >> 8));
        zlib.push_back(std::uint8_t(~length));
        zlib.push_back(std::uint8_t(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + std::ptrdiff_t(offset), raw.begin() + std::ptrdiff_t(offset + length));
        offset += length;
    } while (offset < raw.size());
    // The checksum is of the raw scan lines, without the block headers, and is stored high byte
    // first.
    putBig32(zlib, adler32(raw));

    std::vector<std::uint8_t> header;
    putBig32(header, std::uint32_t(image.width));
    putBig32(header, std::uint32_t(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", zlib);
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace vy::artgen
