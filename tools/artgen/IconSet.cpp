/*
 * Turns one square icon into other sizes and into SVG text. Resizing has two paths: an exact
 * multiple copies pixels, while other sizes blend the source pixels under each new one, weighted
 * by overlap in whole-number units. The SVG path keeps the icon's own grid and merges equal
 * neighbours within a row.
 */
#include "IconSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace vy::artgen {

namespace {

// How much of source pixel i (of `from` pixels) new pixel j (of `to` pixels) covers, both
// measured along the same line of length from * to.
double overlap(int i, int j, int from, int to) {
    // On the common line a source pixel is `to` units long and a new pixel `from` units. Going
    // from 3 pixels to 2, new pixel 0 spans 0 to 3 and source pixel 1 spans 2 to 4, so they share
    // 1 unit.
    const long long start = std::max<long long>(static_cast<long long>(i) * to, static_cast<long long>(j) * from);
    const long long end = std::min<long long>(static_cast<long long>(i + 1) * to, static_cast<long long>(j + 1) * from);
    return end > start ? static_cast<double>(end - start) : 0.0;
}

}  // namespace

Image resizedIcon(const Image& icon, int size) {
    if (icon.width <= 0 || icon.width != icon.height || size <= 0) {
        throw std::invalid_argument("an icon is a square picture; its size is at least one pixel");
    }
    const int from = icon.width;
    Image out(size, size);
    if (size % from == 0) {
        const int factor = size / from;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) out.at(x, y) = icon.at(x / factor, y / factor);
        return out;
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double sum[3] = {0, 0, 0};
            double weight = 0;
            // Only the source pixels under this new pixel can overlap it.
            const int y0 = y * from / size, y1 = std::min(from - 1, ((y + 1) * from - 1) / size);
            const int x0 = x * from / size, x1 = std::min(from - 1, ((x + 1) * from - 1) / size);
            for (int sy = y0; sy <= y1; ++sy) {
                const double wy = overlap(sy, y, from, size);
                for (int sx = x0; sx <= x1; ++sx) {
                    const double w = wy * overlap(sx, x, from, size);
                    const std::uint32_t c = icon.at(sx, sy);
                    sum[0] += w * double((c >> 16) & 0xFF);
                    sum[1] += w * double((c >> 8) & 0xFF);
                    sum[2] += w * double(c & 0xFF);
                    weight += w;
                }
            }
            // The weights are areas in the common units, so dividing by their sum gives a plain
            // average from 0 to 255 that fits its byte.
            const auto channel = [&](int k) { return static_cast<std::uint32_t>(std::lround(sum[k] / weight)); };
            out.at(x, y) = (channel(0) << 16) | (channel(1) << 8) | channel(2);
        }
    }
    return out;
}

std::string svgIcon(const Image& icon) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
                  "shape-rendering=\"crispEdges\">\n",
                  icon.width, icon.height, icon.width, icon.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += line;
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width;) {
            // The top byte is masked off because the fill has six hex digits; `transparent`
            // therefore becomes black.
            const std::uint32_t colour = icon.at(x, y) & 0xFFFFFF;
            int run = 1;
            while (x + run < icon.width && (icon.at(x + run, y) & 0xFFFFFF) == colour) ++run;
            std::snprintf(line, sizeof line, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%06x\"/>\n", x,
                          y, run, static_cast<unsigned>(colour));
            svg += line;
            // Jumps past the whole run, so the rectangles of a row do not overlap and leave no
            // gap.
            x += run;
        }
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace vy::artgen
