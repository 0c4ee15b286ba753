#pragma once
// A font face opened with SDL_ttf at a size in whole pixels.
#include <memory>
#include <string>

#include "platform/Codecs.h"
#include "platform/codecs/FontMatcher.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace vy::platform {

enum class SyntheticBold { Off, On };

class TtfFont : public Font {
public:
    // Opens the face; nothing when the file cannot be opened.
    static std::shared_ptr<TtfFont> open(const FontFile& file, int emPixels, SyntheticBold bold);
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    int textWidth(std::string_view utf8) override;
    int ascent() override;
    int height() override;
    PixelImage renderLine(std::string_view utf8) override;
    int baselineInMask(std::string_view utf8) override;
    std::string familyUsed() const override { return family_; }

private:
    TtfFont(_TTF_Font* font, std::string family) : font_(font), family_(std::move(family)) {}
    _TTF_Font* font_;
    std::string family_;
};

// What stands in when no font at all can be opened: text measures half an em per character and
// draws nothing, so that layout still works. familyUsed() is empty.
class MissingFont : public Font {
public:
    explicit MissingFont(int emPixels) : em_(emPixels) {}
    int textWidth(std::string_view utf8) override;
    int ascent() override { return em_; }
    int height() override { return em_ + em_ / 4; }
    PixelImage renderLine(std::string_view utf8) override;
    std::string familyUsed() const override { return {}; }

private:
    int em_;
};

}  // namespace vy::platform
