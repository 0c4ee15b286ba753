// Opening fonts by the game's family names: the family itself when it is installed, else its
// stand-ins from the table, else whatever fontconfig offers. Opened fonts are shared: labels ask for
// the same few fonts over and over, and a fontconfig search costs far more than a table look-up.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/Codecs.h"
#include "platform/codecs/FontMatcher.h"
#include "platform/codecs/FontStandIns.h"
#include "platform/codecs/TtfFont.h"

namespace vy::platform {

namespace {

// Point sizes are at 96 dpi, rounded to whole pixels: 8.25 pt is 11 pixels, 26.25 pt is 35.
int emPixelsFor(double pointSize) {
    if (!(pointSize > 0)) pointSize = 8.25;
    long pixels = std::lround(pointSize * 96.0 / 72.0);
    return static_cast<int>(std::clamp(pixels, 1L, 1000L));
}

std::shared_ptr<Font> openFile(const std::optional<FontFile>& file, FontWeight weight, int emPixels) {
    if (!file) return nullptr;
    SyntheticBold synthetic = (weight == FontWeight::Bold && !file->bold) ? SyntheticBold::On : SyntheticBold::Off;
    return TtfFont::open(*file, emPixels, synthetic);
}

std::shared_ptr<Font> resolve(const FontRequest& request, int emPixels) {
    FontWeight asked = request.bold ? FontWeight::Bold : FontWeight::Regular;
    if (auto font = openFile(findInstalledFont(request.family, asked), asked, emPixels)) return font;
    for (const auto& standIn : fontStandInsFor(request.family)) {
        FontWeight weight = standIn.weight == StandInWeight::AlwaysBold ? FontWeight::Bold : asked;
        if (auto font = openFile(findInstalledFont(standIn.family, weight), weight, emPixels)) return font;
    }
    if (auto font = openFile(findAnyFont(asked), asked, emPixels)) return font;
    std::fprintf(stderr, "veyrune: no font can be opened for \"%s\"; text will not show\n", request.family.c_str());
    return std::make_shared<MissingFont>(emPixels);
}

}  // namespace

std::shared_ptr<Font> openFont(const FontRequest& request) {
    int emPixels = emPixelsFor(request.pointSize);
    std::string family;
    for (char c : request.family) family += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto key = std::make_tuple(family, emPixels, request.bold);

    static std::mutex lock;
    static std::map<std::tuple<std::string, int, bool>, std::shared_ptr<Font>> opened;
    std::lock_guard guard(lock);
    auto found = opened.find(key);
    if (found != opened.end()) return found->second;
    auto font = resolve(request, emPixels);
    opened.emplace(key, font);
    return font;
}

}  // namespace vy::platform
