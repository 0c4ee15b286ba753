/*
 * Draws rectangles, ellipses, lines, images and text masks into a pixel buffer that the caller
 * owns. Drawing positions pass through place(), which adds the origin and cuts to the clip. The
 * constructor, setClip and clipTo each cut the clip to the buffer, which is why the pixel loops
 * index it with no bounds checks of their own. Frames, lines and dots are built from fillRect and
 * inherit its clipping.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vy::ui {

namespace {

using platform::intersect;

constexpr Pixel Opaque = 0xFF000000u;

// Whether the pixel (x, y) of the ellipse's box r has its centre inside the ellipse.
bool insideEllipse(platform::Rect r, int x, int y) {
    // Offsets from the centre are scaled by the radii, so r must not be empty; the callers return
    // early for that. In a 4 by 4 box the corner pixel gives 0.75² + 0.75² = 1.125 and is outside,
    // while its right neighbour gives 0.625 and is inside.
    const double rx = r.width / 2.0, ry = r.height / 2.0;
    const double dx = (x + 0.5 - r.x - rx) / rx, dy = (y + 0.5 - r.y - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

}  // namespace

// The scale is held at 1 or more because toPixels divides by it.
Canvas::Canvas(platform::PixelImage& target, platform::Rect clip, int unitsPerPixel)
    : target_(target),
      clip_(intersect(clip, {0, 0, target.width, target.height})),
      unitsPerPixel_(std::max(1, unitsPerPixel)) {}

platform::Rect Canvas::toPixels(platform::Rect units) const {
    // Width comes from the converted edges, not from the converted width. At 15 units per pixel, x
    // 10 and width 10 give edges 0 and 1, one pixel wide, and a neighbour starting at 20 begins
    // exactly there; converting the width alone would give 0.
    const int left = toPixels(units.x), top = toPixels(units.y);
    return {left, top, toPixels(units.x + units.width) - left, toPixels(units.y + units.height) - top};
}

// Replaces the clip instead of narrowing it, and adds no origin, so the value returned by clipTo
// can be put back even if the origin has moved since.
void Canvas::setClip(platform::Rect clip) { clip_ = intersect(clip, {0, 0, target_.width, target_.height}); }

platform::Rect Canvas::clipTo(platform::Rect area) {
    const platform::Rect old = clip_;
    // The area is relative to the origin, the clip is not, hence the shift. Nested calls can only
    // shrink the clip.
    clip_ = intersect(clip_, {area.x + originX_, area.y + originY_, area.width, area.height});
    return old;
}

platform::Rect Canvas::place(platform::Rect r) const {
    return intersect({r.x + originX_, r.y + originY_, r.width, r.height}, clip_);
}

void Canvas::fillRect(platform::Rect r, Pixel colour) {
    const platform::Rect area = place(r);
    for (int y = area.y; y < area.y + area.height; ++y)
        std::fill_n(&target_.at(area.x, y), area.width, colour | Opaque);
}

// Flips the colour bits and leaves the top byte alone, so inverting the same pixels twice restores
// them.
void Canvas::invertRect(platform::Rect r) {
    const platform::Rect area = place(r);
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) target_.at(x, y) ^= 0x00FFFFFFu;
}

void Canvas::dimRect(platform::Rect r) {
    const platform::Rect area = place(r);
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Pixel p = target_.at(x, y);
            // A gentle shade: dark floors stay apart from darker walls while it shows.
            const auto dim = [](Pixel channel) { return channel * 3 / 4; };
            // Channels are separated first so that no bits carry from one into the next. A channel
            // of 200 becomes 150, and a second pass over the same pixel makes it 112, so the area
            // must be redrawn before it is dimmed again.
            target_.at(x, y) = (p & 0xFF000000u) | dim((p >> 16) & 255) << 16 | dim((p >> 8) & 255) << 8 | dim(p & 255);
        }
    }
}

void Canvas::frameRect(platform::Rect r, Pixel colour, int thickness) {
    if (r.empty()) return;
    // Half the size is rounded up so that a thick frame leaves no hole: a 5 by 5 box with
    // thickness 10 gets bars of 3 that overlap in the middle row.
    const int t = std::min({thickness, (r.width + 1) / 2, (r.height + 1) / 2});
    fillRect({r.x, r.y, r.width, t}, colour);
    fillRect({r.x, r.y + r.height - t, r.width, t}, colour);
    fillRect({r.x, r.y + t, t, r.height - 2 * t}, colour);
    fillRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, colour);
}

void Canvas::fillEllipse(platform::Rect r, Pixel colour) {
    if (r.empty()) return;
    const platform::Rect area = place(r);
    // The full, unclipped box defines the curve, while area only limits which pixels are visited;
    // a partial repaint therefore yields the same ellipse.
    const platform::Rect box{r.x + originX_, r.y + originY_, r.width, r.height};
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (insideEllipse(box, x, y)) target_.at(x, y) = colour | Opaque;
}

void Canvas::invertEllipse(platform::Rect r) {
    if (r.empty()) return;
    const platform::Rect area = place(r);
    const platform::Rect box{r.x + originX_, r.y + originY_, r.width, r.height};
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (insideEllipse(box, x, y)) target_.at(x, y) ^= 0x00FFFFFFu;
}

void Canvas::frameEllipse(platform::Rect r, Pixel colour) {
    if (r.empty()) return;
    const platform::Rect area = place(r);
    // Neighbours are tested against the whole box, so the edge of the clip does not gain an
    // outline of its own.
    const platform::Rect box{r.x + originX_, r.y + originY_, r.width, r.height};
    // The ring: pixels inside the ellipse with a neighbour outside it.
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (insideEllipse(box, x, y) && (!insideEllipse(box, x - 1, y) || !insideEllipse(box, x + 1, y) ||
                                             !insideEllipse(box, x, y - 1) || !insideEllipse(box, x, y + 1)))
                target_.at(x, y) = colour | Opaque;
}

void Canvas::drawLine(int x1, int y1, int x2, int y2, Pixel colour, int thickness) {
    const int t = std::max(1, thickness);
    // The pen is a t by t square. An even thickness puts its extra pixel to the right and below: 2
    // gives no offset, 3 gives one.
    const int before = (t - 1) / 2;
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // Integer error stepping, with dy kept negative. From (0,0) to (3,1) the error starts at 2 and
    // the pen visits (0,0), (1,0), (2,1) and (3,1). Both tests use the same doubled error, so one
    // pass may step diagonally. Drawing comes before the end test, so a line of no length still
    // leaves one pen mark.
    int error = dx + dy;
    int x = x1, y = y1;
    for (;;) {
        fillRect({x - before, y - before, t, t}, colour);
        if (x == x2 && y == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Canvas::drawImage(const platform::PixelImage& image, int x, int y) {
    const platform::Rect area = place({x, y, image.width, image.height});
    // Skips the part of the image that the clip cut away: drawn at x -5 with no origin offset and
    // a clip from 0, copying starts at source column 5.
    const int sourceX = area.x - (x + originX_), sourceY = area.y - (y + originY_);
    for (int row = 0; row < area.height; ++row) {
        const Pixel* from = &image.pixels[static_cast<std::size_t>(sourceY + row) * image.width + sourceX];
        Pixel* to = &target_.at(area.x, area.y + row);
        for (int column = 0; column < area.width; ++column) to[column] = from[column] | Opaque;
    }
}

void Canvas::drawImageScaled(const platform::PixelImage& image, platform::Rect to) {
    if (to.empty() || image.width <= 0 || image.height <= 0) return;
    const platform::Rect box{to.x + originX_, to.y + originY_, to.width, to.height};
    const platform::Rect area = place(to);
    for (int y = area.y; y < area.y + area.height; ++y) {
        // Nearest-pixel sampling, measured from the unclipped box so that partial repaints pick
        // the same source pixels. Scaling 4 pixels to 10 maps offset 3 to 1 and offset 9 to 3,
        // never past the last. The product is taken in 64 bits to avoid overflow.
        const int sourceY = static_cast<int>(static_cast<long long>(y - box.y) * image.height / box.height);
        for (int x = area.x; x < area.x + area.width; ++x) {
            const int sourceX = static_cast<int>(static_cast<long long>(x - box.x) * image.width / box.width);
            target_.at(x, y) = image.at(sourceX, sourceY) | Opaque;
        }
    }
}

void Canvas::drawMask(const platform::PixelImage& mask, int x, int y, Pixel colour) {
    const platform::Rect area = place({x, y, mask.width, mask.height});
    const int sourceX = area.x - (x + originX_), sourceY = area.y - (y + originY_);
    const unsigned red = (colour >> 16) & 255u, green = (colour >> 8) & 255u, blue = colour & 255u;
    for (int row = 0; row < area.height; ++row) {
        for (int column = 0; column < area.width; ++column) {
            const unsigned alpha = mask.at(sourceX + column, sourceY + row) >> 24;
            if (alpha == 0) continue;
            Pixel& pixel = target_.at(area.x + column, area.y + row);
            const auto blend = [alpha](unsigned over, unsigned under) {
                // Adding 127 rounds to nearest, and alpha 255 gives exactly the new colour. Black
                // at alpha 128 over 192 gives (192 * 127 + 127) / 255 = 96.
                return (over * alpha + under * (255u - alpha) + 127u) / 255u;
            };
            pixel = Opaque | (blend(red, (pixel >> 16) & 255u) << 16) | (blend(green, (pixel >> 8) & 255u) << 8) |
                    blend(blue, pixel & 255u);
        }
    }
}

void Canvas::dottedFrame(platform::Rect r, Pixel colour) {
    // Opposite sides share the same step, so their dots line up; a width of 6 puts dots at offsets
    // 0, 2 and 4.
    for (int x = r.x; x < r.x + r.width; x += 2) {
        fillRect({x, r.y, 1, 1}, colour);
        fillRect({x, r.y + r.height - 1, 1, 1}, colour);
    }
    for (int y = r.y; y < r.y + r.height; y += 2) {
        fillRect({r.x, y, 1, 1}, colour);
        fillRect({r.x + r.width - 1, y, 1, 1}, colour);
    }
}

}  // namespace vy::ui
