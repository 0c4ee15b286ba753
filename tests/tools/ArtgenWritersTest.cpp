// The picture writers of artgen: a tiny BMP read back byte by byte, and a PNG whose stored deflate
// blocks, checksums and scan lines are taken apart again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BmpWriter.h"
#include "PngWriter.h"

using namespace vy::artgen;

namespace {

// The top byte is widened before the shift because a byte promotes to int, where a value of 128 or
// more shifted by 24 would run into the sign bit. The caller must make sure that four bytes are
// there, as the index is not checked.
std::uint32_t little32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t little16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}
// PNG stores its numbers with the highest byte first, and so does the Adler-32 that ends a zlib
// stream.
std::uint32_t big32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

// The length comes from strlen, so the closing zero is not part of the checksummed bytes. The span
// only points at the text, which must outlive it.
std::span<const std::uint8_t> bytesOf(const char* text) {
    return {reinterpret_cast<const std::uint8_t*>(text), std::strlen(text)};
}

}  // namespace

TEST(ArtgenBmp, HeaderAndPaddedBottomUpRowsReadBack) {
    // 3 pixels wide: 9 bytes of pixels and 3 of padding per row.
    Image image(3, 2);
    image.at(0, 0) = 0x112233;
    image.at(1, 0) = 0x445566;
    image.at(2, 0) = 0x778899;
    image.at(0, 1) = 0xAABBCC;
    image.at(1, 1) = 0xDDEEFF;
    image.at(2, 1) = 0x010203;
    const auto bmp = encodeBmp(image);

    // The 54 bytes are a 14-byte file header and a 40-byte info header; two rows of 12 bytes bring
    // the file to 78. This has to be an ASSERT, since the reads below rely on that size.
    ASSERT_EQ(bmp.size(), 54u + 2 * 12);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(little32(bmp, 2), bmp.size());
    EXPECT_EQ(little32(bmp, 10), 54u);  // pixel data offset
    EXPECT_EQ(little32(bmp, 14), 40u);  // info header size
    EXPECT_EQ(little32(bmp, 18), 3u);
    EXPECT_EQ(little32(bmp, 22), 2u);  // positive: bottom-up
    EXPECT_EQ(little16(bmp, 26), 1);
    EXPECT_EQ(little16(bmp, 28), 24);
    EXPECT_EQ(little32(bmp, 30), 0u);
    // The size of the pixel data counts the padding: 2 rows of 12 bytes, not 2 of 9.
    EXPECT_EQ(little32(bmp, 34), 24u);

    // The first stored row is the picture's bottom row, in blue-green-red order, then padding.
    const std::vector<std::uint8_t> bottom{0xCC, 0xBB, 0xAA, 0xFF, 0xEE, 0xDD, 0x03, 0x02, 0x01, 0, 0, 0};
    const std::vector<std::uint8_t> top{0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0x99, 0x88, 0x77, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 54, bmp.begin() + 66), bottom);
    EXPECT_EQ(std::vector<std::uint8_t>(bmp.begin() + 66, bmp.end()), top);
}

TEST(ArtgenPng, ChecksumsMatchTheirKnownValues) {
    EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926u);
    // With no input the two sums differ: CRC-32 gives 0, while Adler-32 gives its starting value
    // of 1.
    EXPECT_EQ(crc32(bytesOf("")), 0u);
    EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(adler32(bytesOf("")), 1u);
}

TEST(ArtgenPng, StoredBlocksCarryEveryScanLineAcrossBlockBoundaries) {
    // 200 x 120 RGB is 72120 bytes of scan lines: two stored blocks, the first one full.
    Image image(200, 120);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.at(x, y) = std::uint32_t(x * 0x010203 + y * 0x030201) & 0xFFFFFF;
    const auto png = encodePng(image);

    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8), signature);

    std::vector<std::uint8_t> idat;
    std::vector<std::string> chunkTypes;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence the step of 12 +
    // length at the end. The length counts the data alone, while the CRC covers type and data,
    // which is why its span starts at + 4 and is length + 4 long.
    for (std::size_t at = 8; at < png.size();) {
        const std::uint32_t length = big32(png, at);
        const std::string type(png.begin() + std::ptrdiff_t(at + 4), png.begin() + std::ptrdiff_t(at + 8));
        chunkTypes.push_back(type);
        EXPECT_EQ(big32(png, at + 8 + length), crc32(std::span(png).subspan(at + 4, length + 4))) << type;
        if (type == "IHDR") {
            EXPECT_EQ(big32(png, at + 8), 200u);
            EXPECT_EQ(big32(png, at + 12), 120u);
            EXPECT_EQ(png[at + 16], 8);  // bit depth
            EXPECT_EQ(png[at + 17], 2);  // RGB
        }
        if (type == "IDAT")
            idat.insert(idat.end(), png.begin() + std::ptrdiff_t(at + 8),
                        png.begin() + std::ptrdiff_t(at + 8 + length));
        at += 12 + length;
    }
    EXPECT_EQ(chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    // Undo the zlib stream: header, stored blocks (LEN and its complement), Adler-32 at the end.
    ASSERT_GE(idat.size(), 6u);
    // The two zlib header bytes, read as one big-endian number, must be a multiple of 31.
    EXPECT_EQ((idat[0] * 256 + idat[1]) % 31, 0);
    std::vector<std::uint8_t> raw;
    std::size_t at = 2;
    int blocks = 0;
    bool last = false;
    while (!last) {
        // Each stored block opens with five bytes: the flags, LEN and its complement. The check
        // also ends the walk with a failure if no block is marked as the last.
        ASSERT_LT(at + 5, idat.size());
        // Bit 0 marks the final block, and the two bits above it give the block type, which is 0
        // for stored.
        last = idat[at] & 1;
        EXPECT_EQ(idat[at] & 6, 0) << "a stored block";
        const std::uint16_t length = std::uint16_t(idat[at + 1] | (idat[at + 2] << 8));
        const std::uint16_t complement = std::uint16_t(idat[at + 3] | (idat[at + 4] << 8));
        EXPECT_EQ(std::uint16_t(~length), complement);
        raw.insert(raw.end(), idat.begin() + std::ptrdiff_t(at + 5), idat.begin() + std::ptrdiff_t(at + 5 + length));
        at += 5 + length;
        ++blocks;
    }
    // A stored block holds at most 65535 bytes, so the 72120 bytes split into 65535 and 6585.
    EXPECT_EQ(blocks, 2);
    ASSERT_EQ(at + 4, idat.size());
    EXPECT_EQ(big32(idat, at), adler32(raw));

    ASSERT_EQ(raw.size(), 120u * (1 + 200 * 3));
    for (int y : {0, 57, 119})
        for (int x : {0, 13, 199}) {
            // A scan line is 601 bytes, one filter byte and 200 pixels of 3. Pixel (13, 57)
            // therefore starts at 57 * 601 + 1 + 39 = 34297. Row 119 starts at 71519, beyond the
            // first block, so the samples cover both blocks.
            const std::size_t pixel = std::size_t(y) * 601 + 1 + std::size_t(x) * 3;
            EXPECT_EQ(raw[std::size_t(y) * 601], 0) << "filter byte";
            const std::uint32_t rgb = (std::uint32_t(raw[pixel]) << 16) | (raw[pixel + 1] << 8) | raw[pixel + 2];
            EXPECT_EQ(rgb, image.at(x, y)) << x << "," << y;
        }
}
