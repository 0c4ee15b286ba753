// The default window scale: the largest whole factor that keeps the 363-pixel game window within
// about 80% of the screen's height, never less than 1.
#include <gtest/gtest.h>

#include "platform/sdl/SdlPlatform.h"

namespace vy::platform {
namespace {

TEST(DesktopScale, LargestWholeFactorWithinFourFifthsOfTheScreen) {
    struct Case {
        int screenHeight;
        int scale;
    } cases[] = {{1080, 2}, {1440, 3}, {2160, 4}, {768, 1}, {900, 1}, {1200, 2}, {300, 1}, {0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(SdlPlatform::defaultScaleFor(c.screenHeight), c.scale) << c.screenHeight;
    }
    EXPECT_EQ(SdlPlatform::defaultScaleFor(1080, 100), 8);
}

}  // namespace
}  // namespace vy::platform
