#pragma once
// Laying out text as the toolkit draws it: captions split into lines at CR LF (or LF), word wrap, and
// the line height that follows a font's point size whatever font stands in for it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vy::ui {

// Pixels from one line's top to the next for a point size at 96 dpi: 30 pt gives 46.
int lineHeightForPoints(double pointSize);

// Pixels from a line's top to its baseline, for a font of the given ascent and height in a line of
// lineHeight pixels. The fonts the game names carry their leading above the letters, so the letters
// of a stand-in sit at the foot of the line: its descent ends where the line does. A stand-in taller
// than the line keeps its ascent inside it.
int baselineInLine(int lineHeight, int fontAscent, int fontHeight);

// The text's lines, split at CR LF or a lone LF; always at least one (possibly empty) line.
std::vector<std::string> splitLines(std::string_view text);

using TextMeasure = std::function<int(std::string_view)>;

// The text broken into lines no wider than maxWidth: between words where it can, inside a word that
// is wider than the line by itself. Explicit line breaks are kept.
std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& width);

}  // namespace vy::ui
