/*
 * Draws a push button and keeps its caption. A new caption only marks the control for repainting;
 * painting later converts its form units to pixels, narrows the clip to the button, layers face,
 * bevel, text and focus frame, and puts the caller's clip back.
 */
#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace vy::ui {

namespace {
constexpr Pixel Face = rgb(192, 192, 192);
constexpr Pixel Light = rgb(255, 255, 255);
constexpr Pixel Shadow = rgb(128, 128, 128);
constexpr Pixel Dark = rgb(0, 0, 0);
constexpr Pixel GreyText = rgb(128, 128, 128);

}  // namespace

void Button::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    invalidate();
}

void Button::paint(Canvas& canvas) const {
    platform::Rect r = canvas.toPixels(platform::Rect{left(), top(), width(), height()});
    const platform::Rect oldClip = canvas.clipTo(r);
    canvas.fillRect(r, Face);
    // The default button wears an extra black frame.
    if (isDefault) {
        canvas.frameRect(r, Dark);
        // The bevel, caption and focus frame below all use this smaller rectangle, so a 75 by 25
        // default button has them laid out in 73 by 23.
        r = {r.x + 1, r.y + 1, r.width - 2, r.height - 2};
    }
    // Raised: light top and left, dark bottom and right.
    canvas.fillRect({r.x, r.y, r.width, 1}, Light);
    canvas.fillRect({r.x, r.y, 1, r.height}, Light);
    // Drawn after the light edges, so the dark ones own the shared top-right and bottom-left
    // corners.
    canvas.fillRect({r.x, r.y + r.height - 1, r.width, 1}, Dark);
    canvas.fillRect({r.x + r.width - 1, r.y, 1, r.height}, Dark);
    canvas.fillRect({r.x + 1, r.y + r.height - 2, r.width - 2, 1}, Shadow);
    canvas.fillRect({r.x + r.width - 2, r.y + 1, 1, r.height - 2}, Shadow);
    if (!caption_.empty()) {
        auto face = form().app().font(platform::FontRequest{font.family, font.pointSize, font.bold});
        const platform::PixelImage mask = face->renderLine(caption_);
        const int x = r.x + (r.width - face->textWidth(caption_)) / 2;
        // The font's own height centred in the button; the caption's letters on its baseline.
        const int y = r.y + (r.height - face->height()) / 2 + face->ascent() - face->baselineInMask(caption_);
        canvas.drawMask(mask, x, y, enabled() ? Dark : GreyText);
    }
    // Three pixels in leaves a one-pixel gap to the two-pixel bevel at the right and bottom.
    if (form().focusedControl() == this) canvas.dottedFrame({r.x + 3, r.y + 3, r.width - 6, r.height - 6}, Dark);
    canvas.setClip(oldClip);
}

}  // namespace vy::ui
