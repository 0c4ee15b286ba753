/*
 * Draws the art book's pictures by running their text commands one after another. render looks a
 * picture up, gives it a fresh Canvas and passes each command to run, which checks the words and
 * carries them out. Commands may ask for other pictures, which leads back into render, or call
 * macros, which leads back into run on the same canvas. Finished pictures are kept and reused. The
 * canvas carries state from command to command: origin, wrapping and the layer mask, so the order
 * of commands matters. Bad input ends in a FileError that names the place.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/FileError.h"

namespace vy::artgen {

namespace {

[[noreturn]] void fail(const SourceLine& line, const std::string& what) {
    throw FileError(line.file, line.number, what);
}

// Coordinates, sizes and radii lie within this distance of the picture's corner; scales and line
// thicknesses are at most largestScale; one command draws at most largestStamp pixels of sprites.
// Far beyond any picture the game has, and small enough that no sum of them overflows.
constexpr int largestCoordinate = 4096;
constexpr int largestScale = 64;
// This is 16777216 pixels, held in 64 bits because the products compared with it can exceed an
// int.
constexpr std::int64_t largestStamp = std::int64_t{1} << 24;

constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The sixteen cells give evenly spaced limits from 0.03125 to 0.96875. Masking with 3 repeats the
// pattern every 4 pixels and also works for negative coordinates.
double threshold(int x, int y) { return (bayer[y & 3][x & 3] + 0.5) / 16.0; }

// Picks a colour of the ramp for t in [0, 1], dithering between neighbouring steps.
std::uint32_t rampColour(const std::vector<std::uint32_t>& ramp, double t, int x, int y) {
    if (ramp.size() == 1) return ramp[0];
    // With three colours and t = 0.6 the position is 1.2: index 1 and a remainder of 0.2. That is
    // above 3 of the 16 thresholds, so 3 pixels in 16 take colour 2 and the others colour 1.
    const double position = std::clamp(t, 0.0, 1.0) * double(ramp.size() - 1);
    std::size_t index = std::size_t(position);
    if (position - double(index) > threshold(x, y)) ++index;
    return ramp[std::min(index, ramp.size() - 1)];
}

// A small deterministic generator, so that noise is the same on every build and machine.
class Random {
public:
    // Unsigned arithmetic wraps the same way everywhere, which the repeatable noise depends on.
    // Changing these constants or the shifts below changes every picture that uses noise or
    // scatter.
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Keeps the upper 24 bits, which a double holds exactly, so the result is at least 0 and stays
    // below 1.
    double unit() { return double(next() >> 8) / double(1u << 24); }

private:
    std::uint32_t state_;
};

// Takes one character from the text at i and moves i past it. The half sign is the one two-byte
// UTF-8 character recognised here; other bytes are taken singly, so the rest of a longer character
// would be looked up as glyphs of their own.
std::string glyphName(const std::string& text, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBD) {
        i += 2;
        return "half";
    }
    ++i;
    if (c == ' ') return "space";
    return std::string(1, char(c));
}

}  // namespace

// The picture being drawn and the settings that outlast a command. Macros share it with their
// caller, so a wrap or origin set inside a macro still holds after the macro ends.
struct Renderer::Canvas {
    Image image;
    bool wrap = false;
    int originX = 0;
    int originY = 0;
    bool recording = false;
    // One byte per pixel, in the order of image.pixels: 1 where plot has drawn since the last
    // "layer". Commands that write to the image directly leave it alone.
    std::vector<std::uint8_t> mask;

    // Takes coordinates relative to the origin; callers must not add it themselves. Points off the
    // picture are folded back in when wrapping and dropped otherwise.
    void plot(int x, int y, std::uint32_t colour) {
        x += originX;
        y += originY;
        if (wrap) {
            // The remainder of a negative number is not positive in C++, hence the second step: in
            // a width of 16, x = -3 gives -3, then 13.
            x = ((x % image.width) + image.width) % image.width;
            y = ((y % image.height) + image.height) % image.height;
        } else if (!image.contains(x, y)) {
            return;
        }
        // Leaves both the pixel and the mask as they were, so transparent pixels do not count as
        // part of a layer.
        if (colour == transparent) return;
        image.at(x, y) = colour;
        if (recording) mask[std::size_t(y) * image.width + x] = 1;
    }
};

Renderer::Renderer(const ArtBook& book) : book_(book) {
    // Stores addresses, not copies, so the book's pictures must stay in place while this renderer
    // is used. If two share a name, the later one replaces the earlier.
    for (const auto& picture : book.pictures()) blocks_[picture.name] = &picture;
}

// Draws a picture on first request and hands out the stored result afterwards. Pictures it is
// built from are drawn on the way, whatever their order in the book.
const Image& Renderer::render(const std::string& name) {
    const auto done = done_.find(name);
    if (done != done_.end()) return done->second;
    const auto block = blocks_.find(name);
    if (block == blocks_.end()) throw FileError("art", 0, "no picture is called \"" + name + "\"");
    // The name stays in drawing_ until its commands are finished. If A has B as its base and B has
    // A, the second request for A finds it there and stops instead of recursing for ever.
    if (!drawing_.insert(name).second) fail(block->second->header, "picture \"" + name + "\" is built from itself");
    Canvas canvas;
    // The picture starts out black, not transparent.
    canvas.image = Image(block->second->width, block->second->height, 0);
    canvas.mask.assign(canvas.image.pixels.size(), 0);
    for (const auto& command : block->second->commands) run(canvas, *block->second, command, 0);
    drawing_.erase(name);
    return done_.emplace(name, std::move(canvas.image)).first->second;
}

// Carries out one command. The lambdas first turn words into checked values and report errors
// against this line; the chain below then picks the command by its first word. `block` supplies
// the legend and is the macro, not the picture, while a macro runs. `depth` counts nested macro
// calls.
void Renderer::run(Canvas& canvas, const DrawingBlock& block, const SourceLine& line, int depth) {
    const auto& w = line.words;
    const std::string& op = w[0];
    Image& image = canvas.image;

    // The limits include the command word itself: "plot C x y" counts as 4.
    const auto count = [&](std::size_t least, std::size_t most, const char* usage) {
        if (w.size() < least || w.size() > most) fail(line, std::string("expected \"") + usage + "\"");
    };
    // A coordinate, size or radius.
    const auto num = [&](std::size_t i) {
        const int value = numberWord(line, i);
        if (value < -largestCoordinate || value > largestCoordinate)
            fail(line, std::to_string(value) + " is out of range -" + std::to_string(largestCoordinate) + ".." +
                           std::to_string(largestCoordinate));
        return value;
    };
    // A scale or thickness: below 1 counts as 1.
    const auto scaleNumber = [&](std::size_t i, const char* what) {
        const int value = numberWord(line, i);
        if (value > largestScale)
            fail(line,
                 std::string(what) + " " + std::to_string(value) + " is more than " + std::to_string(largestScale));
        return std::max(1, value);
    };
    const auto ramp = [&](std::size_t i) {
        if (i >= w.size() || w[i].empty()) fail(line, "a colour is missing");
        std::vector<std::uint32_t> colours;
        for (char c : w[i]) {
            // A repeated character is kept as a step of its own, which gives that colour a larger
            // share of the ramp.
            const auto found = block.legend->find(c);
            if (found == block.legend->end())
                fail(line, std::string("unknown palette character '") + c + "' (not in this file's legend)");
            colours.push_back(found->second);
        }
        return colours;
    };
    const auto colour = [&](std::size_t i) {
        if (i < w.size() && w[i].size() != 1) fail(line, "\"" + w[i] + "\" should be a single colour character");
        return ramp(i)[0];
    };
    struct Region {
        int x, y, width, height;
    };
    const auto region = [&](std::size_t i) {
        // Without numbers the region is the whole picture. The origin is subtracted because plot
        // adds it again: with an origin of 10 the region starts at -10 and lands on 0.
        if (w.size() == i) return Region{-canvas.originX, -canvas.originY, image.width, image.height};
        if (w.size() != i + 4) fail(line, "a region is four numbers: x y w h");
        return Region{num(i), num(i + 1), num(i + 2), num(i + 3)};
    };
    const auto other = [&](const std::string& name) -> const Image& {
        // Checked here, before render does, so that the error names the line that asked for the
        // picture.
        if (!blocks_.count(name)) fail(line, "no picture is called \"" + name + "\"");
        return render(name);
    };
    const auto sprite = [&](const std::string& name) -> const Sprite& {
        const auto found = book_.sprites().find(name);
        if (found == book_.sprites().end()) fail(line, "no sprite is called \"" + name + "\"");
        return found->second;
    };
    // Flips by reading the source from the far end, then draws each pixel as a square of scale by
    // scale. Going through plot gives it the origin, the wrapping and the layer mask.
    const auto stamp = [&](const Image& picture, int x, int y, bool flipX, bool flipY, int scale) {
        for (int sy = 0; sy < picture.height; ++sy)
            for (int sx = 0; sx < picture.width; ++sx) {
                const std::uint32_t c =
                    picture.at(flipX ? picture.width - 1 - sx : sx, flipY ? picture.height - 1 - sy : sy);
                if (c == transparent) continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) canvas.plot(x + sx * scale + dx, y + sy * scale + dy, c);
            }
    };
    const auto points = [&](std::size_t first, std::size_t least) {
        // Both callers read their colour first, so w has at least two words and the unsigned
        // subtraction cannot wrap.
        if ((w.size() - first) % 2 != 0 || (w.size() - first) / 2 < least)
            fail(line, "expected at least " + std::to_string(least) + " points (x y pairs)");
        std::vector<std::pair<int, int>> result;
        for (std::size_t i = first; i < w.size(); i += 2) result.emplace_back(num(i), num(i + 1));
        return result;
    };
    // Bresenham's line with whole numbers only; dy is kept negative so that one error value serves
    // both axes. From (0,0) to (3,1) it visits (0,0), (1,0), (2,1) and (3,1).
    const auto drawLine = [&](std::uint32_t c, int x0, int y0, int x1, int y1, int thickness) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int error = dx + dy;
        // The brush is a square around the point, and an even thickness has its extra pixel right
        // and below: 2 covers 0 to 1, 3 covers -1 to 1.
        const int low = -(thickness - 1) / 2, high = thickness / 2;
        while (true) {
            for (int ty = low; ty <= high; ++ty)
                for (int tx = low; tx <= high; ++tx) canvas.plot(x0 + tx, y0 + ty, c);
            if (x0 == x1 && y0 == y1) break;
            // Both tests must see the error from before this step, because one step may move along
            // both axes.
            const int e2 = 2 * error;
            if (e2 >= dy) {
                error += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    };
    const auto drawText = [&](bool centred) {
        count(7, 7, centred ? "ctext RAMP OUTLINE cx y scale \"words\"" : "text RAMP OUTLINE x y scale \"words\"");
        const auto fillRamp = ramp(1);
        const bool outlined = w[2] != "-";
        const std::uint32_t outlineColour = outlined ? colour(2) : 0;
        const int scale = numberWord(line, 5);
        if (scale < 1 || scale > largestScale)
            fail(line, "the text scale is 1 to " + std::to_string(largestScale) + ", not " + std::to_string(scale));
        const std::string& text = w[6];
        std::vector<const Glyph*> glyphs;
        std::int64_t textWidth = 0, textHeight = 0;
        for (std::size_t i = 0; i < text.size();) {
            const std::string name = glyphName(text, i);
            const auto found = book_.glyphs().find(name);
            if (found == book_.glyphs().end()) fail(line, "the font has no glyph \"" + name + "\"");
            glyphs.push_back(&found->second);
            // Every glyph is followed by a gap of one scaled pixel. The sums are 64-bit and
            // checked after each glyph, so long text fails here before any mask is allocated.
            textWidth += std::int64_t{found->second.width + 1} * scale;
            textHeight = std::max(textHeight, std::int64_t{found->second.height} * scale);
            if (textWidth > largestCoordinate || textHeight > largestCoordinate)
                fail(line, "the text is larger than " + std::to_string(largestCoordinate) + " pixels");
        }
        // Takes off the gap after the last glyph: two glyphs 5 wide at scale 2 sum to 24 and leave
        // 22. Empty text gives 0.
        const int width = static_cast<int>(std::max<std::int64_t>(0, textWidth - scale));
        const int height = static_cast<int>(textHeight);
        const int x0 = centred ? num(3) - width / 2 : num(3);
        const int y0 = num(4);
        // Ink mask with a one-pixel border for the outline.
        const int mw = width + 2, mh = height + 2;
        std::vector<std::uint8_t> ink(std::size_t(mw) * mh, 0);
        int pen = 0;
        for (const Glyph* glyph : glyphs) {
            const int top = height - glyph->height * scale;  // glyphs sit on a common base line
            for (int gy = 0; gy < glyph->height; ++gy)
                for (int gx = 0; gx < glyph->width; ++gx)
                    if (glyph->ink[std::size_t(gy) * glyph->width + gx])
                        for (int dy = 0; dy < scale; ++dy)
                            for (int dx = 0; dx < scale; ++dx)
                                ink[static_cast<std::size_t>(1 + top + gy * scale + dy) * static_cast<std::size_t>(mw) +
                                    static_cast<std::size_t>(1 + pen + gx * scale + dx)] = 1;
            pen += (glyph->width + 1) * scale;
        }
        for (int my = 0; my < mh; ++my)
            for (int mx = 0; mx < mw; ++mx) {
                // The border shifts the mask by one, so its cell (1,1) is the text's corner at x0,
                // y0.
                const int px = x0 - 1 + mx, py = y0 - 1 + my;
                if (ink[std::size_t(my) * mw + mx]) {
                    canvas.plot(px, py, rampColour(fillRamp, (my - 1 + 0.5) / std::max(1, height), px, py));
                } else if (outlined) {
                    bool near = false;
                    // Looks at all eight neighbours, so the outline also closes around corners.
                    // The range is cut at the mask's edge.
                    for (int ny = std::max(0, my - 1); ny <= std::min(mh - 1, my + 1) && !near; ++ny)
                        for (int nx = std::max(0, mx - 1); nx <= std::min(mw - 1, mx + 1); ++nx)
                            if (ink[std::size_t(ny) * mw + nx]) near = true;
                    if (near) canvas.plot(px, py, outlineColour);
                }
            }
    };

    if (op == "fill" || op == "hfill") {
        count(2, 6, "fill RAMP [x y w h]");
        const auto colours = ramp(1);
        const Region r = region(2);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                // Measures at the pixel's centre: a height of 4 gives 0.125, 0.375, 0.625 and
                // 0.875. A size of zero or less skips the loops, so it is not divided by.
                const double t = op == "fill" ? (y + 0.5) / r.height : (x + 0.5) / r.width;
                canvas.plot(r.x + x, r.y + y, rampColour(colours, t, r.x + x, r.y + y));
            }
    } else if (op == "frame") {
        count(6, 6, "frame C x y w h");
        const std::uint32_t c = colour(1);
        const Region r = region(2);
        for (int x = 0; x < r.width; ++x) {
            canvas.plot(r.x + x, r.y, c);
            canvas.plot(r.x + x, r.y + r.height - 1, c);
        }
        for (int y = 0; y < r.height; ++y) {
            canvas.plot(r.x, r.y + y, c);
            canvas.plot(r.x + r.width - 1, r.y + y, c);
        }
    } else if (op == "ellipse" || op == "ring") {
        if (op == "ellipse")
            count(6, 6, "ellipse RAMP cx cy rx ry");
        else
            count(6, 7, "ring C cx cy rx ry [thickness]");
        const auto colours = ramp(1);
        if (op == "ring" && colours.size() != 1) fail(line, "a ring has one colour");
        const int cx = num(2), cy = num(3);
        const double rx = std::max(0.5, double(num(4))), ry = std::max(0.5, double(num(5)));
        const double thickness = w.size() == 7 ? num(6) : 1;
        // A radius of zero or less contains nothing. A ring thicker than its radius therefore has
        // no hole and comes out filled.
        const auto inside = [](double dx, double dy, double ax, double ay) {
            return ax > 0 && ay > 0 && (dx * dx) / (ax * ax) + (dy * dy) / (ay * ay) <= 1.0 + 1e-9;
        };
        int top = int(cy - ry) - 1, bottom = int(cy + ry) + 1, left = int(cx - rx) - 1, right = int(cx + rx) + 1;
        if (!canvas.wrap) {  // pixels off the picture are not drawn, so the loops need not visit them
            // These limits are in the command's coordinates, before the origin is added: with an
            // origin of 10 in a picture 32 high, rows -10 to 21 are visible.
            top = std::max(top, -canvas.originY);
            bottom = std::min(bottom, image.height - 1 - canvas.originY);
            left = std::max(left, -canvas.originX);
            right = std::min(right, image.width - 1 - canvas.originX);
        }
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const double dx = x - cx, dy = y - cy;
                // The extra half pixel makes the radius reach the outer pixels' edges: with rx = 3
                // the middle row runs from -3 to 3, 7 pixels.
                if (!inside(dx, dy, rx + 0.5, ry + 0.5)) continue;
                if (op == "ring") {
                    if (!inside(dx, dy, rx + 0.5 - thickness, ry + 0.5 - thickness)) canvas.plot(x, y, colours[0]);
                } else {
                    // The ramp starts at a point 0.4 of the radius up and left of the centre and
                    // runs outward from there, which makes the shape look lit from that side.
                    const double hx = (dx + rx * 0.4) / (rx + 0.5), hy = (dy + ry * 0.4) / (ry + 0.5);
                    canvas.plot(x, y, rampColour(colours, std::sqrt(hx * hx + hy * hy) / 1.4, x, y));
                }
            }
    } else if (op == "line") {
        count(6, 7, "line C x0 y0 x1 y1 [thickness]");
        drawLine(colour(1), num(2), num(3), num(4), num(5), w.size() == 7 ? scaleNumber(6, "the thickness") : 1);
    } else if (op == "polyline") {
        const std::uint32_t c = colour(1);
        const auto p = points(2, 2);
        // The last point is not joined to the first; repeat the first point to close the shape.
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            drawLine(c, p[i].first, p[i].second, p[i + 1].first, p[i + 1].second, 1);
    } else if (op == "poly") {
        const auto colours = ramp(1);
        const auto p = points(2, 3);
        int top = p[0].second, bottom = p[0].second;
        for (const auto& [x, y] : p) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        // Fills row by row between pairs of edge crossings, so areas that the outline encloses
        // twice stay empty.
        for (int y = top; y <= bottom; ++y) {
            const double sy = y + 0.5;
            std::vector<double> crossings;
            for (std::size_t i = 0; i < p.size(); ++i) {
                const auto [x0, y0] = p[i];
                const auto [x1, y1] = p[(i + 1) % p.size()];
                // Corners are whole numbers and sy ends in .5, so no corner lies on the sampled
                // line and a level edge never matches, which also rules out dividing by zero.
                if ((y0 <= sy && y1 > sy) || (y1 <= sy && y0 > sy))
                    crossings.push_back(x0 + (sy - y0) * double(x1 - x0) / double(y1 - y0));
            }
            std::sort(crossings.begin(), crossings.end());
            // Paints pixels whose centres lie between two crossings. A square from (0,0) to (4,4)
            // crosses at 0 and 4 and covers x 0 to 3; row 4 has no crossings, so it is 4 by 4
            // pixels.
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
                for (int x = int(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1]; ++x)
                    canvas.plot(x, y, rampColour(colours, (y - top + 0.5) / (bottom - top + 1), x, y));
        }
    } else if (op == "plot") {
        count(4, 4, "plot C x y");
        canvas.plot(num(2), num(3), colour(1));
    } else if (op == "noise") {
        // "on CHARS" at the end limits the noise to pixels that show one of those colours.
        std::vector<std::uint32_t> only;
        std::size_t end = w.size();
        if (w.size() >= 2 && w[w.size() - 2] == "on") {
            only = ramp(w.size() - 1);
            end -= 2;
        }
        if (end < 4 || end > 8) fail(line, "expected \"noise RAMP percent seed [x y w h] [on CHARS]\"");
        const auto colours = ramp(1);
        // At 100 percent the chance is 1, which unit stays below, so every pixel passes.
        const double chance = numberWord(line, 2) / 100.0;
        Random random(std::uint32_t(numberWord(line, 3)));
        Region r{-canvas.originX, -canvas.originY, image.width, image.height};
        if (end == 8)
            r = Region{num(4), num(5), num(6), num(7)};
        else if (end != 4)
            fail(line, "a region is four numbers: x y w h");
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                // Both numbers are drawn before the pixel is tested, so each pixel uses up the
                // same share of the sequence. Raising the percentage adds pixels but leaves those
                // already hit, and their colours, unchanged.
                const double roll = random.unit();
                const std::uint32_t pick = random.next();
                if (roll >= chance) continue;
                if (!only.empty()) {
                    // Reads the picture directly, so it has to repeat plot's origin and wrapping
                    // to test the pixel that will be drawn on.
                    int px = r.x + x + canvas.originX, py = r.y + y + canvas.originY;
                    if (canvas.wrap) {
                        px = ((px % image.width) + image.width) % image.width;
                        py = ((py % image.height) + image.height) % image.height;
                    }
                    if (!image.contains(px, py) || std::find(only.begin(), only.end(), image.at(px, py)) == only.end())
                        continue;
                }
                canvas.plot(r.x + x, r.y + y, colours[pick % colours.size()]);
            }
    } else if (op == "scatter") {
        count(4, 8, "scatter SPRITE count seed [x y w h]");
        const Sprite& s = sprite(w[1]);
        const int times = numberWord(line, 2);
        // Limits the work before it starts: a sprite of 16 by 16 may be scattered 65536 times. A
        // negative count draws nothing.
        if (std::int64_t{std::max(0, times)} * s.image.width * s.image.height > largestStamp)
            fail(line, "scatter draws more than " + std::to_string(largestStamp) + " pixels");
        Random random(std::uint32_t(numberWord(line, 3)));
        const Region r = region(4);
        for (int i = times; i > 0; --i) {
            // Separate statements fix the order of the three draws, on which the result depends.
            // An empty region counts as one pixel, which avoids a remainder by zero.
            const int x = r.x + int(random.next() % std::uint32_t(std::max(1, r.width)));
            const int y = r.y + int(random.next() % std::uint32_t(std::max(1, r.height)));
            const bool flip = random.next() & 1;
            // The chosen point is the sprite's middle, so sprites near the edge reach beyond the
            // region.
            stamp(s.image, x - s.image.width / 2, y - s.image.height / 2, flip, false, 1);
        }
    } else if (op == "sprite") {
        count(4, 8, "sprite NAME x y [flipx] [flipy] [scale N]");
        bool flipX = false, flipY = false;
        int scale = 1;
        for (std::size_t i = 4; i < w.size(); ++i) {
            if (w[i] == "flipx")
                flipX = true;
            else if (w[i] == "flipy")
                flipY = true;
            else if (w[i] == "scale" && i + 1 < w.size())
                scale = scaleNumber(++i, "the scale");
            else
                fail(line, "unknown sprite option \"" + w[i] + "\"");
        }
        const Image& picture = sprite(w[1]).image;
        if (std::int64_t{picture.width} * picture.height * scale * scale > largestStamp)
            fail(line, "the scaled sprite is larger than " + std::to_string(largestStamp) + " pixels");
        stamp(picture, num(2), num(3), flipX, flipY, scale);
    } else if (op == "grid") {
        count(3, 3, "grid x y");
        const int x0 = num(1), y0 = num(2);
        for (std::size_t r = 0; r < line.rows.size(); ++r)
            for (std::size_t c = 0; c < line.rows[r].size(); ++c) {
                const char ch = line.rows[r][c];
                // A dot leaves the pixel as it is; other characters are colours of the legend.
                if (ch != '.') canvas.plot(x0 + int(c), y0 + int(r), block.legend->at(ch));
            }
    } else if (op == "text" || op == "ctext") {
        drawText(op == "ctext");
    } else if (op == "base") {
        count(2, 2, "base NAME");
        const Image& from = other(w[1]);
        if (from.width != image.width || from.height != image.height)
            fail(line, "\"" + w[1] + "\" is " + std::to_string(from.width) + " x " + std::to_string(from.height) +
                           ", not the size of this picture");
        // Replaces everything drawn so far, without regard to origin or mask, so this belongs
        // before the other drawing.
        image.pixels = from.pixels;
    } else if (op == "copy") {
        count(8, 8, "copy NAME sx sy w h dx dy");
        const Image& from = other(w[1]);
        const int sx = num(2), sy = num(3), cw = num(4), ch = num(5), dx = num(6), dy = num(7);
        // Parts of the rectangle outside the source are skipped, and transparent source pixels
        // leave the target alone.
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                if (from.contains(sx + x, sy + y)) canvas.plot(dx + x, dy + y, from.at(sx + x, sy + y));
    } else if (op == "replace") {
        count(3, 7, "replace FROM TO [x y w h]");
        const std::uint32_t from = colour(1), to = colour(2);
        const Region r = region(3);
        // Writes without plot: the region does not wrap and the layer mask is not marked. Unlike
        // plot, it can also put `transparent` into the picture if the legend has a character for
        // it.
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                const int px = x + canvas.originX, py = y + canvas.originY;
                if (image.contains(px, py) && image.at(px, py) == from) image.at(px, py) = to;
            }
    } else if (op == "rotate") {
        count(2, 2, "rotate 90|180|270");
        const int degrees = numberWord(line, 1);
        const int turns = degrees / 90;
        // Besides odd angles this refuses 0, 360 and negative ones, whose turns fall outside 1 to
        // 3.
        if (degrees % 90 != 0 || turns < 1 || turns > 3) fail(line, "rotate takes 90, 180 or 270");
        // The size has to stay the same. Half a turn manages that for other shapes too: 32 x 16
        // becomes 16 x 32 and then 32 x 16 again.
        if (turns != 2 && image.width != image.height) fail(line, "only a square picture turns by 90 degrees");
        for (int t = 0; t < turns; ++t) {
            Image turned(image.height, image.width);
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) turned.at(image.height - 1 - y, x) = image.at(x, y);  // clockwise
            image = std::move(turned);
        }
    } else if (op == "flipx" || op == "flipy" || op == "mirror") {
        count(1, 1, op.c_str());
        // Works from a copy, since pixels would otherwise be overwritten before they are read.
        const Image from = image;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const bool flipY = op == "flipy";
                // "mirror" keeps the left half and writes its reflection on the right: with a
                // width of 5, columns 3 and 4 take 1 and 0, and the middle column 2 takes itself.
                const bool fromTheOtherSide = op == "flipx" || (!flipY && x >= image.width / 2);
                if (flipY)
                    image.at(x, y) = from.at(x, image.height - 1 - y);
                else if (fromTheOtherSide)
                    image.at(x, y) = from.at(image.width - 1 - x, y);
            }
    } else if (op == "shift") {
        count(3, 3, "shift dx dy");
        const Image from = image;
        const int dx = num(1), dy = num(2);
        // Pixels pushed off one side come back on the other, whether or not wrap is on: in a width
        // of 16, a dx of -3 moves column 0 to 13.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.at(((x + dx) % image.width + image.width) % image.width,
                         ((y + dy) % image.height + image.height) % image.height) = from.at(x, y);
    } else if (op == "wrap") {
        count(2, 2, "wrap on|off");
        if (w[1] != "on" && w[1] != "off") fail(line, "wrap is \"on\" or \"off\"");
        canvas.wrap = w[1] == "on";
    } else if (op == "origin") {
        count(3, 3, "origin x y");
        // Sets the origin anew instead of adding to the old one; "origin 0 0" puts it back in the
        // corner.
        canvas.originX = num(1);
        canvas.originY = num(2);
    } else if (op == "call") {
        count(2, 2, "call MACRO");
        const auto macro = book_.macros().find(w[1]);
        if (macro == book_.macros().end()) fail(line, "no macro is called \"" + w[1] + "\"");
        // Stops macros that call themselves, directly or in a circle, before the stack runs out.
        if (depth > 16) fail(line, "macros call each other too deeply");
        // Passes the macro as the block, so its colour characters are looked up in its own legend.
        for (const auto& command : macro->second.commands) run(canvas, macro->second, command, depth + 1);
    } else if (op == "layer") {
        count(1, 1, "layer");
        canvas.recording = true;
        // Forgets earlier marks, so a later "outline" surrounds just what is drawn from here on.
        std::fill(canvas.mask.begin(), canvas.mask.end(), 0);
    } else if (op == "outline") {
        count(2, 2, "outline C");
        if (!canvas.recording) fail(line, "\"outline\" without a \"layer\" before it");
        const std::uint32_t c = colour(1);
        // Points off the picture count as unmarked, so an outline does not continue on the
        // opposite side, even with wrap on.
        const auto marked = [&](int x, int y) {
            return image.contains(x, y) && canvas.mask[std::size_t(y) * image.width + x] != 0;
        };
        std::vector<std::pair<int, int>> rim;
        // Collects unmarked pixels with a marked one directly beside, above or below. Diagonals do
        // not count: a single marked pixel gets 4 rim pixels.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (!marked(x, y) && (marked(x - 1, y) || marked(x + 1, y) || marked(x, y - 1) || marked(x, y + 1)))
                    rim.emplace_back(x, y);
        for (const auto& [x, y] : rim) image.at(x, y) = c;
        // Ends the layer, so another "outline" needs a new "layer" first.
        canvas.recording = false;
    } else {
        fail(line, "unknown drawing command \"" + op + "\"");
    }
}

}  // namespace vy::artgen
