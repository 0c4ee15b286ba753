// The desktop icons drawn from the window icon: resized by whole repeats or by area, and a scalable
// copy whose rectangles give back every pixel.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "IconSet.h"

namespace vy::artgen {
namespace {

TEST(ArtgenIcons, WholeMultiplesRepeatPixelsAndSmallerSizesAverageByArea) {
    Image checker(2, 2);
    checker.at(0, 0) = checker.at(1, 1) = 0xFF0000;
    checker.at(1, 0) = checker.at(0, 1) = 0x0000FF;
    const Image big = resizedIcon(checker, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(big.at(x, y), checker.at(x / 3, y / 3)) << x << "," << y;

    // Four columns, black, white, black, white, down to three: each new pixel is four thirds of an
    // old one wide, so the first covers a black column and a third of a white one, the middle half
    // of each, the last a third of a black column and a white one.
    Image stripes(4, 4, 0x000000);
    for (int y = 0; y < 4; ++y) stripes.at(1, y) = stripes.at(3, y) = 0xFFFFFF;
    const Image small = resizedIcon(stripes, 3);
    EXPECT_EQ(small.at(0, 0), 0x404040u);  // a quarter of its area is white
    EXPECT_EQ(small.at(1, 1), 0x808080u);
    EXPECT_EQ(small.at(2, 2), 0xBFBFBFu);

    EXPECT_THROW(resizedIcon(Image(4, 3), 2), std::invalid_argument);
}

TEST(ArtgenIcons, TheScalableIconsRectanglesCoverEveryPixelOnceInItsColour) {
    Image icon(5, 3, 0x102030);
    icon.at(2, 0) = 0xABCDEF;
    icon.at(4, 2) = 0x000001;
    const std::string svg = svgIcon(icon);
    EXPECT_NE(svg.find("viewBox=\"0 0 5 3\""), std::string::npos);
    Image drawn(5, 3, 0xFF000000u);
    const std::regex rect(R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{6})"/>)re");
    int rectangles = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator(); ++it) {
        ++rectangles;
        const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]), w = std::stoi((*it)[3]);
        for (int i = x; i < x + w; ++i) {
            ASSERT_TRUE(drawn.contains(i, y));
            EXPECT_EQ(drawn.at(i, y), 0xFF000000u) << "drawn twice at " << i << "," << y;
            drawn.at(i, y) = std::stoul((*it)[4], nullptr, 16);
        }
    }
    EXPECT_EQ(drawn.pixels, icon.pixels);
    EXPECT_EQ(rectangles, 3 + 1 + 2);  // row 0 splits in three runs, row 1 is one, row 2 two
}

}  // namespace
}  // namespace vy::artgen
