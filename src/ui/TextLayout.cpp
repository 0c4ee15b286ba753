#include "ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace vy::ui {

namespace {

// Bytes of the UTF-8 character starting at text[i] (1 for a stray byte).
std::size_t characterLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0u) != 0x80u) return 1;
    return length;
}

// Breaks one word that does not fit into pieces that do (at least one character each); the last piece
// is returned to carry on the line with.
std::string breakWord(std::string_view word, int maxWidth, const TextMeasure& width, std::vector<std::string>& lines) {
    std::string piece;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t length = characterLength(word, i);
        const std::string_view character = word.substr(i, length);
        if (!piece.empty() && width(piece + std::string(character)) > maxWidth) {
            lines.push_back(piece);
            piece.clear();
        }
        piece += character;
        i += length;
    }
    return piece;
}

void wrapParagraph(std::string_view paragraph, int maxWidth, const TextMeasure& width,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t i = 0;
    bool lineHasWord = false;
    while (i < paragraph.size()) {
        // The spaces before the next word, then the word.
        std::size_t wordStart = i;
        while (wordStart < paragraph.size() && paragraph[wordStart] == ' ') ++wordStart;
        std::size_t wordEnd = wordStart;
        while (wordEnd < paragraph.size() && paragraph[wordEnd] != ' ') ++wordEnd;
        const std::string_view spaces = paragraph.substr(i, wordStart - i);
        const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        i = wordEnd;
        if (word.empty()) {
            // Trailing spaces hang past the edge of the line; they are not drawn anywhere else.
            if (!lineHasWord) line += spaces;
            break;
        }
        std::string candidate = line + std::string(spaces) + std::string(word);
        if (width(candidate) <= maxWidth) {
            line = std::move(candidate);
            lineHasWord = true;
            continue;
        }
        // The word starts a new line; the spaces before it are dropped at the break.
        if (lineHasWord) lines.push_back(line);
        line.clear();
        if (width(word) <= maxWidth) {
            line = std::string(word);
        } else {
            line = breakWord(word, maxWidth, width, lines);
        }
        lineHasWord = true;
    }
    lines.push_back(line);
}

}  // namespace

int lineHeightForPoints(double pointSize) { return static_cast<int>(std::lround(pointSize * 96.0 / 72.0 * 1.15)); }

int baselineInLine(int lineHeight, int fontAscent, int fontHeight) {
    return std::max(fontAscent, lineHeight - (fontHeight - fontAscent));
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitLines(text)) wrapParagraph(paragraph, maxWidth, width, lines);
    return lines;
}

}  // namespace vy::ui
