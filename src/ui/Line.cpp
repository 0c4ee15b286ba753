/*
 * Draws a straight line between two points, which are kept as given, while the control's own
 * rectangle is derived from them and has to follow each change.
 */
#include <algorithm>
#include <cstdlib>

#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace vy::ui {

Line::Line(Form& form, std::string name, int x1, int y1, int x2, int y2, Pixel colour)
    : Control(form, std::move(name)), x1_(x1), y1_(y1), x2_(x2), y2_(y2), colour_(colour) {
    // Both ends belong to the line, hence the 1: a vertical line from x 10 to x 10 is one unit
    // wide, not empty.
    move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    // Marks the old place before the points change, so that the line is also wiped from where it
    // was.
    invalidate();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    invalidate();
}

void Line::setColour(Pixel colour) {
    if (colour == colour_) return;
    colour_ = colour;
    invalidate();
}

// Thickness 3 at 15 units per pixel adds (3 + 1) * 15 = 60 units on each side.
platform::Rect Line::paintBounds() const {
    // A thick line spreads around its ends; leave a pixel to spare for rounding.
    const int margin = (std::max(1, thickness) + 1) * form().unitsPerPixel;
    const platform::Rect r = bounds();
    return {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
}

void Line::paint(Canvas& canvas) const {
    canvas.drawLine(canvas.toPixels(x1_), canvas.toPixels(y1_), canvas.toPixels(x2_), canvas.toPixels(y2_), colour_,
                    thickness);
}

}  // namespace vy::ui
