/*
 * Paints a control in layers, back colour first, then the picture, then its children, all inside a
 * clip cut to its own area. A setter asks for a repaint only when the value changes.
 */
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace vy::ui {

void PictureBox::setPicture(PictureHandle picture) {
    // Handles compare by identity, so a second load of the same file still counts as a change.
    if (picture == picture_) return;
    picture_ = std::move(picture);
    invalidate();
}

void PictureBox::setBackColour(Pixel colour) {
    if (colour == backColour_) return;
    backColour_ = colour;
    invalidate();
}

void PictureBox::paint(Canvas& canvas) const {
    const platform::Rect area = canvas.toPixels(platform::Rect{left(), top(), width(), height()});
    const platform::Rect oldClip = canvas.clipTo(area);
    canvas.fillRect(area, backColour_);
    if (picture_ && picture_->pixels) canvas.drawImage(*picture_->pixels, area.x, area.y);
    // The children, relative to the inside and clipped to it.
    const int oldX = canvas.originX(), oldY = canvas.originY();
    canvas.setOrigin(oldX + area.x, oldY + area.y);
    for (const Control* child : form().controls())
        if (child->container() == this && child->visible()) child->paint(canvas);
    canvas.setOrigin(oldX, oldY);
    canvas.setClip(oldClip);
}

}  // namespace vy::ui
