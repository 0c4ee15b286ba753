/*
 * Chooses unused file names for a screenshot and enlarges pictures by whole factors; writing the
 * files is left to the caller.
 */
#include "platform/sdl/Screenshots.h"

#include <ctime>
#include <filesystem>

namespace vy::platform {

namespace fs = std::filesystem;

std::vector<ScreenshotFile> screenshotFiles(const std::string& folder, int windowFactor) {
    std::error_code error;
    fs::create_directories(folder, error);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    std::string stem = std::string("Veyrune ") + stamp;
    const auto taken = [&](const std::string& candidate) {
        return fs::exists(fs::path(folder) / (candidate + ".png"), error);
    };
    // The bare name counts as the first, so a second screenshot within the same second gets " (2)"
    // after its stamp.
    for (int number = 2; taken(stem); ++number)
        stem = std::string("Veyrune ") + stamp + " (" + std::to_string(number) + ")";
    // The file at the game's own size comes first; callers can tell the two apart by factor.
    std::vector<ScreenshotFile> files{{(fs::path(folder) / (stem + ".png")).string(), 1}};
    if (windowFactor > 1) {
        files.push_back(
            {(fs::path(folder) / (stem + " x" + std::to_string(windowFactor) + ".png")).string(), windowFactor});
    }
    return files;
}

PixelImage scaledUp(const PixelImage& picture, int factor) {
    PixelImage scaled(picture.width * factor, picture.height * factor);
    for (int y = 0; y < scaled.height; ++y) {
        // Whole-number division makes the blocks: with factor 3, columns 3, 4 and 5 read source
        // column 1.
        for (int x = 0; x < scaled.width; ++x) scaled.at(x, y) = picture.at(x / factor, y / factor);
    }
    return scaled;
}

}  // namespace vy::platform
