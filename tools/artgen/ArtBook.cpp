/*
 * Parses line-based art sources into the book's maps and picture list, stopping with a FileError
 * at the first bad line. SourceReader hands out the lines in order: next splits a line into words,
 * while rowsUntilEnd takes raw pixel rows from the same position. addPalette fills colours_ and
 * worlds_, and addSource looks names up in both, so the palette has to be added before the sources
 * that use it. Drawing commands are stored with the legend in force at their block; only their
 * grid rows are checked here.
 */
#include "ArtBook.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "base/FileError.h"

namespace vy::artgen {

namespace {

// Upper limit for each side of a sprite or picture, tested by sizeWord; 2048 itself is still
// accepted.
constexpr int largestPicture = 2048;

// Being noreturn, it lets rowsUntilEnd finish on a call to fail without a return value.
[[noreturn]] void fail(const SourceLine& line, const std::string& what) {
    throw FileError(line.file, line.number, what);
}

// Strips \r as well, so rows from files with CRLF line ends have the same length as those with
// plain LF. Text made of blanks alone gives an empty string.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The cast is needed because tolower is undefined for negative values other than EOF, which
// non-ASCII characters have where char is signed.
std::string lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Splits a line into words; "#" outside a quoted string starts a comment.
SourceLine splitLine(const std::string& file, int number, const std::string& text) {
    SourceLine line{file, number, {}, {}, {}};
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // A "#" counts only where a word would begin: a#b stays one word, and a legend
            // character "#" has to be written in quotes.
            break;
        } else if (c == '"') {
            // There is no escape for a quote inside the string. Two quotes in a row give an empty
            // word, which still counts as a word.
            const auto close = text.find('"', i + 1);
            if (close == std::string::npos) fail(line, "text string without its closing quote");
            line.words.push_back(text.substr(i + 1, close - i - 1));
            // No blank is needed after the closing quote: "ab"cd gives the two words ab and cd.
            i = close + 1;
        } else {
            const auto end = text.find_first_of(" \t\r", i);
            const auto stop = end == std::string::npos ? text.size() : end;
            line.words.push_back(text.substr(i, stop - i));
            i = stop;
        }
    }
    return line;
}

// getline leaves any \r in place for splitLine and trim to drop. Empty lines are kept, so that
// index + 1 stays the line number.
std::vector<std::string> splitText(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The counts include the keyword itself: "sprite NAME W H" is four words.
void expectWords(const SourceLine& line, std::size_t least, std::size_t most, const std::string& usage) {
    if (line.words.size() < least || line.words.size() > most) fail(line, "expected \"" + usage + "\"");
}

// Zero and negative numbers pass numberWord and are stopped here.
int sizeWord(const SourceLine& line, std::size_t index, const char* what) {
    const int value = numberWord(line, index);
    if (value < 1 || value > largestPicture)
        fail(line,
             std::string(what) + " " + std::to_string(value) + " is out of range 1.." + std::to_string(largestPicture));
    return value;
}

// A parser over one file's lines, with the file's own legend.
class SourceReader {
public:
    SourceReader(const std::string& file, const std::string& text) : file_(file), lines_(splitText(text)) {}

    bool next(SourceLine& line) {
        while (position_ < lines_.size()) {
            // Advancing first makes position_ the 1-based number of the line being read, whose
            // index is position_ - 1.
            ++position_;
            // The whole SourceLine is replaced, so pixel rows of an earlier "grid" command do not
            // carry over into the next one.
            line = splitLine(file_, int(position_), lines_[position_ - 1]);
            if (!line.words.empty()) return true;
        }
        return false;
    }

    // The pixel rows up to "end": raw text with indentation and trailing blanks removed.
    std::vector<std::string> rowsUntilEnd(const SourceLine& opening, std::vector<int>* numbers = nullptr) {
        std::vector<std::string> rows;
        while (position_ < lines_.size()) {
            ++position_;
            const std::string row = trim(lines_[position_ - 1]);
            if (row.empty()) continue;
            // Only a row that is exactly "end" closes the block. No words are split here, so "#"
            // is ordinary pixel data.
            if (row == "end") return rows;
            rows.push_back(row);
            // Blank lines are skipped, so a row's index does not tell its line. This list runs
            // parallel to rows and keeps the line for error messages.
            if (numbers) numbers->push_back(int(position_));
        }
        // Reported at the opening line, since the search has run to the end of the file.
        fail(opening, "\"" + opening.words[0] + "\" without its \"end\"");
    }

    int lastLine() const { return int(position_); }
    const std::string& file() const { return file_; }

private:
    std::string file_;
    std::vector<std::string> lines_;
    // Count of lines consumed so far. next and rowsUntilEnd share it, so after a block of rows
    // next resumes behind its "end".
    std::size_t position_ = 0;
};

}  // namespace

