// Fontconfig lookups. The sorted candidate list is walked rather than taking fontconfig's single best
// match, so that a family that is missing is noticed and so that OpenType and TrueType files are
// preferred over the Type 1 copies some packages install beside them.
#include "platform/codecs/FontMatcher.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace vy::platform {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string stringOf(FcPattern* pattern, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch || value == nullptr) return {};
    return reinterpret_cast<const char*>(value);
}

// The family name of a candidate equal to the wanted one, if it has one (a face may carry several
// family names: "DejaVu Sans" and "DejaVu Sans Condensed", or names in other languages).
std::optional<std::string> familyMatching(FcPattern* candidate, std::string_view wanted) {
    for (int n = 0;; ++n) {
        FcChar8* value = nullptr;
        if (FcPatternGetString(candidate, FC_FAMILY, n, &value) != FcResultMatch) return std::nullopt;
        std::string family = reinterpret_cast<const char*>(value);
        if (wanted.empty() || sameName(family, wanted)) return family;
    }
}

bool readableOutline(FcPattern* candidate) {
    FcBool outline = FcFalse;
    if (FcPatternGetBool(candidate, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline) return false;
    return !stringOf(candidate, FC_FILE).empty();
}

int rankOfFormat(FcPattern* candidate) {
    std::string format = stringOf(candidate, FC_FONTFORMAT);
    return (format == "TrueType" || format == "CFF") ? 0 : 1;
}

// Fontconfig is started on the first search and shut down when the program ends, so that leak
// checkers see its configuration freed.
bool fontconfigReady() {
    struct Library {
        bool ready = FcInit() == FcTrue;
        ~Library() {
            if (ready) FcFini();
        }
    };
    static const Library library;
    return library.ready;
}

std::optional<FontFile> search(const char* requestFamily, std::string_view wanted, FontWeight weight) {
    if (!fontconfigReady()) return std::nullopt;
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(requestFamily));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result));
    if (!sorted) return std::nullopt;

    // The first usable candidate of the family sets the style; a TrueType or OpenType file of the
    // same style further down the list wins over a Type 1 file.
    FcPattern* chosen = nullptr;
    std::string chosenFamily;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* candidate = sorted->fonts[i];
        auto family = familyMatching(candidate, wanted);
        if (!family || !readableOutline(candidate)) continue;
        if (chosen == nullptr) {
            chosen = candidate;
            chosenFamily = *family;
            if (rankOfFormat(chosen) == 0) break;
            continue;
        }
        if (rankOfFormat(candidate) == 0 && stringOf(candidate, FC_STYLE) == stringOf(chosen, FC_STYLE)) {
            chosen = candidate;
            break;
        }
    }
    if (chosen == nullptr) return std::nullopt;

    FontFile file;
    file.path = stringOf(chosen, FC_FILE);
    FcPatternGetInteger(chosen, FC_INDEX, 0, &file.faceIndex);
    file.family = chosenFamily;
    int faceWeight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(chosen, FC_WEIGHT, 0, &faceWeight);
    file.bold = faceWeight >= FC_WEIGHT_DEMIBOLD;
    return file;
}

}  // namespace

std::optional<FontFile> findInstalledFont(std::string_view family, FontWeight weight) {
    if (family.empty()) return std::nullopt;
    std::string name(family);
    return search(name.c_str(), name, weight);
}

std::optional<FontFile> findAnyFont(FontWeight weight) { return search("sans-serif", {}, weight); }

}  // namespace vy::platform
