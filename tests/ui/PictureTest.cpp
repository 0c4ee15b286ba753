// Picture files: decoded once, a new handle per load, looked up without regard to letter case, and
// clear errors for files that are missing or are not pictures.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/FileError.h"
#include "ui/Picture.h"

namespace vy::test {
namespace {

namespace fs = std::filesystem;

// A 2 x 2, 24-bit bottom-up BMP: red, green on the top row; blue, white below.
void writeBmp(const fs::path& path) {
    // The file is built byte by byte, so the expected pixels are known without a data file.
    std::vector<std::uint8_t> bytes;
    // Low byte first, as BMP stores its numbers: 70 becomes 70, 0, 0, 0.
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto put16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const std::uint32_t rowBytes = 8;  // 6 bytes of pixels, padded to 4
    bytes.push_back('B');
    bytes.push_back('M');
    // The whole file: 54 bytes of headers and two rows of 8, 70 in all.
    put32(54 + 2 * rowBytes);
    put32(0);
    put32(54);
    put32(40);
    put32(2);
    // A positive height means the bottom row is stored first.
    put32(2);
    put16(1);
    put16(24);
    put32(0);
    put32(2 * rowBytes);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    const std::vector<std::uint8_t> rows = {255, 0, 0,   255, 255, 255, 0, 0,   // blue, white (bottom row)
                                            0,   0, 255, 0,   255, 0,   0, 0};  // red, green (top row), BGR
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct PictureTest : ::testing::Test {
    // The process id keeps test programs running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("vy_picture_test_" + std::to_string(::getpid()));
    PictureTest() {
        fs::create_directories(folder);
        writeBmp(folder / "vy_tile.bmp");
        // Exists but cannot be decoded, which is a different failure from a missing file.
        std::ofstream(folder / "broken.bmp") << "this is no picture";
    }
    ~PictureTest() override { fs::remove_all(folder); }
};

TEST_F(PictureTest, TwoLoadsOfOneFileAreTwoHandlesOverTheSamePixels) {
    ui::PictureLibrary library;
    // Differs from the name on disk in letter case only, so a case-sensitive file system needs the
    // library's own lookup.
    const std::string asComposed = (folder / "VY_Tile.BMP").string();
    ui::PictureHandle first = library.load(asComposed);
    ui::PictureHandle second = library.load((folder / "vy_tile.bmp").string());
    // Handles compare by identity and not by content; a copied handle, as below, still equals its
    // source.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->pixels, second->pixels) << "decoded once";
    EXPECT_EQ(first->path, asComposed) << "the path is kept as the game spelled it";
    ui::PictureHandle shared = first;
    EXPECT_EQ(shared, first);

    const auto& image = *first->pixels;
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    // The mask drops the top byte, leaving only red, green and blue. Row 0 is the top row,
    // although the file stores it last.
    EXPECT_EQ(image.at(0, 0) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(image.at(1, 0) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(image.at(0, 1) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(image.at(1, 1) & 0xFFFFFFu, 0xFFFFFFu);

    // Even the same pixels give a new handle on each call.
    EXPECT_NE(ui::PictureLibrary::fromPixels(image), ui::PictureLibrary::fromPixels(image));
}

TEST_F(PictureTest, MissingAndUndecodableFilesNameTheFile) {
    ui::PictureLibrary library;
    for (const std::string name : {"nothere.bmp", "broken.bmp"}) {
        const std::string path = (folder / name).string();
        try {
            library.load(path);
            // Reached only if load returns; an exception of another type leaves the test and fails
            // it too.
            ADD_FAILURE() << name << " loaded";
        } catch (const FileError& error) {
            EXPECT_EQ(error.file(), path);
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos);
        }
    }
    // The path exists, so a check for existence alone would not reject it.
    EXPECT_THROW(library.load(folder.string()), FileError) << "a folder is not a picture";
}

}  // namespace
}  // namespace vy::test
