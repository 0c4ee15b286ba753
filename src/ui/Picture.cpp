/*
 * Loads picture files and shares their decoded pixels between handles. One map goes by the path as
 * asked for and spares resolving it again; the other goes by the resolved path, so that different
 * spellings of one file are decoded once.
 */
#include "ui/Picture.h"

#include <filesystem>
#include <system_error>

#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "platform/Codecs.h"

namespace vy::ui {

PictureHandle PictureLibrary::load(const std::string& path) {
    if (auto known = bySpelling_.find(path); known != bySpelling_.end()) {
        // The handle is new but the pixels are shared, and it carries the path as the caller
        // spelled it.
        return std::make_shared<const Picture>(Picture{path, known->second});
    }
    const std::string resolved = resolveCaseInsensitive(path);
    auto found = decoded_.find(resolved);
    if (found == decoded_.end()) {
        std::error_code error;
        // With an error code given, a failing file system query doesn't throw its own exception
        // but counts as a missing file.
        if (!std::filesystem::is_regular_file(resolved, error)) throw FileError(path, 0, "the picture file is missing");
        std::string problem;
        std::optional<platform::PixelImage> image = platform::decodeImageFile(resolved, problem);
        if (!image || image->width <= 0 || image->height <= 0)
            throw FileError(path, 0, "the picture cannot be read" + (problem.empty() ? "" : ": " + problem));
        // Reached only after a good decode: failures are not remembered, so a later load tries
        // again.
        found = decoded_.emplace(resolved, std::make_shared<const platform::PixelImage>(std::move(*image))).first;
    }
    bySpelling_.emplace(path, found->second);
    return std::make_shared<const Picture>(Picture{path, found->second});
}

// These pixels enter neither map, so the name can't be used to load them.
PictureHandle PictureLibrary::fromPixels(platform::PixelImage image, std::string name) {
    return std::make_shared<const Picture>(
        Picture{std::move(name), std::make_shared<const platform::PixelImage>(std::move(image))});
}

}  // namespace vy::ui
