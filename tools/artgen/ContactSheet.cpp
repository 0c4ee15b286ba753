/*
 * Draws a set of pictures and their names onto one sheet in two passes. The first only assigns
 * positions, row by row, because the sheet's height is known once the last row is placed. The
 * second enlarges and copies the pixels, then writes the name below them.
 */
#include "ContactSheet.h"

#include <algorithm>

namespace vy::artgen {

namespace {

constexpr std::uint32_t sheetBackground = 0x3A3A44;
constexpr std::uint32_t labelColour = 0xE8E8E8;
constexpr int cellWidth = 112;
constexpr int labelHeight = 12;
constexpr int sheetWidth = 12 * cellWidth;

int scaleOf(const Image& image) { return image.width <= 33 && image.height <= 33 ? 3 : 1; }

void label(Image& sheet, const ArtBook& book, const std::string& text, int x, int y) {
    for (char c : text) {
        const auto glyph = book.glyphs().find(c == ' ' ? std::string("space") : std::string(1, c));
        // A character the font lacks leaves a gap of 4 pixels instead of stopping the sheet.
        if (glyph == book.glyphs().end()) {
            x += 4;
            continue;
        }
        const Glyph& g = glyph->second;
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                if (g.ink[std::size_t(gy) * g.width + gx] && sheet.contains(x + gx, y + gy))
                    sheet.at(x + gx, y + gy) = labelColour;
        x += g.width + 1;
    }
}

}  // namespace

Image contactSheet(const std::vector<NamedImage>& pictures, const ArtBook& book) {
    // First pass: place the pictures in rows, a new row when one is full.
    struct Placed {
        const NamedImage* picture;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = 0, y = 0, rowHeight = 0;
    for (const auto& picture : pictures) {
        const int scale = scaleOf(*picture.image);
        // Rounds up to whole cells, with 4 pixels of margin on both sides: 33 pixels at scale 3
        // need 107 and take one cell of 112; 200 at scale 1 need 208 and take two, 224.
        const int width =
            std::max(cellWidth, ((picture.image->width * scale + 8 + cellWidth - 1) / cellWidth) * cellWidth);
        const int height = picture.image->height * scale + labelHeight + 8;
        // The test for x > 0 keeps a picture wider than the sheet from leaving an empty row; what
        // sticks out is cut off.
        if (x + width > sheetWidth && x > 0) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        placed.push_back({&picture, x, y});
        x += width;
        rowHeight = std::max(rowHeight, height);
    }
    Image sheet(sheetWidth, std::max(1, y + rowHeight), sheetBackground);
    for (const auto& p : placed) {
        const Image& image = *p.picture->image;
        const int scale = scaleOf(image);
        for (int py = 0; py < image.height * scale; ++py)
            for (int px = 0; px < image.width * scale; ++px)
                if (sheet.contains(p.x + 4 + px, p.y + 4 + py))
                    sheet.at(p.x + 4 + px, p.y + 4 + py) = image.at(px / scale, py / scale);
        label(sheet, book, p.picture->name, p.x + 4, p.y + 6 + image.height * scale);
    }
    return sheet;
}

}  // namespace vy::artgen
