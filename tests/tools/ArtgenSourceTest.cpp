// The art sources: faults are reported as FILE:LINE, drawing commands do what the pictures rely on,
// and the shipped sources draw every picture the game asks for at its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "ArtBook.h"
#include "Renderer.h"
#include "base/FileError.h"

using namespace vy::artgen;
namespace fs = std::filesystem;

namespace {

// Both helpers below load this text ahead of the source under test. A source gets the letters k, W
// and r by saying "use Test", and the pixel checks further down read them back as 0, 0xFFFFFF and
// 0xFF0000.
const char* palette =
    "colour black 000000\n"
    "colour white ffffff\n"
    "colour red ff0000\n"
    "world Test\n"
    "  k black\n"
    "  W white\n"
    "  r red\n";

// Parses the source and draws every picture; returns the error message, or "" when none.
std::string faultOf(const std::string& source) {
    // One try spans parsing and drawing, so a fault counts whichever of the two raises it. Only
    // vy::FileError becomes text; another type of exception leaves the helper and fails the
    // calling test.
    try {
        ArtBook book;
        book.addPalette("test.pal", palette);
        book.addSource("bad.art", source);
        Renderer renderer(book);
        for (const auto& picture : book.pictures()) renderer.render(picture.name);
    } catch (const vy::FileError& error) {
        return error.what();
    }
    // The callers search the result for a non-empty message, so a fault that goes unnoticed fails
    // them through this empty string.
    return "";
}

// Nothing is caught here, so a faulty source fails the calling test through its exception. The
// image is returned by value and so outlives the local book and renderer.
Image draw(const std::string& source, const std::string& name) {
    ArtBook book;
    book.addPalette("test.pal", palette);
    book.addSource("good.art", source);
    Renderer renderer(book);
    return renderer.render(name);
}

std::string readFile(const fs::path& path) {
    // Binary mode keeps the line endings as they stand in the file. A path that cannot be opened
    // gives an empty string, not an exception.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(ArtgenSource, FaultsNameTheFileAndLine) {
    struct Case {
        const char* what;
        std::string source;
        std::string message;
    };
    const std::vector<Case> cases{
        {"unknown palette character in a sprite row", "use Test\nsprite s 2 2\n  kW\n  kx\nend\n",
         "bad.art:4: unknown palette character 'x' (not in this file's legend)"},
        {"sprite row of the wrong length", "use Test\nsprite s 3 2\n  kWk\n  kW\nend\n",
         "bad.art:4: row is 2 pixels long, expected 3"},
        {"sprite with too few rows", "use Test\nsprite s 2 3\n  kW\n  kW\nend\n",
         "bad.art:2: sprite \"s\" has 2 rows, expected 3"},
        {"grid row of the wrong length", "use Test\npicture p 4 4\n  grid 0 0\n    kWkW\n    kWk\n  end\nend\n",
         "bad.art:5: row is 3 pixels long, expected 4"},
        {"unknown colour in a drawing command", "use Test\ntile t\n  fill k\n  ellipse Wq 5 5 3 3\nend\n",
         "bad.art:4: unknown palette character 'q'"},
        {"colour used without a legend", "tile t\n  fill k\nend\n", "bad.art:2: unknown palette character 'k'"},
        {"picture of size zero", "use Test\npicture p 0 10\nend\n", "bad.art:2: width 0 is out of range"},
        {"picture without its end", "use Test\n\ntile t\n  fill k\n", "bad.art:3: \"tile t\" without its \"end\""},
        {"names that differ only in case", "use Test\ntile Vy_Ex\n  fill k\nend\ntile Vy_ex\n  fill W\nend\n",
         "bad.art:5: picture \"Vy_ex\" is already defined at bad.art:2"},
        {"base of another size", "use Test\npicture small 4 4\n  fill k\nend\ntile t\n  base small\nend\n",
         "bad.art:6: \"small\" is 4 x 4, not the size of this picture"},
        {"picture built from itself", "use Test\ntile a\n  base b\nend\ntile b\n  base a\nend\n",
         "is built from itself"},
        {"unknown command", "use Test\ntile t\n  splash k\nend\n", "bad.art:3: unknown drawing command \"splash\""},
        {"number that is not one", "use Test\ntile t\n  plot k 3 x4\nend\n", "bad.art:3: \"x4\" is not a whole number"},
        {"text with a glyph the font lacks", "use Test\ntile t\n  text k - 0 0 1 \"Hi\"\nend\n",
         "bad.art:3: the font has no glyph \"H\""},
    };
    for (const auto& c : cases) {
        const std::string message = faultOf(c.source);
        // A search for a part, not a comparison, lets a case leave out what it does not pin down,
        // as the picture built from itself does with its file and line.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": got \"" << message << "\"";
    }
}

// Numbers far outside any picture once overflowed, looped for hours or read outside the colours.
TEST(ArtgenSource, NumbersBeyondAnyPictureAreFaults) {
    const std::string head = "use Test\nsprite s 1 1\n  k\nend\npicture p 4 4\n  ";
    // Coordinates and sizes may run from -4096 to 4096, so 4097 is the first value refused above.
    // Thickness and scale stop at 64. The scatter case has a valid 1 x 1 sprite, so its count
    // alone takes it past 16777216 pixels. The last case has an empty text: its scale is refused
    // although there is no glyph to draw.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"fill \"\"", "bad.art:6: a colour is missing"},
        {"noise \"\" 50 1", "bad.art:6: a colour is missing"},
        {"fill k 0 0 2147483647 2147483647", "bad.art:6: 2147483647 is out of range -4096..4096"},
        {"frame k 0 0 4097 1", "4097 is out of range"},
        {"line k -2147483648 0 2147483647 0", "is out of range"},
        {"line k 0 0 1 1 2147483647", "bad.art:6: the thickness 2147483647 is more than 64"},
        {"ring k -2147483648 0 2147483647 3", "out of range"},
        {"poly k 0 -2147483648 5 2147483647 -5 0", "out of range"},
        {"origin 2147483647 0", "out of range"},
        {"shift 2147483647 0", "out of range"},
        {"replace k W 0 2147483647 1 2", "out of range"},
        {"copy q 0 0 2147483647 1 0 0", "out of range"},
        {"scatter s 2147483647 1", "bad.art:6: scatter draws more than 16777216 pixels"},
        {"sprite s 0 0 scale 2000000000", "bad.art:6: the scale 2000000000 is more than 64"},
        {"text k - 0 0 2000000000 \"\"", "bad.art:6: the text scale is 1 to 64, not 2000000000"},
    };
    for (const auto& [command, message] : cases) {
        // The tail closes picture p and defines the picture "q" that the copy case names, so that
        // case is judged by its numbers and not by a missing picture.
        const std::string fault = faultOf(head + command + "\nend\npicture q 1 1\nend\n");
        EXPECT_NE(fault.find(message), std::string::npos) << command << ": got \"" << fault << "\"";
    }
    // A picture's name becomes a file name in the Graphics folder.
    for (const char* name : {"\"\"", "../escape", "a\\\\b", ".."}) {
        const std::string fault = faultOf(std::string("use Test\npicture ") + name + " 2 2\nend\n");
        EXPECT_NE(fault.find("bad.art:2: picture name"), std::string::npos) << name << ": got \"" << fault << "\"";
    }
    // The largest ellipse still covers the picture it is centred on.
    const Image ball = draw("use Test\npicture p 4 4\n  fill k\n  ellipse W 2 2 4096 4096\nend\n", "p");
    // The two opposite corners of the 4 x 4 picture must both be white; the black fill would show
    // through if the size at the limit were refused or drawn wrongly.
    EXPECT_EQ(ball.at(0, 0), 0xFFFFFFu);
    EXPECT_EQ(ball.at(3, 3), 0xFFFFFFu);
}

