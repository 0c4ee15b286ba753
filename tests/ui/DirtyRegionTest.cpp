// The changed parts of a picture: scattered changes stay apart, neighbouring ones join, and however
// many there are, every changed pixel stays covered by a few rectangles.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/DirtyRegion.h"

namespace vy::test {
namespace {

using platform::DirtyRegion;
using platform::Rect;

// Feeds rectangles to a DirtyRegion and checks the list it keeps in two ways: whether given pixels
// lie in some rectangle, and how large the rectangles are together. Between them the tests hold
// the region to a short list that loses no added pixel, adds nothing where shapes join exactly,
// and can be cut to a frame. Right and bottom edges are exclusive throughout, so rectangles that
// merely touch share no pixel.
bool covers(const DirtyRegion& region, int x, int y) {
    for (Rect r : region.rects())
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
    return false;
}

std::int64_t coveredPixels(const DirtyRegion& region) {
    std::int64_t total = 0;
    // Pixels under two rectangles count twice. A total equal to the area of the cells therefore
    // rules out overlaps, as long as the cells are also known to be covered.
    for (Rect r : region.rects()) total += platform::pixelCount(r);
    return total;
}

TEST(DirtyRegion, ARingOfCellsIsShownAsItselfAndNotAsTheSquareAroundIt) {
    // The water of overworld room (8, 2): cells of 33 pixels around an island.
    const std::vector<std::pair<int, int>> water = {
        {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {1, 2}, {9, 2}, {1, 3}, {9, 3},
        {1, 4}, {9, 4}, {1, 5}, {1, 6}, {9, 6}, {1, 7}, {8, 7}, {9, 7}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8},
        {6, 8}, {7, 8}, {8, 8}, {9, 8}, {1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 9}};
    DirtyRegion region;
    for (auto [column, row] : water) region.add({column * 33, row * 33, 33, 33});

    EXPECT_LE(region.rects().size(), DirtyRegion::MaxRects);
    EXPECT_EQ(coveredPixels(region), static_cast<std::int64_t>(water.size()) * 33 * 33)
        << "the cells are covered once each and the island not at all";
    // Tests one pixel near the middle of each cell; for cell (1, 1) that is 33 + 16 = 49 both
    // ways.
    for (auto [column, row] : water) EXPECT_TRUE(covers(region, column * 33 + 16, row * 33 + 16));
    EXPECT_FALSE(covers(region, 5 * 33, 5 * 33));
}

TEST(DirtyRegion, NeighboursAndOverlapsJoinWhenTheJoinCoversNothingMore) {
    struct Case {
        const char* what;
        std::vector<Rect> added;
        std::vector<Rect> expected;
    };
    // Two parts join when the box around both holds no pixel that neither had. The moving shape
    // gives columns 30 to 36, a 7 by 5 box, all of it covered; two squares at a corner would need
    // 400 pixels for their 200, so they stay apart. In "a gap filled" the last piece must join
    // with both earlier ones.
    const std::vector<Case> cases = {
        {"side by side", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}},
        {"one above the other", {{0, 0, 10, 10}, {0, 10, 10, 10}}, {{0, 0, 10, 20}}},
        {"one inside the other", {{0, 0, 20, 20}, {5, 5, 5, 5}}, {{0, 0, 20, 20}}},
        {"the first inside the second", {{5, 5, 5, 5}, {0, 0, 20, 20}}, {{0, 0, 20, 20}}},
        {"a shape moving by two pixels", {{30, 30, 5, 5}, {32, 30, 5, 5}}, {{30, 30, 7, 5}}},
        {"apart", {{0, 0, 10, 10}, {30, 0, 10, 10}}, {{0, 0, 10, 10}, {30, 0, 10, 10}}},
        {"at a corner", {{0, 0, 10, 10}, {10, 10, 10, 10}}, {{0, 0, 10, 10}, {10, 10, 10, 10}}},
        {"a gap filled", {{0, 0, 10, 10}, {20, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 30, 10}}},
        {"empty", {{5, 5, 0, 10}}, {}},
    };
    for (const Case& c : cases) {
        DirtyRegion region;
        for (Rect r : c.added) region.add(r);
        ASSERT_EQ(region.rects().size(), c.expected.size()) << c.what;
        for (std::size_t k = 0; k < c.expected.size(); ++k) {
            // Parts are compared by position, so the expected lists also fix the order in which
            // the region keeps them.
            const Rect got = region.rects()[k], want = c.expected[k];
            EXPECT_TRUE(got.x == want.x && got.y == want.y && got.width == want.width && got.height == want.height)
                << c.what << ": part " << k << " is " << got.x << "," << got.y << " " << got.width << "x" << got.height;
        }
    }
}

TEST(DirtyRegion, ManyScatteredChangesStayFewAndAllCovered) {
    // A fixed seed gives the same rectangles on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(0, 300), size(1, 40);
    for (int round = 0; round < 50; ++round) {
        DirtyRegion region;
        std::vector<Rect> added;
        for (int k = 0; k < 30; ++k) {
            // The braces evaluate their values from left to right, so x, y, width and height take
            // their random numbers in a fixed order.
            added.push_back({place(random), place(random), size(random), size(random)});
            region.add(added.back());
            // Checked after each addition, since the limit has to hold at all times and not only
            // at the end.
            ASSERT_LE(region.rects().size(), DirtyRegion::MaxRects);
        }
        for (Rect r : added) {
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x) ASSERT_TRUE(covers(region, x, y)) << x << "," << y;
        }
    }
}

TEST(DirtyRegion, ClippingKeepsOnlyWhatLiesInside) {
    DirtyRegion region;
    region.add({-5, -5, 10, 10});
    region.add({100, 100, 10, 10});
    region.add({35, 35, 10, 10});
    region.clipTo({0, 0, 40, 40});
    ASSERT_EQ(region.rects().size(), 2u);
    // The first square keeps columns and rows 0 to 4, the third keeps 35 to 39, each 5 by 5
    // pixels; the one at 100 lies outside and disappears. The bounds then run from 0 to 40 across
    // the empty middle.
    EXPECT_EQ(coveredPixels(region), 25 + 25);
    const Rect around = region.bounds();
    EXPECT_TRUE(around.x == 0 && around.y == 0 && around.width == 40 && around.height == 40);
}

}  // namespace
}  // namespace vy::test
