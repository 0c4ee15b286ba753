#pragma once
// Picture files and fonts, shared by both backends (a headless run still lays out text and keeps
// framebuffers for screenshots). Implemented in platform/codecs with SDL2_image, SDL2_ttf and fontconfig.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PixelImage.h"

namespace vy::platform {

// Decodes a BMP (1, 4, 8, 24, 32 bits) or JPEG file. On failure returns nothing and sets error.
std::optional<PixelImage> decodeImageFile(const std::string& path, std::string& error);
// Writes a PNG; false with error set on failure.
bool writePngFile(const std::string& path, const PixelImage& image, std::string& error);

struct FontRequest {
    std::string family;  // as the game names it, e.g. "Calisto MT"
    double pointSize = 8.25;
    bool bold = false;
};

// An opened font at 96 dpi.
class Font {
public:
    virtual ~Font() = default;
    virtual int textWidth(std::string_view utf8) = 0;
    // The font's own ascent and height in pixels.
    virtual int ascent() = 0;
    virtual int height() = 0;
    // Coverage mask of one line of text: alpha in the top byte, white RGB.
    virtual PixelImage renderLine(std::string_view utf8) = 0;
    // The row of the baseline in renderLine(utf8)'s mask: ascent(), unless a glyph of the text rises
    // above the ascent (an accented capital), which makes the mask taller at its top.
    virtual int baselineInMask(std::string_view utf8) {
        (void)utf8;
        return ascent();
    }
    // The family actually used (a stand-in when the requested one is not installed).
    virtual std::string familyUsed() const = 0;
};

// Opens the requested family, or its stand-in from the table of free fonts; never null: as a last
// resort any font fontconfig offers.
std::shared_ptr<Font> openFont(const FontRequest& request);

}  // namespace vy::platform
