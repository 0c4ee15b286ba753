// Picture files through SDL2_image, and PNG screenshots. Pictures are opaque: the fourth byte of a
// 32-bit BMP is padding, as the game's pictures were drawn.
#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Codecs.h"

namespace vy::platform {

namespace {

std::string sdlError() {
    std::string message = IMG_GetError();
    return message.empty() ? std::string("unknown error") : message;
}

// libjpeg pads a picture that is cut short with grey and calls it a success; a whole JPEG ends with an
// end-of-image marker after its last scan header (neither marker can occur inside scan data).
bool jpegComplete(const std::vector<unsigned char>& bytes) {
    std::size_t lastScan = 0;
    bool sawScan = false;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] != 0xFF) continue;
        if (bytes[i + 1] == 0xDA) {
            lastScan = i;
            sawScan = true;
        }
    }
    if (!sawScan) return false;
    for (std::size_t i = lastScan + 2; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xD9) return true;
    }
    return false;
}

}  // namespace

std::optional<PixelImage> decodeImageFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        error = "is empty, not a picture";
        return std::nullopt;
    }
    bool isBmp = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    bool isJpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    if (!isBmp && !isJpeg) {
        error = "is neither a BMP nor a JPEG picture";
        return std::nullopt;
    }
    if (isJpeg && !jpegComplete(bytes)) {
        error = "is a JPEG picture that is cut short";
        return std::nullopt;
    }

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        error = "cannot be read: " + std::string(SDL_GetError());
        return std::nullopt;
    }
    SDL_Surface* loaded = isBmp ? IMG_LoadBMP_RW(stream) : IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    if (loaded == nullptr) {
        error = std::string(isBmp ? "is a BMP picture that cannot be decoded: "
                                  : "is a JPEG picture that cannot be decoded: ") +
                sdlError();
        return std::nullopt;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        error = "cannot be converted: " + std::string(SDL_GetError());
        return std::nullopt;
    }
    PixelImage image(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const unsigned char*>(converted->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * converted->pitch);
        for (int x = 0; x < converted->w; ++x) image.at(x, y) = row[x] | 0xFF000000u;
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return image;
}

bool writePngFile(const std::string& path, const PixelImage& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        error = "has no pixels to write";
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = "cannot be prepared: " + std::string(SDL_GetError());
        return false;
    }
    // Written beside the target and renamed over it, so that a failure leaves no half-written file.
    std::string temporary = path + ".part";
    int written = IMG_SavePNG(surface, temporary.c_str());
    SDL_FreeSurface(surface);
    if (written != 0) {
        error = "cannot be written: " + sdlError();
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::string("cannot be written: ") + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace vy::platform