TEST(ArtgenSource, TurnsWrapsAndRecoloursAsTheTilesRelyOn) {
    // "rotate 90" turns clockwise: the top-left pixel goes to the top-right corner.
    const Image turned = draw("use Test\npicture p 3 3\n  fill k\n  plot W 0 0\n  plot r 1 0\n  rotate 90\nend\n", "p");
    // In a 3 x 3 picture a clockwise turn takes (x, y) to (2 - y, x), so white goes from (0, 0) to
    // (2, 0) and red from (1, 0) to (2, 1). The red pixel tells a turn from a mirror image, which
    // would leave it at (1, 0).
    EXPECT_EQ(turned.at(2, 0), 0xFFFFFFu);
    EXPECT_EQ(turned.at(2, 1), 0xFF0000u);
    EXPECT_EQ(turned.at(0, 0), 0u);

    // With wrap on, a shape across the right edge comes back on the left: ground tiles stay seamless.
    const Image wrapped = draw("use Test\npicture p 8 8\n  fill k\n  wrap on\n  fill W 6 2 4 1\nend\n", "p");
    // The fill starts at column 6 and is 4 wide, so columns 8 and 9 come back as 0 and 1. Column 2
    // is the first one it must not reach.
    for (int x : {6, 7, 0, 1}) EXPECT_EQ(wrapped.at(x, 2), 0xFFFFFFu) << x;
    EXPECT_EQ(wrapped.at(2, 2), 0u);

    // Recolouring stays inside its region; a layer's outline rings only what was drawn in it.
    const Image marked = draw(
        "use Test\npicture p 7 7\n  fill k\n  layer\n  plot W 3 3\n  outline r\n  replace k W 0 0 1 1\nend\n", "p");
    // The region 0 0 1 1 is the single pixel (0, 0), so its black neighbour at (1, 0) must stay
    // black.
    EXPECT_EQ(marked.at(0, 0), 0xFFFFFFu);
    EXPECT_EQ(marked.at(1, 0), 0u);
    EXPECT_EQ(marked.at(3, 3), 0xFFFFFFu);
    // The outline touches the four direct neighbours of the white pixel only; the diagonal one at
    // (2, 2), checked next, stays black.
    for (auto [x, y] : {std::pair{2, 3}, {4, 3}, {3, 2}, {3, 4}}) EXPECT_EQ(marked.at(x, y), 0xFF0000u);
    EXPECT_EQ(marked.at(2, 2), 0u);
}