// A leading minus is accepted, a leading plus is not, and a value outside the range of int is an
// error.
int numberWord(const SourceLine& line, std::size_t index) {
    if (index >= line.words.size()) fail(line, "a number is missing");
    const std::string& word = line.words[index];
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so the end has to be compared
    // too: "12px" yields 12 but stops at "p" and is rejected.
    if (error != std::errc() || end != word.data() + word.size()) fail(line, "\"" + word + "\" is not a whole number");
    return value;
}

void ArtBook::addPalette(const std::string& fileName, const std::string& text) {
    SourceReader reader(fileName, text);
    SourceLine line;
    // The world block being filled, or null while no block is open.
    std::shared_ptr<Legend> world;
    while (reader.next(line)) {
        const std::string& keyword = line.words[0];
        if (keyword == "colour") {
            expectWords(line, 3, 3, "colour NAME RRGGBB");
            const std::string& hex = line.words[2];
            unsigned value = 0;
            const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
            // The length test rejects short forms such as "F80", which would parse, and keeps the
            // value within 24 bits. "FF8000" becomes 0xFF8000.
            if (hex.size() != 6 || error != std::errc() || end != hex.data() + hex.size())
                fail(line, "\"" + hex + "\" is not a colour of six hex digits");
            if (!colours_.emplace(line.words[1], value).second)
                fail(line, "colour \"" + line.words[1] + "\" is defined twice");
            // A colour line closes the open world block; a one-character entry after it is
            // rejected until another "world" line.
            world.reset();
        } else if (keyword == "world") {
            expectWords(line, 2, 2, "world NAME");
            world = std::make_shared<Legend>();
            // The map shares this legend with the local pointer, so the entries added by the
            // following lines show up in worlds_ too.
            if (!worlds_.emplace(line.words[1], world).second)
                fail(line, "world \"" + line.words[1] + "\" is defined twice");
        } else if (keyword.size() == 1 && world) {
            expectWords(line, 2, 2, "C COLOURNAME");
            const char c = keyword[0];
            if (c == '.') fail(line, "\".\" is kept for transparent pixels");
            // The legend stores the colour's value, not its name, so the "colour" line has to come
            // before the entry that uses it.
            const auto colour = colours_.find(line.words[1]);
            if (colour == colours_.end()) fail(line, "unknown master colour \"" + line.words[1] + "\"");
            if (!world->emplace(c, colour->second).second)
                fail(line, std::string("character '") + c + "' is used twice");
        } else {
            fail(line, "unknown palette entry \"" + keyword + "\"");
        }
    }
}

