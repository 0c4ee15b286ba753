// Fonts by the game's family names: the family or its stand-in, sizes at 96 dpi, bold, and the
// coverage masks lines render to.
#include <gtest/gtest.h>

#include "platform/Codecs.h"
#include "platform/codecs/FontStandIns.h"

namespace vy::platform {
namespace {

const char* const gameFamilies[] = {"Calisto MT",  "Swis721 BlkEx BT", "Tempus Sans ITC", "Fixedsys",
                                    "Arial Black", "Courier New",      "Lucida Console",  "Arial"};

TEST(Fonts, EachFamilyIsItselfOrItsFirstStandIn) {
    for (const char* family : gameFamilies) {
        auto font = openFont({family, 12, false});
        ASSERT_TRUE(font);
        std::string used = font->familyUsed();
        // The setup script installs the first stand-in of every row.
        EXPECT_TRUE(used == family || used == fontStandInsFor(family).front().family) << family << " -> " << used;
    }
    // A name that matches nothing still yields a font, and that font has to be Liberation Sans.
    EXPECT_EQ(openFont({"No Such Family Anywhere", 12, false})->familyUsed(), "Liberation Sans");
}

TEST(Fonts, PointSizesAreAt96DotsPerInch) {
    // 8.25 pt is 11 pixels to the em and 26.25 pt is 35: the line heights keep that ratio.
    auto small = openFont({"Arial", 8.25, false});
    auto large = openFont({"Arial", 26.25, false});
    // The cast keeps the fraction in the division. 35 / 11 is about 3.18, so ratios from roughly
    // 2.93 to 3.43 pass, which leaves room for line heights rounded to whole pixels.
    EXPECT_NEAR(static_cast<double>(large->height()) / small->height(), 35.0 / 11.0, 0.25);
    EXPECT_GT(large->textWidth("Veyrune"), 3 * small->textWidth("Veyrune"));
    EXPECT_GE(small->height(), 11);
    EXPECT_LE(small->height(), 15);
    EXPECT_EQ(openFont({"Arial", 8.25, false}), small) << "the same request shares the opened font";
}

// Sums the top byte of each pixel, where a mask keeps its coverage: a fully covered pixel adds
// 255, a clear one nothing, and an antialiased edge something between.
long inkOf(const PixelImage& mask) {
    long ink = 0;
    for (Pixel p : mask.pixels) ink += p >> 24;
    return ink;
}

TEST(Fonts, BoldIsHeavierAndHeavyFamiliesAreAlwaysBold) {
    EXPECT_GT(openFont({"Arial", 12, true})->textWidth("Veyrune"),
              openFont({"Arial", 12, false})->textWidth("Veyrune"));
    long regular = inkOf(openFont({"Lucida Console", 12, false})->renderLine("Fixedsys"));
    long bold = inkOf(openFont({"Lucida Console", 12, true})->renderLine("Fixedsys"));
    // Multiplies before dividing, so integer arithmetic keeps the quarter: with 1000 of regular
    // ink, bold needs more than 1250.
    EXPECT_GT(bold, regular * 5 / 4);
    auto fixedsys = openFont({"Fixedsys", 12, false});
    // Ink can only be compared within one typeface, so this runs just when both names resolve to
    // the same family. Fixedsys, asked for without bold, must then match the bold rendering
    // exactly.
    if (fixedsys->familyUsed() == openFont({"Lucida Console", 12, false})->familyUsed()) {
        EXPECT_EQ(inkOf(fixedsys->renderLine("Fixedsys")), bold);
    }
}

TEST(Fonts, LinesRenderAsWhiteCoverageMasks) {
    auto font = openFont({"Calisto MT", 20, false});
    PixelImage mask = font->renderLine("Hello, world ½");
    EXPECT_EQ(mask.height, font->height());
    EXPECT_NEAR(mask.width, font->textWidth("Hello, world ½"), 2);
    int solid = 0;
    int clear = 0;
    for (Pixel p : mask.pixels) {
        // Even wholly clear pixels keep white colour bits; only the top byte varies.
        EXPECT_EQ(p & 0x00FFFFFFu, 0x00FFFFFFu);
        if ((p >> 24) == 255) ++solid;
        if ((p >> 24) == 0) ++clear;
    }
    EXPECT_GT(solid, 20);
    EXPECT_GT(clear, solid);
    EXPECT_EQ(font->renderLine("").width, 0);
    EXPECT_EQ(font->textWidth(""), 0);
}

}  // namespace
}  // namespace vy::platform
