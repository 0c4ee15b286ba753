/*
 * Draws a rectangle or circle from a few stored properties, each of which asks for a repaint only
 * when it changes. Painting first settles the area, then the draw mode: the special modes act on
 * that area and return, and only the normal mode goes on to the border width and the filled flag.
 */
#include <algorithm>

#include "ui/Canvas.h"
#include "ui/Controls.h"

namespace vy::ui {

void Shape::setKind(ShapeKind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    invalidate();
}

void Shape::setBorderColour(Pixel colour) {
    if (colour == borderColour_) return;
    borderColour_ = colour;
    invalidate();
}

void Shape::setFillColour(Pixel colour) {
    if (colour == fillColour_) return;
    fillColour_ = colour;
    invalidate();
}

void Shape::setFilled(bool filled) {
    if (filled == filled_) return;
    filled_ = filled;
    invalidate();
}

void Shape::setBorderWidth(int width) {
    // Zero and negative widths become 1 before the comparison, so asking for 0 on a shape of width
    // 1 repaints nothing.
    width = std::max(width, 1);
    if (width == borderWidth_) return;
    borderWidth_ = width;
    invalidate();
}

void Shape::setDrawMode(DrawMode mode) {
    if (mode == drawMode_) return;
    drawMode_ = mode;
    invalidate();
}

void Shape::paint(Canvas& canvas) const {
    platform::Rect area = canvas.toPixels(platform::Rect{left(), top(), width(), height()});
    if (kind_ == ShapeKind::Circle) {
        // A circle as wide as the shorter side, centred in the shape.
        const int diameter = std::min(area.width, area.height);
        // In an area 100 by 60 the diameter is 60, so the left edge moves in by 20 and the top by
        // 0.
        area = {area.x + (area.width - diameter) / 2, area.y + (area.height - diameter) / 2, diameter, diameter};
    }
    const bool circle = kind_ == ShapeKind::Circle;
    switch (drawMode_) {
        case DrawMode::Invert:
            circle ? canvas.invertEllipse(area) : canvas.invertRect(area);
            return;
        case DrawMode::Blackness:
            circle ? canvas.fillEllipse(area, rgb(0, 0, 0)) : canvas.fillRect(area, rgb(0, 0, 0));
            return;
        case DrawMode::Dim:
            canvas.dimRect(area);
            return;
        case DrawMode::Normal:
            break;
    }
    if (borderWidth_ > 1) {
        // A wide border: the whole shape in the border's colour, the inside drawn over it.
        const platform::Rect inside{area.x + borderWidth_, area.y + borderWidth_, area.width - 2 * borderWidth_,
                                    area.height - 2 * borderWidth_};
        if (filled_) {
            circle ? canvas.fillEllipse(area, borderColour_) : canvas.fillRect(area, borderColour_);
            if (inside.width > 0 && inside.height > 0)
                circle ? canvas.fillEllipse(inside, fillColour_) : canvas.fillRect(inside, fillColour_);
            return;
        }
        // Unfilled, so the middle must stay untouched: one-pixel frames are nested inwards
        // instead. With a shorter side of 5 and a border of 4, k runs from 0 to 2 (rings 5, 3 and
        // 1 across) and stops before the size turns negative.
        for (int k = 0; k < borderWidth_ && 2 * k < std::min(area.width, area.height); ++k) {
            const platform::Rect ring{area.x + k, area.y + k, area.width - 2 * k, area.height - 2 * k};
            circle ? canvas.frameEllipse(ring, borderColour_) : canvas.frameRect(ring, borderColour_);
        }
        return;
    }
    // The fill goes first, since it covers the same area and would hide the frame.
    if (filled_) circle ? canvas.fillEllipse(area, fillColour_) : canvas.fillRect(area, fillColour_);
    circle ? canvas.frameEllipse(area, borderColour_) : canvas.frameRect(area, borderColour_);
}

}  // namespace vy::ui
