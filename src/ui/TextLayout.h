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

// The text's lines, split at CR LF or a lone LF; always at least one (possibly empty) line.
std::vector<std::string> splitLines(std::string_view text);

using TextMeasure = std::function<int(std::string_view)>;

// The text broken into lines no wider than maxWidth: between words where it can, inside a word that
// is wider than the line by itself. Explicit line breaks are kept.
std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& width);

}  // namespace vy::ui
