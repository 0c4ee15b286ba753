// Picture files through SDL2_image, and PNG screenshots. Pictures are opaque: the fourth byte of a
// 32-bit BMP is padding, as the game's pictures were drawn.
#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The game's largest pictures are a few hundred pixels a side; a header that announces more than
// this is a damaged file, and decoding it would first ask for gigabytes.
constexpr std::int64_t LargestPictureSide = 8192;

struct DeclaredSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

std::uint32_t littleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// The size a BMP header announces (rows stored top-down have a negative height), or nothing when
// the header is cut short; the decoder reports that.
std::optional<DeclaredSize> bmpSize(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 26) return std::nullopt;
    if (littleEndian(bytes, 14, 4) == 12) {  // the old 12-byte header: 16-bit sizes
        return DeclaredSize{littleEndian(bytes, 18, 2), littleEndian(bytes, 20, 2)};
    }
    const auto width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
    return DeclaredSize{std::abs(std::int64_t{width}), std::abs(std::int64_t{height})};
}

// The size in a JPEG's frame header, found by walking the segments before the first scan as the
// decoder does: bytes between a segment's end and the next marker are skipped.
std::optional<DeclaredSize> jpegSize(const std::vector<unsigned char>& bytes) {
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xFF || bytes[at + 1] == 0xFF) {  // stray bytes, or fill before a marker
            ++at;
            continue;
        }
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xDA || marker == 0xD9) break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            at += 2;
            continue;
        }
        if (at + 4 > bytes.size()) break;
        const std::size_t length = (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && at + 9 <= bytes.size()) {
            return DeclaredSize{(std::int64_t{bytes[at + 7]} << 8) | bytes[at + 8],
                                (std::int64_t{bytes[at + 5]} << 8) | bytes[at + 6]};
        }
        at += 2 + length;
    }
    return std::nullopt;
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

    const auto size = isBmp ? bmpSize(bytes) : jpegSize(bytes);
    if (size && (size->width > LargestPictureSide || size->height > LargestPictureSide)) {
        error = std::string(isBmp ? "is a BMP" : "is a JPEG") + " picture of " + std::to_string(size->width) + " x " +
                std::to_string(size->height) + " pixels, larger than any picture can be (" +
                std::to_string(LargestPictureSide) + " pixels a side)";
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
