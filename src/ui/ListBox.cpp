/*
 * Keeps a list of text rows with one selection and a scroll position, and draws them with a scroll
 * bar once there are more rows than fit. Keys and clicks on rows end in setSelected(), which
 * scrolls the selection into view through scrollTo(); clicks on the scroll bar call scrollTo()
 * directly and leave the selection alone. Painting and clicking both build the scroll bar from the
 * same layout, so what is hit matches what is drawn. An index of -1 means nothing is selected.
 */
#include <algorithm>

#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/TextLayout.h"
#include "ui/VirtualKeys.h"

namespace vy::ui {

namespace {
constexpr int Inset = 2;  // the sunken border
constexpr int ScrollBarWidth = 16;
constexpr int MinimumThumb = 8;
constexpr Pixel Highlight = rgb(0, 0, 128);
constexpr Pixel HighlightText = rgb(255, 255, 255);
constexpr Pixel Track = rgb(224, 224, 224);
constexpr Pixel Face = rgb(192, 192, 192);
constexpr Pixel Light = rgb(255, 255, 255);
constexpr Pixel Shadow = rgb(128, 128, 128);
constexpr Pixel Dark = rgb(0, 0, 0);

// The parts of the scroll bar, as offsets from the top of the list's inside: an arrow button at each
// end (square, unless the bar is too short for two), the track between them and the thumb on it.
struct ScrollBarLayout {
    int arrow = 0;
    int trackTop = 0, trackBottom = 0;
    int thumbTop = 0, thumbHeight = 0;