TEST(ArtgenSource, ShippedSourcesDrawEveryPictureTheGameNames) {
    const fs::path art = fs::path(VY_TEST_DIR) / ".." / ".." / "content" / "art";
    ArtBook book;
    book.addPalette((art / "palettes.pal").string(), readFile(art / "palettes.pal"));
    // A world's own palette file comes after the master palette, as the build reads them.
    std::vector<fs::path> worldPalettes;
    for (const auto& entry : fs::directory_iterator(art))
        if (entry.path().extension() == ".pal" && entry.path().filename() != "palettes.pal")
            worldPalettes.push_back(entry.path());
    // A directory is listed in no particular order, so sorting makes the palettes load in the same
    // order on each run.
    std::sort(worldPalettes.begin(), worldPalettes.end());
    for (const auto& palette : worldPalettes) book.addPalette(palette.string(), readFile(palette));
    for (const auto& entry : fs::directory_iterator(art))
        if (entry.path().extension() == ".art") book.addSource(entry.path().string(), readFile(entry.path()));
    Renderer renderer(book);

    struct Wanted {
        const char* name;
        int width, height;
    };
    const std::vector<Wanted> wanted{
        {"Vy_Tarq", 100, 100},   {"Vy_Vuveda", 100, 100}, {"Vy_Zuza", 100, 100},   {"Vy_Metabble", 100, 100},
        {"Vy_Ex", 100, 100},     {"Vy_Black", 100, 100},  {"Vy_Evil", 100, 100},   {"Vy_Dragon", 100, 100},
        {"Vy_Logo", 294, 159},   {"Vy_Title", 559, 403},  {"Vy_Ending", 400, 487}, {"Vy_BossFace", 66, 67},
        {"Vy_RedSword", 15, 71}, {"Vy_Missile", 40, 37},  {"Vy_ArrowOn", 19, 12},  {"Vy_ArrowOff", 19, 12},
        {"Vy_Icon", 64, 64},
    };
    for (const auto& w : wanted) {
        const Image& image = renderer.render(w.name);
        EXPECT_EQ(image.width, w.width) << w.name;
        EXPECT_EQ(image.height, w.height) << w.name;
    }
    const Image& arrowOff = renderer.render("Vy_ArrowOff");
    for (std::uint32_t pixel : arrowOff.pixels) EXPECT_EQ(pixel, 0u);

    for (const auto& picture : book.pictures()) {
        const std::string& name = picture.name;
        const Image& image = renderer.render(name);
        // A tile's name has its underscore at index 2 and a prefix other than "Vy_": "Ab_Floor"
        // would count, "Vy_Logo" would not. Pictures that fail this are left out of the size and
        // colour checks below.
        const bool tile = name.size() > 3 && name[2] == '_' && name.rfind("Vy_", 0) != 0;
        if (!tile) continue;
        EXPECT_EQ(image.width, 33) << name;
        EXPECT_EQ(image.height, 33) << name;
        // Every tile is drawn, not a flat square.
        std::set<std::uint32_t> colours(image.pixels.begin(), image.pixels.end());
        EXPECT_GE(colours.size(), 3u) << name;
        // The second frame of an animated pair exists and moves gently.
        if (name.size() > 2 && name.compare(name.size() - 2, 2, "_A") == 0) {
            // The last two characters are swapped, so "Ab_Sea_A" is compared with "Ab_Sea_B".
            const std::string partner = name.substr(0, name.size() - 2) + "_B";
            const Image& other = renderer.render(partner);
            int differing = 0;
            for (std::size_t i = 0; i < image.pixels.size(); ++i) differing += image.pixels[i] != other.pixels[i];
            // The division is done in integers: 1089 / 20 is 54, so at least 55 of the pixels must
            // differ between the two frames.
            EXPECT_GT(differing, 33 * 33 / 20) << name << " and " << partner << " look the same";
        }
    }
}
