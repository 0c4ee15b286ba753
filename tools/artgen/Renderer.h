#pragma once
// Draws the pictures of an ArtBook. Drawing commands, one per line (coordinates in pixels from the
// top left; C is one legend character, RAMP one or more, light to dark; [x y w h] a region that
// defaults to the whole picture):
//   fill RAMP [x y w h]        fill, a dithered top-to-bottom gradient when RAMP has several colours
//   hfill RAMP x y w h         the same, left to right
//   frame C x y w h            a one-pixel rectangle outline
//   ellipse RAMP cx cy rx ry   a filled ellipse, shaded as a ball lit from the top left
//   ring C cx cy rx ry [t]     an ellipse outline t pixels thick
//   line C x0 y0 x1 y1 [t]     a line t pixels thick
//   poly RAMP x y x y ...      a filled polygon (gradient from top to bottom)
//   polyline C x y x y ...     connected lines
//   plot C x y                 one pixel
//   noise RAMP percent seed [x y w h] [on CHARS]   random pixels from RAMP (a fixed seed, so the
//                              same every build), optionally only over pixels of the colours CHARS
//   scatter SPRITE count seed [x y w h]  the sprite at random places
//   sprite NAME x y [flipx] [flipy] [scale N]
//   grid x y                   inline pixel rows follow ("." leaves a pixel alone), then "end"
//   text RAMP OUTLINE x y scale "words"  / ctext ... with x the centre; OUTLINE "-" for none
//   base NAME                  start from a copy of another picture of the same size
//   copy NAME sx sy w h dx dy  copy a region of another picture
//   replace FROM TO [x y w h]  recolour
//   rotate 90|180|270, flipx, flipy, mirror (left half onto the right), shift dx dy (wrapping)
//   wrap on|off                drawing wraps around the edges (for seamless ground tiles)
//   origin x y                 add (x, y) to the coordinates that follow
//   call MACRO                 run a macro's commands here
//   layer / outline C          outline what was drawn since "layer" with C, around its outside
#include <map>
#include <set>
#include <string>

#include "ArtBook.h"

namespace vy::artgen {

class Renderer {
public:
    explicit Renderer(const ArtBook& book);

    // The picture of that name, drawn on first use. Throws FileError for a faulty command.
    const Image& render(const std::string& name);

private:
    struct Canvas;
    void run(Canvas& canvas, const DrawingBlock& block, const SourceLine& command, int depth);

    const ArtBook& book_;
    std::map<std::string, const DrawingBlock*> blocks_;
    std::map<std::string, Image> done_;
    std::set<std::string> drawing_;
};

}  // namespace vy::artgen
