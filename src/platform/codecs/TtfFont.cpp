// SDL_ttf faces. Lines render as blended white text, whose alpha is the coverage the toolkit blends
// in the label's colour.
#include "platform/codecs/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <vector>

namespace vy::platform {

namespace {

// SDL_ttf needs TTF_Init once; it does not need SDL itself. It is never shut down: fonts may be
// released by static destructors after any point at which it would be safe.
bool ttfReady() {
    static const bool ready = [] {
        if (TTF_Init() == 0) return true;
        std::fprintf(stderr, "veyrune: cannot start the font renderer: %s\n", TTF_GetError());
        return false;
    }();
    return ready;
}

std::string asString(std::string_view text) { return std::string(text); }

int countCharacters(std::string_view utf8) {
    int count = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

// The code points of UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<Uint32> codePoints(std::string_view utf8) {
    std::vector<Uint32> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        Uint32 point = length == 1 ? lead : lead & (0x7Fu >> length);
        bool valid = i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0u) == 0x80u;
            point = (point << 6) | (next & 0x3Fu);
        }
        points.push_back(valid ? point : lead);
        i += valid ? length : 1;
    }
    return points;
}

}  // namespace

std::shared_ptr<TtfFont> TtfFont::open(const FontFile& file, int emPixels, SyntheticBold bold) {
    if (!ttfReady()) return nullptr;
    // The em in pixels at 72 dpi is the same em the game's point size gives at 96 dpi.
    TTF_Font* font = TTF_OpenFontIndexDPI(file.path.c_str(), emPixels, file.faceIndex, 72, 72);
    if (font == nullptr) return nullptr;
    if (bold == SyntheticBold::On) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return std::shared_ptr<TtfFont>(new TtfFont(font, file.family));
}

TtfFont::~TtfFont() { TTF_CloseFont(font_); }

int TtfFont::textWidth(std::string_view utf8) {
    if (utf8.empty()) return 0;
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font_, asString(utf8).c_str(), &width, &height) != 0) return 0;
    return width;
}

int TtfFont::ascent() { return TTF_FontAscent(font_); }

int TtfFont::height() { return TTF_FontHeight(font_); }

PixelImage TtfFont::renderLine(std::string_view utf8) {
    if (utf8.empty()) return PixelImage(0, height(), 0);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, asString(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return PixelImage(0, height(), 0);
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return PixelImage(0, height(), 0);
    PixelImage mask(surface->w, surface->h, 0);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const unsigned char*>(surface->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) mask.at(x, y) = (row[x] & 0xFF000000u) | 0x00FFFFFFu;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return mask;
}

int TtfFont::baselineInMask(std::string_view utf8) {
    // SDL_ttf makes a line's surface taller at the top by as much as its highest glyph rises above
    // the font's ascent.
    int highest = TTF_FontAscent(font_);
    for (Uint32 point : codePoints(utf8)) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font_, point, &minX, &maxX, &minY, &maxY, &advance) == 0 && maxY > highest)
            highest = maxY;
    }
    return highest;
}

int MissingFont::textWidth(std::string_view utf8) { return countCharacters(utf8) * (em_ / 2); }

PixelImage MissingFont::renderLine(std::string_view utf8) { return PixelImage(textWidth(utf8), height(), 0); }

}  // namespace vy::platform
