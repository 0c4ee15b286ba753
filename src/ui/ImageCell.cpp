/*
 * Draws a picture inside the cell, scaled to fill it or at its own size from the top left corner,
 * and then the optional border over it.
 */
#include "ui/Canvas.h"
#include "ui/Controls.h"

namespace vy::ui {

namespace {
// Shows on dark and on light tiles alike.
constexpr Pixel CellBorderColour = rgb(255, 255, 160);
}  // namespace

void ImageCell::setPicture(PictureHandle picture) {
    // Handles are compared, not pixels: a file loaded again comes as a new handle and so repaints.
    if (picture == picture_) return;
    picture_ = std::move(picture);
    invalidate();
}

void ImageCell::setBorder(bool border) {
    if (border == border_) return;
    border_ = border;
    invalidate();
}

void ImageCell::paint(Canvas& canvas) const {
    const platform::Rect area = canvas.toPixels(platform::Rect{left(), top(), width(), height()});
    // Keeps an unstretched picture larger than the cell from painting over its neighbours.
    const platform::Rect old = canvas.clipTo(area);
    if (picture_ && picture_->pixels) {
        if (stretch) {
            canvas.drawImageScaled(*picture_->pixels, area);
        } else {
            canvas.drawImage(*picture_->pixels, area.x, area.y);
        }
    }
    if (border_) canvas.frameRect(area, CellBorderColour);
    canvas.setClip(old);
}

}  // namespace vy::ui
