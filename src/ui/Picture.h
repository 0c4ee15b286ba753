#pragma once
// Pictures. A file is decoded once and its pixels shared, but every load gives a new handle; handles
// compare by identity, which is how the game tells "the same picture" from "two loads of one file".
#include <map>
#include <memory>
#include <string>

#include "platform/PixelImage.h"

namespace vy::ui {

struct Picture {
    std::string path;                                    // as the game composed it
    std::shared_ptr<const platform::PixelImage> pixels;  // shared between loads of one file
};
using PictureHandle = std::shared_ptr<const Picture>;

class PictureLibrary {
public:
    // A new handle for the file; the file name is looked up without regard to letter case inside its
    // folder. Throws FileError when the file is missing or cannot be decoded.
    PictureHandle load(const std::string& path);
    // A new handle over pixels made in code (blank pictures, test fixtures).
    static PictureHandle fromPixels(platform::PixelImage image, std::string name = {});

private:
    std::map<std::string, std::shared_ptr<const platform::PixelImage>> decoded_;  // by resolved path
    // The same pixels by the path as the game spelt it, so that a redraw asks the file system nothing.
    std::map<std::string, std::shared_ptr<const platform::PixelImage>> bySpelling_;
};

}  // namespace vy::ui
