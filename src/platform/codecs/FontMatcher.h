#pragma once
// Finds installed font files by family name through fontconfig. Fontconfig always answers with some
// font; this answers only when the family it found is the one asked for.
#include <optional>
#include <string>
#include <string_view>

#include "platform/codecs/FontStandIns.h"

namespace vy::platform {

struct FontFile {
    std::string path;
    int faceIndex = 0;
    std::string family;  // the installed family's own name
    bool bold = false;   // whether the face itself is bold (else the bold must be synthesised)
};

// The installed face of exactly this family, nearest to the weight.
std::optional<FontFile> findInstalledFont(std::string_view family, FontWeight weight);
// Whatever outline font fontconfig offers for a generic sans-serif request: the last resort.
std::optional<FontFile> findAnyFont(FontWeight weight);

}  // namespace vy::platform
