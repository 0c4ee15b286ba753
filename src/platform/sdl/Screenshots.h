#pragma once
// Screenshots that the player takes: PNG files named by the date and time, one at the game's own
// size and one at the size the window shows it.
#include <string>
#include <vector>

#include "platform/PixelImage.h"

namespace vy::platform {

struct ScreenshotFile {
    std::string path;
    int factor = 1;
};

// The files of one screenshot in folder (created if need be), named "Veyrune YYYY-MM-DD HH-MM-SS.png"
// and, when the window is scaled, "... xN.png"; a name already taken gets a number.
std::vector<ScreenshotFile> screenshotFiles(const std::string& folder, int windowFactor);

// The picture with every pixel made a square of factor x factor.
PixelImage scaledUp(const PixelImage& picture, int factor);

}  // namespace vy::platform