    // For a height of 100, 40 items, 10 rows and top index 15: arrows of 16 leave a track of 68,
    // the thumb is 68 * 10 / 40 = 17 high, and its top is 16 + 51 * 15 / 30 = 41.
    ScrollBarLayout(int height, int count, int rows, int topIndex) {
        // A bar 20 high gets two arrows of 10 and no track at all.
        arrow = std::min(ScrollBarWidth, height / 2);
        trackTop = arrow;
        trackBottom = height - arrow;
        const int track = trackBottom - trackTop;
        // The minimum keeps the thumb visible in a long list, but it may not outgrow a short
        // track.
        thumbHeight = std::min(track, std::max(MinimumThumb, count > 0 ? track * rows / count : track));
        const int last = count - rows;
        // With the last top index the thumb ends exactly at the track's bottom. When all items fit
        // there is nothing to scroll, and the test also avoids dividing by zero.
        thumbTop = trackTop + (last > 0 ? (track - thumbHeight) * topIndex / last : 0);
    }
};

// A raised face like a button's: light top and left, shadow and dark bottom and right.
void raised(Canvas& canvas, platform::Rect r) {
    canvas.fillRect(r, Face);
    // The inner edges would have negative sizes in a face smaller than this.
    if (r.width < 2 || r.height < 2) return;
    canvas.fillRect({r.x, r.y, r.width, 1}, Light);
    canvas.fillRect({r.x, r.y, 1, r.height}, Light);
    canvas.fillRect({r.x, r.y + r.height - 1, r.width, 1}, Dark);
    canvas.fillRect({r.x + r.width - 1, r.y, 1, r.height}, Dark);
    canvas.fillRect({r.x + 1, r.y + r.height - 2, r.width - 2, 1}, Shadow);
    canvas.fillRect({r.x + r.width - 2, r.y + 1, 1, r.height - 2}, Shadow);
}

enum class Pointing { Up, Down };

// An arrow button: a black triangle, seven pixels at its base, in the middle of a raised square.
void arrowButton(Canvas& canvas, platform::Rect r, Pointing pointing) {
    raised(canvas, r);
    const int centreX = r.x + (r.width - 1) / 2, top = r.y + (r.height - 4) / 2;
    for (int row = 0; row < 4; ++row) {
        // Half the row's width beside the centre: pointing up, the rows are 1, 3, 5 and 7 pixels
        // wide; pointing down, the reverse.
        const int half = pointing == Pointing::Up ? row : 3 - row;
        canvas.fillRect({centreX - half, top + row, 2 * half + 1, 1}, Dark);
    }
}

}  // namespace

void ListBox::addItem(std::string text) {
    items_.push_back(std::move(text));
    invalidate();
}

void ListBox::clear() {
    items_.clear();
    topIndex_ = 0;
    selected_ = -1;
    invalidate();
}

int ListBox::rowHeight() const { return lineHeightForPoints(font.pointSize); }

// Counts whole rows only: 104 pixels less the borders hold 7 rows of 14, and the 2 pixels left
// over don't count. At least 1, so that paging and scrolling still move in a box too low for a
// row.
int ListBox::visibleRows() const {
    const int inside = height() / form().unitsPerPixel - 2 * Inset;
    return std::max(1, inside / std::max(1, rowHeight()));
}

void ListBox::scrollTo(int topIndex) {
    // The highest top index that still fills the box; 0 when all items fit. Callers may therefore
    // pass any index, such as one before the first.
    const int last = std::max(0, static_cast<int>(items_.size()) - visibleRows());
    topIndex = std::clamp(topIndex, 0, last);
    if (topIndex == topIndex_) return;
    topIndex_ = topIndex;
    invalidate();
}

void ListBox::setSelected(int index) {
    // -1 clears the selection, and an index past the end selects the last item.
    index = items_.empty() ? -1 : std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
    if (index != selected_) {
        selected_ = index;
        invalidate();
    }
    // Done even when the selection is unchanged, so selecting the same row again brings it back
    // into view. Row 12 with 5 visible rows moves the top to 8.
    if (selected_ >= 0) {
        if (selected_ < topIndex_) scrollTo(selected_);
        if (selected_ >= topIndex_ + visibleRows()) scrollTo(selected_ - visibleRows() + 1);
    }
}

bool ListBox::handleKey(int virtualKey) {
    const int count = static_cast<int>(items_.size());
    // One row less than fits, so that the row at the edge stays in view after a page.
    const int page = std::max(1, visibleRows() - 1);
    const int current = std::max(selected_, 0);
    int next = selected_;
    switch (virtualKey) {
        case vk::Up:
            // With nothing selected, Up and Down both start at the first row.
            next = selected_ < 0 ? 0 : selected_ - 1;
            break;
        case vk::Down:
            next = selected_ < 0 ? 0 : selected_ + 1;
            break;
        case vk::PageUp:
            // First to the top of the page in view, then a page further.
            next = current > topIndex_ ? topIndex_ : current - page;
            break;
        case vk::PageDown:
            // With 7 rows and the top at 0, the first press selects row 6 and the second row 12,
            // which scrolls the top to 6.
            next = current < topIndex_ + visibleRows() - 1 ? topIndex_ + visibleRows() - 1 : current + page;
            break;
        default:
            return false;
    }
    // Steps past either end stop there. In an empty list nothing is selected, yet the key still
    // counts as handled.
    if (count > 0) setSelected(std::clamp(next, 0, count - 1));
    return true;
}

void ListBox::clicked(int formX, int formY) {
    const int units = form().unitsPerPixel;
    const int x = formX / units - absoluteLeft() / units;
    const int y = formY / units - absoluteTop() / units - Inset;
    const int rows = visibleRows();
    const bool scrolls = static_cast<int>(items_.size()) > rows;
    if (scrolls && x >= width() / units - Inset - ScrollBarWidth) {
        // The scroll bar: its arrows scroll a row, the track above or below the thumb a page.
        const ScrollBarLayout bar(height() / units - 2 * Inset, static_cast<int>(items_.size()), rows, topIndex_);
        // Coordinates are relative to the list's inside, as the layout's are. A click on the thumb
        // itself matches none of the branches and does nothing.
        if (y < bar.trackTop)
            scrollTo(topIndex_ - 1);
        else if (y >= bar.trackBottom)
            scrollTo(topIndex_ + 1);
        else if (y < bar.thumbTop)
            scrollTo(topIndex_ - rows);
        else if (y >= bar.thumbTop + bar.thumbHeight)
            scrollTo(topIndex_ + rows);
        return;
    }
    // A click on the top border: integer division rounds towards zero, so without this it would
    // select the first row in view.
    if (y < 0) return;
    const int row = topIndex_ + y / std::max(1, rowHeight());
    // Clicks below the last item keep the selection as it is.
    if (row < static_cast<int>(items_.size())) setSelected(row);
}

void ListBox::paint(Canvas& canvas) const {
    const platform::Rect r = canvas.toPixels(platform::Rect{left(), top(), width(), height()});
    const platform::Rect oldClip = canvas.clipTo(r);
    canvas.fillRect(r, backColour);
    // Sunken border.
    canvas.fillRect({r.x, r.y, r.width, 1}, Shadow);
    canvas.fillRect({r.x, r.y, 1, r.height}, Shadow);
    canvas.fillRect({r.x + 1, r.y + 1, r.width - 2, 1}, Dark);
    canvas.fillRect({r.x + 1, r.y + 1, 1, r.height - 2}, Dark);
    canvas.fillRect({r.x, r.y + r.height - 1, r.width, 1}, Light);
    canvas.fillRect({r.x + r.width - 1, r.y, 1, r.height}, Light);
    canvas.fillRect({r.x + 1, r.y + r.height - 2, r.width - 2, 1}, Face);
    canvas.fillRect({r.x + r.width - 2, r.y + 1, 1, r.height - 2}, Face);

    const int count = static_cast<int>(items_.size());
    const int rows = visibleRows();
    const bool scrolls = count > rows;
    const platform::Rect inside{r.x + Inset, r.y + Inset, r.width - 2 * Inset - (scrolls ? ScrollBarWidth : 0),
                                r.height - 2 * Inset};
    // Keeps long texts and the partial last row off the border and the scroll bar.
    const platform::Rect boxClip = canvas.clipTo(inside);
    auto face = form().app().font(platform::FontRequest{font.family, font.pointSize, font.bold});
    const int step = rowHeight();
    const int baseline = baselineInLine(step, face->ascent(), face->height());
    // Goes one row beyond those that fit whole, to fill the space left at the bottom.
    for (int row = 0; row <= rows && topIndex_ + row < count; ++row) {
        const int index = topIndex_ + row;
        const platform::Rect line{inside.x, inside.y + row * step, inside.width, step};
        const bool chosen = index == selected_;
        if (chosen) canvas.fillRect(line, Highlight);
        const std::string& text = items_[static_cast<std::size_t>(index)];
        if (!text.empty()) {
            const platform::PixelImage mask = face->renderLine(text);
            canvas.drawMask(mask, line.x + 2, line.y + baseline - face->baselineInMask(text),
                            chosen ? HighlightText : foreColour);
        }
    }
    if (form().focusedControl() == this) {
        // With nothing selected, the focus frame goes round the top row in view.
        const int focusRow = std::max(selected_, topIndex_) - topIndex_;
        canvas.dottedFrame({inside.x, inside.y + focusRow * step, inside.width, step},
                           selected_ >= 0 ? HighlightText : Dark);
    }
    // The scroll bar lies outside the text area, so the wider clip must be back before it is
    // drawn.
    canvas.setClip(boxClip);

    if (scrolls) {
        const platform::Rect bar{r.x + r.width - Inset - ScrollBarWidth, r.y + Inset, ScrollBarWidth,
                                 r.height - 2 * Inset};
        const ScrollBarLayout layout(bar.height, count, rows, topIndex_);
        canvas.fillRect(bar, Track);
        arrowButton(canvas, {bar.x, bar.y, bar.width, layout.arrow}, Pointing::Up);
        arrowButton(canvas, {bar.x, bar.y + layout.trackBottom, bar.width, bar.height - layout.trackBottom},
                    Pointing::Down);
        // A bar too short for a track has no thumb.
        if (layout.thumbHeight > 0) raised(canvas, {bar.x, bar.y + layout.thumbTop, bar.width, layout.thumbHeight});
    }
    canvas.setClip(oldClip);
}

}  // namespace vy::ui
