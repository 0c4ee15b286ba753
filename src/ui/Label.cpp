/*
 * Draws a caption line by line in one font and, with auto size, fits the control to it. Setters
 * that can alter the text's extent go through changed(), which refits and then repaints; the
 * colour, transparency and alignment setters only repaint. A wrapped fit keeps the width and sets
 * the height, an unwrapped one sets both. The width given from outside is therefore kept apart
 * from the fitted one, so that turning wrapping on can go back to it.
 */
#include <algorithm>

#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/TextLayout.h"

namespace vy::ui {

namespace {
std::shared_ptr<platform::Font> fontFor(const Control& control, const FontSpec& font) {
    return control.form().app().font(platform::FontRequest{font.family, font.pointSize, font.bold});
}
}  // namespace

void Label::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changed();
}

void Label::setForeColour(Pixel colour) {
    if (colour == foreColour_) return;
    foreColour_ = colour;
    invalidate();
}

void Label::setBackColour(Pixel colour) {
    if (colour == backColour_) return;
    backColour_ = colour;
    invalidate();
}

void Label::setTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    invalidate();
}

void Label::setAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    invalidate();
}

void Label::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    changed();
}

void Label::setAutoSize(bool autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    changed();
}

void Label::setFont(FontSpec font) {
    font_ = std::move(font);
    changed();
}

int Label::lineHeight() const { return lineHeightForPoints(font_.pointSize); }

std::vector<std::string> Label::lines() const {
    if (!wordWrap_) return splitLines(caption_);
    auto font = fontFor(*this, font_);
    // Fonts measure in pixels, so the width is converted first: 3000 units at 15 per pixel wrap at
    // 200.
    const int maxWidth = width() / form().unitsPerPixel;
    return wrapText(caption_, maxWidth, [&font](std::string_view text) { return font->textWidth(text); });
}

void Label::resized() {
    // Size changes made while fit() runs are its own. Taken for outside ones, they would overwrite
    // the chosen width and start another fit inside the first.
    if (fitting_) return;
    chosenWidth_ = width();
    // Only wrapped text has line breaks that depend on the width; an unwrapped label keeps the
    // size it was given until its next fit.
    if (autoSize_ && wordWrap_) fit();
}

void Label::changed() {
    fit();
    invalidate();
}

void Label::fit() {
    if (!autoSize_) return;
    // Holds fitting_ true for the whole of fit() and clears it on every way out, also when an
    // exception leaves it.
    struct Fitting {
        bool& flag;
        explicit Fitting(bool& f) : flag(f) { flag = true; }
        ~Fitting() { flag = false; }
    } fitting(fitting_);
    const int units = form().unitsPerPixel;
    if (wordWrap_) {
        // Back to the width it was given, should an earlier fit without wrapping have changed it.
        setWidth(chosenWidth_);
        // The width must be set before this, as lines() wraps at the current one. Three lines of
        // 14 pixels at 15 units per pixel give a height of 630.
        setHeight(static_cast<int>(lines().size()) * lineHeight() * units);
        return;
    }
    const std::vector<std::string> textLines = lines();
    const int height = static_cast<int>(textLines.size()) * lineHeight() * units;
    auto font = fontFor(*this, font_);
    int widest = 0;
    for (const std::string& line : textLines) widest = std::max(widest, font->textWidth(line));
    move(left(), top(), widest * units, height);
}

void Label::paint(Canvas& canvas) const {
    const platform::Rect area = canvas.toPixels(platform::Rect{left(), top(), width(), height()});
    const platform::Rect oldClip = canvas.clipTo(area);
    if (!transparent_) canvas.fillRect(area, backColour_);
    if (!caption_.empty()) {
        auto font = fontFor(*this, font_);
        const int step = lineHeight();
        // Every line on the same baseline, whichever letters it holds.
        const int baseline = baselineInLine(step, font->ascent(), font->height());
        int y = area.y;
        for (const std::string& line : lines()) {
            if (!line.empty()) {
                const platform::PixelImage mask = font->renderLine(line);
                const int textWidth = font->textWidth(line);
                int x = area.x;
                // Text 60 wide in an area of 100 starts 20 in. Text wider than the area gets a
                // negative offset and is cut at both sides by the clip.
                if (alignment_ == Alignment::Centre) x += (area.width - textWidth) / 2;
                if (alignment_ == Alignment::Right) x += area.width - textWidth;
                // The baseline inside a mask depends on the line's letters, so it is subtracted to
                // land on the common one.
                canvas.drawMask(mask, x, y + baseline - font->baselineInMask(line), foreColour_);
            }
            y += step;
        }
    }
    canvas.setClip(oldClip);
}

}  // namespace vy::ui
