// SDL_ttf faces. Lines render as blended white text, whose alpha is the coverage the toolkit blends
// in the label's colour.
#include "platform/codecs/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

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

int MissingFont::textWidth(std::string_view utf8) { return countCharacters(utf8) * (em_ / 2); }

PixelImage MissingFont::renderLine(std::string_view utf8) { return PixelImage(textWidth(utf8), height(), 0); }

}  // namespace vy::platform
