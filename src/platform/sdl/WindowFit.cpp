/*
 * Tries whole factors upward from 2 and keeps the last one whose enlarged client area, plus the
 * unscaled frame and title bar, still fits.
 */
#include "platform/sdl/WindowFit.h"

namespace vy::platform {

int fittingScale(ScreenArea area, int width, int height, int wanted) {
    int scale = 1;
    for (int factor = 2; factor <= wanted; ++factor) {
        if (width * factor + frameWidth > area.width || height * factor + titleBarHeight > area.height) break;
        scale = factor;
    }
    return scale;
}

}  // namespace vy::platform
