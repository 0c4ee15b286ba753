// Fuzz target: picture files (BMP and JPEG) through the decoder the game draws them with. A picture
// decodes to as many pixels as it is wide and high, or fails with a message.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFile.h"
#include "platform/Codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vy::fuzz::fuzzFolder().write("Picture.bmp", data, size);
    std::string error;
    const auto image = vy::platform::decodeImageFile(path, error);
    if (image) {
        if (image->width < 0 || image->height < 0 ||
            image->pixels.size() != static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height)) {
            std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
