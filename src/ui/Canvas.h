#pragma once
// The software renderer: draws into a form's framebuffer through a clip rectangle, in pixels. Drawing
// positions are relative to the origin; the clip is in framebuffer pixels.
#include <string>

#include "platform/PixelImage.h"
#include "platform/Platform.h"

namespace vy::ui {

using platform::Pixel;
using platform::rgb;

class Canvas {
public:
    Canvas(platform::PixelImage& target, platform::Rect clip, int unitsPerPixel);

    int unitsPerPixel() const { return unitsPerPixel_; }
    // Units to pixels, rounding down (also left of the form's edge).
    int toPixels(int units) const {
        return units >= 0 ? units / unitsPerPixel_ : -((-units + unitsPerPixel_ - 1) / unitsPerPixel_);
    }
    // A rectangle in form units as pixels: its edges are converted, so neighbours stay neighbours.
    platform::Rect toPixels(platform::Rect units) const;
    // Narrows the clip (intersection); restore with the returned old clip.
    platform::Rect clipTo(platform::Rect area);
    void setClip(platform::Rect clip);
    platform::Rect clip() const { return clip_; }
    // Offset added to every drawing position (a picture box's inside).
    void setOrigin(int x, int y) {
        originX_ = x;
        originY_ = y;
    }
    int originX() const { return originX_; }
    int originY() const { return originY_; }

    void fillRect(platform::Rect r, Pixel colour);
    void invertRect(platform::Rect r);
    // Darkens the pixels of the rectangle to 5/8 of their brightness.
    void dimRect(platform::Rect r);
    void frameRect(platform::Rect r, Pixel colour, int thickness = 1);
    // The dotted focus rectangle: every other pixel of its four sides.
    void dottedFrame(platform::Rect r, Pixel colour);
    void fillEllipse(platform::Rect r, Pixel colour);
    void frameEllipse(platform::Rect r, Pixel colour);
    void invertEllipse(platform::Rect r);
    void drawLine(int x1, int y1, int x2, int y2, Pixel colour, int thickness = 1);
    void drawImage(const platform::PixelImage& image, int x, int y);
    void drawImageScaled(const platform::PixelImage& image, platform::Rect to);
    // Blends a coverage mask (alpha in the top byte) in a colour.
    void drawMask(const platform::PixelImage& mask, int x, int y, Pixel colour);

private:
    // r moved by the origin and cut to the clip.
    platform::Rect place(platform::Rect r) const;
    platform::PixelImage& target_;
    platform::Rect clip_;
    int unitsPerPixel_;
    int originX_ = 0, originY_ = 0;
};

}  // namespace vy::ui
