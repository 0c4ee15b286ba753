#pragma once
// The desktop's icons of the game, drawn from its window icon: square pictures at the sizes of the
// icon theme, and a scalable one.
#include <string>

#include "Image.h"

namespace vy::artgen {

// The icon at size x size pixels. Whole multiples repeat each pixel, so the drawing stays crisp;
// smaller sizes average the pixels that each new pixel covers, by the area it covers.
Image resizedIcon(const Image& icon, int size);

// An SVG document of the icon's pixels as squares on a grid of its own size: each row's runs of
// one colour become one rectangle.
std::string svgIcon(const Image& icon);

}  // namespace vy::artgen