// Works from top to bottom: a "use" or "legend" line affects only what follows it. Entries stored
// before an error stay in the book.
void ArtBook::addSource(const std::string& fileName, const std::string& text) {
    SourceReader reader(fileName, text);
    auto legend = std::make_shared<Legend>();
    SourceLine line;

    // Holds legend by reference, so it searches the map installed by the latest "use" or "legend"
    // line.
    const auto colourOf = [&](const SourceLine& where, char c) {
        const auto found = legend->find(c);
        if (found == legend->end())
            fail(where, std::string("unknown palette character '") + c + "' (not in this file's legend)");
        return found->second;
    };

    // Reads the commands of a picture or macro; "grid" commands take their rows along.
    const auto readCommands = [&](DrawingBlock& block) {
        SourceLine command;
        while (reader.next(command)) {
            if (command.words[0] == "end") return;
            if (command.words[0] == "grid") command.rows = reader.rowsUntilEnd(command, &command.rowNumbers);
            // Other commands have no rows and pass straight through. For a grid, the first row
            // sets the length that the rest must match.
            for (std::size_t r = 0; r < command.rows.size(); ++r) {
                if (command.rows[r].size() != command.rows[0].size()) {
                    SourceLine at = command;
                    at.number = command.rowNumbers[r];
                    fail(at, "row is " + std::to_string(command.rows[r].size()) + " pixels long, expected " +
                                 std::to_string(command.rows[0].size()));
                }
                for (char c : command.rows[r]) {
                    if (c == '.') continue;
                    SourceLine at = command;
                    at.number = command.rowNumbers[r];
                    // Called only for its exception: the characters stay in the rows, and the
                    // colour found is not kept.
                    colourOf(at, c);
                }
            }
            block.commands.push_back(command);
        }
        fail(block.header, "\"" + block.header.words[0] + " " + block.name + "\" without its \"end\"");
    };

    while (reader.next(line)) {
        const std::string& keyword = line.words[0];
        if (keyword == "use") {
            expectWords(line, 2, 2, "use WORLD");
            const auto world = worlds_.find(line.words[1]);
            if (world == worlds_.end()) fail(line, "unknown world palette \"" + line.words[1] + "\"");
            // Builds a new map instead of changing the current one, because blocks already read
            // share that map and must keep their colours.
            auto merged = std::make_shared<Legend>(*world->second);
            // Entries already in this file's legend win over the world's. If the file gave "a" its
            // own colour before "use", "a" keeps it.
            for (const auto& [c, rgb] : *legend) merged->insert_or_assign(c, rgb);
            legend = merged;
        } else if (keyword == "legend") {
            expectWords(line, 3, 3, "legend C COLOURNAME");
            if (line.words[1].size() != 1 || line.words[1] == ".")
                fail(line, "a legend entry is one character other than \".\"");
            const auto colour = colours_.find(line.words[2]);
            if (colour == colours_.end()) fail(line, "unknown master colour \"" + line.words[2] + "\"");
            // Copied for the same reason as in "use". Here the new entry replaces an older one
            // with the same character.
            auto extended = std::make_shared<Legend>(*legend);
            extended->insert_or_assign(line.words[1][0], colour->second);
            legend = extended;
        } else if (keyword == "sprite") {
            expectWords(line, 4, 6, "sprite NAME W H [outline C]");
            Sprite sprite{line.words[1], Image(sizeWord(line, 2, "width"), sizeWord(line, 3, "height"), transparent)};
            std::optional<std::uint32_t> outline;
            if (line.words.size() >= 5) {
                // Five words get past expectWords, so an "outline" without its character is caught
                // here.
                if (line.words[4] != "outline" || line.words.size() != 6 || line.words[5].size() != 1)
                    fail(line, "expected \"sprite NAME W H [outline C]\"");
                // Looked up before the rows are read, so the character must already be in the
                // legend at the sprite line.
                outline = colourOf(line, line.words[5][0]);
            }
            std::vector<int> numbers;
            const auto rows = reader.rowsUntilEnd(line, &numbers);
            if (int(rows.size()) != sprite.image.height)
                fail(line, "sprite \"" + sprite.name + "\" has " + std::to_string(rows.size()) + " rows, expected " +
                               std::to_string(sprite.image.height));
            for (int y = 0; y < sprite.image.height; ++y) {
                SourceLine at = line;
                at.number = numbers[std::size_t(y)];
                if (int(rows[std::size_t(y)].size()) != sprite.image.width)
                    fail(at, "row is " + std::to_string(rows[std::size_t(y)].size()) + " pixels long, expected " +
                                 std::to_string(sprite.image.width));
                for (int x = 0; x < sprite.image.width; ++x) {
                    const char c = rows[std::size_t(y)][std::size_t(x)];
                    // The image starts out transparent, so "." pixels are simply left alone.
                    if (c != '.') sprite.image.at(x, y) = colourOf(at, c);
                }
            }
            if (outline) {
                // A one-pixel rim around the opaque pixels, inside the sprite's box.
                const Image shape = sprite.image;
                // Neighbours are tested in the unchanged shape. Testing the image being painted
                // would let the rim spread: in "..X.." only the pixels beside X are filled, but
                // the last one would then see its new neighbour and be filled as well.
                for (int y = 0; y < shape.height; ++y)
                    for (int x = 0; x < shape.width; ++x) {
                        if (shape.at(x, y) != transparent) continue;
                        // Only the four direct neighbours count, not the diagonals. The bounds
                        // tests come first, so at() is not asked for a pixel outside the box.
                        const bool touches = (x > 0 && shape.at(x - 1, y) != transparent) ||
                                             (x + 1 < shape.width && shape.at(x + 1, y) != transparent) ||
                                             (y > 0 && shape.at(x, y - 1) != transparent) ||
                                             (y + 1 < shape.height && shape.at(x, y + 1) != transparent);
                        if (touches) sprite.image.at(x, y) = *outline;
                    }
            }
            if (!sprites_.emplace(sprite.name, sprite).second)
                fail(line, "sprite \"" + sprite.name + "\" is defined twice");
        } else if (keyword == "glyph") {
            expectWords(line, 2, 2, "glyph NAME");
            std::vector<int> numbers;
            const auto rows = reader.rowsUntilEnd(line, &numbers);
            if (rows.empty()) fail(line, "glyph without rows");
            // A glyph declares no size; the first row gives the width and the number of rows the
            // height.
            Glyph glyph{int(rows[0].size()), int(rows.size()), {}};
            for (std::size_t r = 0; r < rows.size(); ++r) {
                SourceLine at = line;
                at.number = numbers[r];
                if (int(rows[r].size()) != glyph.width)
                    fail(at, "row is " + std::to_string(rows[r].size()) + " pixels long, expected " +
                                 std::to_string(glyph.width));
                for (char c : rows[r]) {
                    if (c != '#' && c != '.')
                        fail(at, std::string("glyph rows hold only '#' and '.', not '") + c + "'");
                    // Ink is stored row by row, so pixel (x, y) is at y * width + x. With the rows
                    // "##." and "#..", ink[3] is the first pixel of the second row.
                    glyph.ink.push_back(c == '#');
                }
            }
            if (!glyphs_.emplace(line.words[1], glyph).second)
                fail(line, "glyph \"" + line.words[1] + "\" is defined twice");
        } else if (keyword == "macro") {
            expectWords(line, 2, 2, "macro NAME");
            // A macro has no size of its own, hence the zeros. It keeps the legend of the file
            // that defines it.
            DrawingBlock block{line.words[1], 0, 0, line, legend, {}};
            readCommands(block);
            if (!macros_.emplace(block.name, block).second) fail(line, "macro \"" + block.name + "\" is defined twice");
        } else if (keyword == "picture" || keyword == "tile") {
            DrawingBlock block;
            if (keyword == "tile") {
                expectWords(line, 2, 2, "tile NAME");
                block = DrawingBlock{line.words[1], 33, 33, line, legend, {}};
            } else {
                expectWords(line, 4, 4, "picture NAME W H");
                block = DrawingBlock{
                    line.words[1], sizeWord(line, 2, "width"), sizeWord(line, 3, "height"), line, legend, {}};
            }
            // The name becomes the file's name in the Graphics folder.
            if (block.name.empty() || block.name == "." || block.name == ".." ||
                block.name.find_first_of("/\\") != std::string::npos)
                fail(line, "picture name \"" + block.name + "\" cannot be a file name");
            // Pictures and tiles share these names, so a tile "Rock" and a picture "ROCK" collide,
            // even across source files.
            const auto key = lower(block.name);
            const auto earlier = pictureNames_.find(key);
            if (earlier != pictureNames_.end())
                fail(line, "picture \"" + block.name + "\" is already defined at " + earlier->second.file + ":" +
                               std::to_string(earlier->second.number) + " (names are compared without regard to case)");
            // The header line is kept so that a later duplicate can name the place of the first
            // definition.
            pictureNames_.emplace(key, line);
            readCommands(block);
            pictures_.push_back(std::move(block));
        } else {
            fail(line, "unknown keyword \"" + keyword + "\"");
        }
    }
}

}  // namespace vy::artgen
