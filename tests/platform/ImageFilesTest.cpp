// Decoding BMP files of every depth the game's pictures use, JPEG, and the errors for files that are
// not pictures or are cut short.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Codecs.h"
#include "platform/TestFiles.h"

namespace vy::platform {
namespace {

// A 5 x 3 picture (odd width, so rows need padding) in a four-colour pattern; 1-bit pictures use
// the first two colours only.
const Pixel palette[4] = {rgb(0, 0, 0), rgb(255, 255, 255), rgb(200, 30, 40), rgb(10, 120, 250)};
constexpr int pictureWidth = 5;
constexpr int pictureHeight = 3;

// Each row shifts the pattern by two. With four colours row 1 reads 2, 3, 0, 1, 2; with two
// colours the 2 * y term drops out and every row reads 0, 1, 0, 1, 0.
int colourIndexAt(int x, int y, int colours) { return (x + 2 * y) % colours; }

void put16(std::vector<unsigned char>& out, int value) {
    out.push_back(static_cast<unsigned char>(value & 255));
    out.push_back(static_cast<unsigned char>((value >> 8) & 255));
}
// Low byte first, as BMP stores its numbers. Negative values come out in two's complement, so a
// height of -3 is written FD FF FF FF.
void put32(std::vector<unsigned char>& out, std::int64_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>((value >> shift) & 255));
}

enum class RowOrder { BottomUp, TopDown };

// A BMP with a 40-byte header, uncompressed.
std::vector<unsigned char> makeBmp(int bitsPerPixel, RowOrder order = RowOrder::BottomUp) {
    int colours = bitsPerPixel == 1 ? 2 : 4;
    // Up to 8 bits a pixel is an index, so the file carries a full palette of 2, 16 or 256
    // entries; deeper pictures hold their colours directly and have none.
    int paletteEntries = bitsPerPixel <= 8 ? (1 << bitsPerPixel) : 0;
    // Rows are rounded up to whole 32-bit units. At 24 bits, 5 pixels take 120 bits, (120 + 31) /
    // 32 gives 4 units, so the row is 16 bytes with one of padding.
    int rowBytes = ((pictureWidth * bitsPerPixel + 31) / 32) * 4;
    // File header, info header, then four bytes for each palette entry: pixels start at byte 62
    // for a 1-bit picture and at 54 for a 24-bit one.
    int dataOffset = 14 + 40 + paletteEntries * 4;
    int fileSize = dataOffset + rowBytes * pictureHeight;

    std::vector<unsigned char> out = {'B', 'M'};
    put32(out, fileSize);
    put32(out, 0);
    put32(out, dataOffset);
    put32(out, 40);
    put32(out, pictureWidth);
    // A negative height is how a BMP says that its rows run from the top down.
    put32(out, order == RowOrder::BottomUp ? pictureHeight : -pictureHeight);
    put16(out, 1);
    put16(out, bitsPerPixel);
    put32(out, 0);
    put32(out, rowBytes * pictureHeight);
    put32(out, 3780);
    put32(out, 3780);
    put32(out, paletteEntries);
    put32(out, 0);
    for (int i = 0; i < paletteEntries; ++i) {
        // The four colours repeat to fill larger palettes, though the pixels use only indices 0 to
        // 3.
        Pixel p = palette[i % 4];
        out.push_back(static_cast<unsigned char>(p & 255));
        out.push_back(static_cast<unsigned char>((p >> 8) & 255));
        out.push_back(static_cast<unsigned char>((p >> 16) & 255));
        out.push_back(0);
    }
    for (int row = 0; row < pictureHeight; ++row) {
        // In bottom-up order the first row in the file is the picture's last, so row 0 holds y =
        // 2.
        int y = order == RowOrder::BottomUp ? pictureHeight - 1 - row : row;
        // Starts out zeroed because the packed depths OR their bits in, and whatever the pixels
        // leave untouched becomes the padding.
        std::vector<unsigned char> line(static_cast<std::size_t>(rowBytes), 0);
        for (int x = 0; x < pictureWidth; ++x) {
            int index = colourIndexAt(x, y, colours);
            Pixel p = palette[index];
            switch (bitsPerPixel) {
                case 1:
                    // The leftmost pixel takes the highest bit, so indices 0, 1, 0, 1, 0 pack into
                    // 0x50.
                    line[x / 8] |= static_cast<unsigned char>(index << (7 - x % 8));
                    break;
                case 4:
                    // Even columns take the high half of the byte: indices 0, 1, 2, 3, 0 become 01
                    // 23 00.
                    line[x / 2] |= static_cast<unsigned char>(index << (x % 2 == 0 ? 4 : 0));
                    break;
                case 8:
                    line[x] = static_cast<unsigned char>(index);
                    break;
                default: {
                    int bytes = bitsPerPixel / 8;
                    line[x * bytes + 0] = static_cast<unsigned char>(p & 255);
                    line[x * bytes + 1] = static_cast<unsigned char>((p >> 8) & 255);
                    line[x * bytes + 2] = static_cast<unsigned char>((p >> 16) & 255);
                    if (bytes == 4) line[x * bytes + 3] = 0;  // padding, as most programs write it
                }
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

struct BmpCase {
    int bitsPerPixel;
    RowOrder order;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BmpCase;
// without it a failing case would be shown as raw bytes.
void PrintTo(const BmpCase& c, std::ostream* out) {
    *out << c.bitsPerPixel << " bpp" << (c.order == RowOrder::TopDown ? ", top-down" : "");
}

class BmpDecoding : public ::testing::TestWithParam<BmpCase> {};

// The 32-bit case writes zero in every fourth byte, yet its pixels must equal the same palette
// colours as the other depths, so that byte must not be taken for transparency.
TEST_P(BmpDecoding, GivesOpaquePixelsOfThePattern) {
    test::ScratchFolder folder("vy-bmp");
    const auto [bits, order] = GetParam();
    std::string path = folder.file("picture.bmp");
    test::writeBytes(path, makeBmp(bits, order));

    std::string error;
    auto image = decodeImageFile(path, error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, pictureWidth);
    ASSERT_EQ(image->height, pictureHeight);
    int colours = bits == 1 ? 2 : 4;
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            EXPECT_EQ(image->at(x, y), palette[colourIndexAt(x, y, colours)]) << bits << " bpp at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpDecoding,
                         ::testing::Values(BmpCase{1, RowOrder::BottomUp}, BmpCase{4, RowOrder::BottomUp},
                                           BmpCase{8, RowOrder::BottomUp}, BmpCase{24, RowOrder::BottomUp},
                                           BmpCase{32, RowOrder::BottomUp}, BmpCase{24, RowOrder::TopDown}),
                         [](const auto& instance) {
                             // Test names must be unique and free of punctuation; the suffix tells
                             // the two 24-bit cases apart.
                             return std::to_string(instance.param.bitsPerPixel) + "bpp" +
                                    (instance.param.order == RowOrder::TopDown ? "TopDown" : "");
                         });

// JPEG is lossy, so each colour channel may be off by up to 12: 243 passes for 255, 242 does not.
// The top byte has no such leeway and must be 255.
bool near(Pixel actual, Pixel expected) {
    for (int shift = 0; shift < 24; shift += 8) {
        int a = static_cast<int>((actual >> shift) & 255);
        int e = static_cast<int>((expected >> shift) & 255);
        if (std::abs(a - e) > 12) return false;
    }
    return (actual >> 24) == 255;
}

TEST(JpegDecoding, GivesTheFourQuarters) {
    std::string error;
    auto image = decodeImageFile(VY_TEST_DIR "/fixtures/quarters.jpg", error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 16);
    ASSERT_EQ(image->height, 16);
    // Columns and rows 3 and 12 lie well inside the 8 x 8 quarters, away from the borders where
    // compression blends neighbouring colours.
    EXPECT_PRED2(near, image->at(3, 3), rgb(255, 0, 0));
    EXPECT_PRED2(near, image->at(12, 3), rgb(0, 0, 255));
    EXPECT_PRED2(near, image->at(3, 12), rgb(0, 255, 0));
    EXPECT_PRED2(near, image->at(12, 12), rgb(255, 255, 255));
}

TEST(PictureErrors, NameWhatIsWrong) {
    test::ScratchFolder folder("vy-bad-pictures");
    auto bmp = makeBmp(24);
    auto jpeg = test::readBytes(VY_TEST_DIR "/fixtures/quarters.jpg");
    auto png = std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    // Headers that announce far more pixels than the file holds, which the decoders would first
    // allocate: 5 x 16843009 pixels; a 65535-row JPEG frame.
    auto tallBmp = bmp;
    // Bytes 22 to 25 are the height field, and setting each to 1 makes it 0x01010101, or 16843009.
    for (int i = 22; i < 26; ++i) tallBmp[static_cast<std::size_t>(i)] = 1;
    auto tallJpeg = jpeg;
    for (std::size_t i = 0; i + 6 < tallJpeg.size(); ++i) {
        // FF C0 opens a baseline frame: two length bytes and one precision byte follow the marker,
        // then the height, high byte first, at offsets 5 and 6.
        if (tallJpeg[i] == 0xFF && tallJpeg[i + 1] == 0xC0) {
            tallJpeg[i + 5] = 0xFF;
            tallJpeg[i + 6] = 0xFF;
            break;
        }
    }
    // The decoder skips stray bytes before a marker, and so must the size check.
    auto strayJpeg = tallJpeg;
    for (std::size_t i = 0; i + 1 < strayJpeg.size(); ++i) {
        if (strayJpeg[i] == 0xFF && strayJpeg[i + 1] == 0xC0) {
            strayJpeg.insert(strayJpeg.begin() + static_cast<std::ptrdiff_t>(i), {0x01, 0x01, 0x01});
            break;
        }
    }
    // The 24-bit BMP is 54 bytes of headers and 48 of pixels, so 30 bytes end inside the headers
    // and dropping 20 ends inside the pixels.
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* message;
    } cases[] = {
        {"tall.bmp", tallBmp, "5 x 16843009 pixels, larger than any picture can be"},
        {"tall.jpg", tallJpeg, "x 65535 pixels, larger than any picture can be"},
        {"tall-after-stray-bytes.jpg", strayJpeg, "x 65535 pixels, larger than any picture can be"},
        {"empty.bmp", {}, "is empty"},
        {"words.bmp", {'h', 'e', 'l', 'l', 'o'}, "neither a BMP nor a JPEG"},
        {"other.bmp", png, "neither a BMP nor a JPEG"},
        {"header-only.bmp", {bmp.begin(), bmp.begin() + 30}, "BMP picture that cannot be decoded"},
        {"short-pixels.bmp", {bmp.begin(), bmp.end() - 20}, "BMP picture that cannot be decoded"},
        {"short.jpg", {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() - 40)}, "cut short"},
    };
    for (const auto& c : cases) {
        std::string path = folder.file(c.name);
        test::writeBytes(path, c.bytes);
        std::string error;
        EXPECT_FALSE(decodeImageFile(path, error)) << c.name;
        // A substring match, so the expected text may leave out what comes before it, such as the
        // JPEG's width.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // Checked apart from the table because the loop writes a file for each of its cases.
    EXPECT_FALSE(decodeImageFile(folder.file("absent.bmp"), error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
}

TEST(PngWriting, WritesAWholeFileOrNothing) {
    test::ScratchFolder folder("vy-png");
    PixelImage image(4, 2, rgb(1, 2, 3));
    std::string error;
    std::string path = folder.file("shot.png");
    ASSERT_TRUE(writePngFile(path, image, error)) << error;
    auto bytes = test::readBytes(path);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    // No partial file may remain beside the picture once writing has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    std::string inMissingFolder = folder.file("no-such-folder/shot.png");
    EXPECT_FALSE(writePngFile(inMissingFolder, image, error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    // An image without pixels is refused, and the refusal must not leave an empty file behind.
    EXPECT_FALSE(writePngFile(folder.file("empty.png"), PixelImage(), error));
    EXPECT_FALSE(std::filesystem::exists(folder.file("empty.png")));
}

}  // namespace
}  // namespace vy::platform
