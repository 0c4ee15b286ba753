#pragma once
// The parsed art sources: the master palette, each world's colour legend, and the sprites, glyphs,
// macros and pictures of every source file. Parsing checks everything that can be checked without
// drawing (row lengths, sizes, legend characters) and throws vy::FileError with FILE:LINE.
//
// Source files (*.art) are line based; "#" starts a comment outside text strings and pixel rows.
//   use WORLD                 take the world's legend (from the palette file) for this file
//   legend C NAME             add the master colour NAME to this file's legend as character C
//   sprite NAME W H [outline C]   W x H pixel rows follow, "." is transparent; then "end"
//   glyph NAME                pixel rows of a font glyph ("#" ink, "." blank); then "end"
//   macro NAME                drawing commands; then "end"
//   picture NAME W H / tile NAME (33 x 33)   drawing commands; then "end"
// The palette file holds "colour NAME RRGGBB" lines and "world NAME" blocks of "C NAME" lines.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Image.h"

namespace vy::artgen {

using Legend = std::map<char, std::uint32_t>;

// One source line, split into words; a quoted string is one word without its quotes.
struct SourceLine {
    std::string file;
    int number = 0;
    std::vector<std::string> words;
    std::vector<std::string> rows;  // pixel rows that follow a "grid" command
    std::vector<int> rowNumbers;
};

struct Sprite {
    std::string name;
    Image image;  // transparent where the rows hold "."
};

struct Glyph {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
};

struct DrawingBlock {
    std::string name;
    int width = 0;
    int height = 0;
    SourceLine header;
    std::shared_ptr<const Legend> legend;
    std::vector<SourceLine> commands;
};

class ArtBook {
public:
    // Reads the palette file ("colour" lines and "world" blocks).
    void addPalette(const std::string& fileName, const std::string& text);
    // Reads one source file; its pictures and sprites join the book.
    void addSource(const std::string& fileName, const std::string& text);

    const std::map<std::string, std::uint32_t>& colours() const { return colours_; }
    const std::map<std::string, std::shared_ptr<const Legend>>& worlds() const { return worlds_; }
    const std::map<std::string, Sprite>& sprites() const { return sprites_; }
    const std::map<std::string, Glyph>& glyphs() const { return glyphs_; }
    const std::map<std::string, DrawingBlock>& macros() const { return macros_; }
    // Pictures in the order in which they were defined.
    const std::vector<DrawingBlock>& pictures() const { return pictures_; }

private:
    std::map<std::string, std::uint32_t> colours_;
    std::map<std::string, std::shared_ptr<const Legend>> worlds_;
    std::map<std::string, Sprite> sprites_;
    std::map<std::string, Glyph> glyphs_;
    std::map<std::string, DrawingBlock> macros_;
    std::vector<DrawingBlock> pictures_;
    std::map<std::string, SourceLine> pictureNames_;  // lower-cased name -> where it was defined
};

// Parses a whole number word; throws FileError at the line when it is not one.
int numberWord(const SourceLine& line, std::size_t index);

}  // namespace vy::artgen
