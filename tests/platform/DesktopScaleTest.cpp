// The window scale: the largest whole factor at which the title window (the largest of ordinary
// play) and its title bar fit the usable screen area.
#include <gtest/gtest.h>

#include "platform/sdl/WindowFit.h"

namespace vy::platform {
namespace {

TEST(DesktopScale, LargestWholeFactorThatFitsTheWorkArea) {
    struct Case {
        ScreenArea area;
        int wanted;
        int scale;
    } cases[] = {
        {{1366, 768 - 27}, 16, 1},  {{1600, 900 - 27}, 16, 2},  {{1920, 1080 - 32}, 16, 2},
        {{2560, 1440 - 32}, 16, 3}, {{3840, 2160 - 48}, 16, 5}, {{1920, 1080 - 32}, 3, 2},
        {{2560, 1440}, 2, 2},       {{800, 600}, 4, 1},         {{0, 0}, 16, 1},
        {{1100, 2000}, 16, 1},      {{1120, 2000}, 16, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fittingScale(c.area, 556, 398, c.wanted), c.scale) << c.area.width << "x" << c.area.height;
    }
}

}  // namespace
}  // namespace vy::platform
