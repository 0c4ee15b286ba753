// Labels laid out with whatever fonts stand in on this machine: line height from the point size,
// word wrap between words and inside long words, auto-size, alignment.
#include <gtest/gtest.h>

#include "TestForm.h"
#include "TestPlatform.h"
#include "ui/Controls.h"
#include "ui/TextLayout.h"

namespace vy::test {
namespace {

// Checks how text is broken into lines, measured and drawn, both through a label's own figures and
// by looking for lit or dark pixels in the form's painted frame. Widths come from the
// application's font for the label's present settings, so the expectations hold whichever font is
// found. Only line heights are fixed numbers. The drawing tests show the form first, then change
// the label, paint again and read the framebuffer.
struct LabelTest : ::testing::Test {
    TestPlatform platform;
    ui::Application app{platform};
    TestForm form{app, "FrmTransmission", 400, 300};
    ui::Label label{form, "Label1"};

    int textWidth(const std::string& text) {
        return app.font({label.font().family, label.font().pointSize, label.font().bold})->textWidth(text);
    }
};

TEST_F(LabelTest, LineHeightFollowsThePointSizeWhateverFontStandsIn) {
    struct Case {
        const char* family;
        double points;
        int lineHeight;
    };
    // The heights agree with 1.15 times the letter size in pixels at 96 to the inch, rounded: 30
    // points are 40 pixels and give 46, 12 points are 16 pixels and give 18.
    for (const Case& c : std::vector<Case>{
             {"Calisto MT", 30, 46}, {"Arial", 8.25, 13}, {"Fixedsys", 9, 14}, {"No Such Family", 12, 18}}) {
        label.setFont({c.family, c.points, false});
        EXPECT_EQ(label.lineHeight(), c.lineHeight) << c.family;
    }
}

TEST_F(LabelTest, CaptionsSplitAtLineBreaks) {
    EXPECT_EQ(ui::splitLines("one\r\ntwo\nthree"), (std::vector<std::string>{"one", "two", "three"}));
    // There is one line more than there are breaks, so empty text is one empty line and a break at
    // the end leaves an empty line after it. A carriage return with its line feed counts as a
    // single break.
    EXPECT_EQ(ui::splitLines(""), std::vector<std::string>{""});
    EXPECT_EQ(ui::splitLines("end\r\n"), (std::vector<std::string>{"end", ""}));
}

TEST_F(LabelTest, WordWrapBreaksBetweenWordsAndInsideWordsLongerThanTheLine) {
    label.setFont({"Calisto MT", 12, false});
    const std::string text = "The crystal hums quietly beneath the frozen lake";
    // The width is measured from the words wanted on the first line, with 2 pixels to spare:
    // enough for those three, too little for another word.
    label.move(0, 0, textWidth("The crystal hums") + 2, 100);
    label.setWordWrap(true);
    label.setCaption(text);
    const auto lines = label.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "The crystal hums");
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(textWidth(line), label.width()) << line;
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ');
        // Wrapping drops the space at each break, so putting one back between lines must give the
        // original text.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text) << "no word is broken or lost when every word fits";

    const std::string longWord = "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
    label.setCaption("go " + longWord + " now");
    const auto broken = label.lines();
    ASSERT_GE(broken.size(), 3u);
    EXPECT_EQ(broken.front(), "go");
    std::string rejoined;
    // Leaves out the first and last lines, which hold the short words. The pieces between are
    // joined without spaces, because a break inside a word adds or removes nothing.
    for (std::size_t i = 1; i + 1 < broken.size(); ++i) {
        EXPECT_LE(textWidth(broken[i]), label.width());
        rejoined += broken[i];
    }
    EXPECT_EQ(rejoined, longWord);
    EXPECT_EQ(broken.back(), "now");

    label.setCaption("first line\r\n\r\nthird");
    EXPECT_EQ(label.lines(), (std::vector<std::string>{"first line", "", "third"}));
}

TEST_F(LabelTest, WrappingKeepsCharactersWhole) {
    // A line narrower than one character still takes one whole character per line.
    const auto lines = ui::wrapText("½½", 1, [](std::string_view s) { return static_cast<int>(s.size()) * 10; });
    EXPECT_EQ(lines, (std::vector<std::string>{"½", "½"}));
}

TEST_F(LabelTest, AutoSizeFitsTheText) {
    label.setFont({"Calisto MT", 30, false});
    label.move(10, 10, 120, 5);
    label.setAutoSize(true);
    label.setWordWrap(true);
    label.setCaption("one two three four five six");
    const int wrappedLines = static_cast<int>(label.lines().size());
    EXPECT_GT(wrappedLines, 1);
    EXPECT_EQ(label.width(), 120) << "word wrap keeps the width";
    // The height of 5 set by move is replaced: with auto-size on, it is the number of wrapped
    // lines times the line height of 46.
    EXPECT_EQ(label.height(), wrappedLines * 46);
    // A change of width alone must lay the text out again at once, with no new caption.
    label.setWidth(2000);
    EXPECT_EQ(label.height(), 46) << "a wider label needs fewer lines";

    label.setWordWrap(false);
    label.setCaption("wide\nlines");
    // Without word wrap the width follows the text too, taking the wider of the two lines.
    EXPECT_EQ(label.width(), std::max(textWidth("wide"), textWidth("lines")));
    EXPECT_EQ(label.height(), 2 * 46);
}

// The first row, from the top, with lit pixels in columns [fromX, toX) of rows [fromY, toY); -1 if none.
int firstLitRow(const platform::PixelImage& frame, int fromX, int toX, int fromY, int toY) {
    // Rows form the outer loop, so the first hit is the topmost one. The test reads the lowest
    // byte of the pixel and passes over faint edge pixels at 128 or less.
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x)
            if ((frame.at(x, y) & 0xFFu) > 128) return y;
    return -1;
}

TEST_F(LabelTest, LinesShareOneBaselineAndKeepTheirLeadingAboveTheLetters) {
    form.backColour = platform::rgb(0, 0, 0);
    label.setFont({"Calisto MT", 30, false});
    label.setForeColour(platform::rgb(255, 255, 255));
    label.setTransparent(true);
    label.move(0, 0, 307, 100);  // the dialogue's text box: two lines of 46 pixels and 8 of the third
    form.show();

    // An accented capital and a descender make a line's picture taller; its letters stay in place.
    label.setCaption("xx\r\nx\xC3\x89g");
    form.paint();
    // Only the first six columns are searched, where the x at the start of the line stands, so the
    // accent and the descender further right cannot affect the result.
    const int firstX = firstLitRow(form.framebuffer(), 0, 6, 0, 46);
    const int secondX = firstLitRow(form.framebuffer(), 0, 6, 46, 92);
    ASSERT_GE(firstX, 0);
    EXPECT_EQ(secondX - firstX, 46);

    // The third line's tall letters hardly reach into the box's last 8 pixels.
    label.setCaption("Hlh\r\nHlh\r\nHlhdfkl");
    form.paint();
    int litRows = 0;
    // Each pass looks at a single row, so this counts the rows with any lit pixel among the 8 that
    // the box still shows of the third line, which begins at 2 * 46 = 92.
    for (int y = 92; y < 100; ++y) litRows += firstLitRow(form.framebuffer(), 0, 307, y, y + 1) >= 0 ? 1 : 0;
    EXPECT_LE(litRows, 2);
}

TEST(ButtonLookTest, CaptionsStayOnOneBaselineWhateverLettersTheyHold) {
    TestPlatform platform;
    ui::Application app{platform};
    TestForm form{app, "Form1", 200, 60};
    ui::Button button(form, "Command1");
    button.move(0, 0, 200, 60);
    button.font = {"Calisto MT", 30, false};
    form.show();
    std::vector<int> tops;
    // One caption has only low letters, one a descender and one an accented capital, written as
    // its UTF-8 bytes.
    for (const char* caption : {"xo", "xg", "x\xC3\x89"}) {
        button.setCaption(caption);
        form.paint();
        // The x stands left of the middle: caption width is measured, so find its first column.
        const auto& frame = form.framebuffer();
        int left = -1;
        // The margin of 4 keeps the search off the button's edges. Both loops test left, so they
        // stop together at the first dark column.
        for (int x = 4; x < 196 && left < 0; ++x)
            for (int y = 4; y < 56 && left < 0; ++y)
                if ((frame.at(x, y) & 0xFFu) < 64) left = x;
        ASSERT_GE(left, 0) << caption;
        int top = -1;
        // Looks at five columns from the start of the x only, so its top is measured and not that
        // of the taller letter beside it.
        for (int y = 4; y < 56 && top < 0; ++y)
            for (int x = left; x < left + 5; ++x)
                if ((frame.at(x, y) & 0xFFu) < 64) top = y;
        tops.push_back(top);
    }
    EXPECT_EQ(tops[1], tops[0]);
    EXPECT_EQ(tops[2], tops[0]);
}

TEST_F(LabelTest, TextIsDrawnAlignedInsideTheLabel) {
    form.backColour = platform::rgb(0, 0, 0);
    label.setFont({"Arial", 20, true});
    label.setForeColour(platform::rgb(255, 255, 255));
    label.setTransparent(true);
    label.move(0, 0, 400, 100);
    label.setCaption("III");
    form.show();
    // The columns that hold lit pixels, per alignment.
    const auto litColumns = [&] {
        // The caller changes the alignment first; the frame shows it only after painting again.
        form.paint();
        int first = -1, last = -1;
        const auto& frame = form.framebuffer();
        for (int x = 0; x < frame.width; ++x)
            for (int y = 0; y < frame.height; ++y)
                if ((frame.at(x, y) & 0xFFu) > 128) {
                    if (first < 0) first = x;
                    last = x;
                }
        return std::make_pair(first, last);
    };
    const auto [leftStart, leftEnd] = litColumns();
    // If nothing was drawn, the start is -1 and would pass the check for less than 10, so this
    // must come first.
    ASSERT_GE(leftStart, 0) << "no text drawn";
    EXPECT_LT(leftStart, 10);
    label.setAlignment(ui::Alignment::Right);
    const auto [rightStart, rightEnd] = litColumns();
    EXPECT_GT(rightEnd, 390);
    label.setAlignment(ui::Alignment::Centre);
    const auto [centreStart, centreEnd] = litColumns();
    // The middle of the lit columns is compared with half of the label's 400 pixels, leaving 3 for
    // rounding and the blank margins of the letters.
    EXPECT_NEAR((centreStart + centreEnd) / 2, 200, 3);

    label.setTransparent(false);
    label.setBackColour(platform::rgb(0, 0, 200));
    form.paint();
    // The label is 100 pixels high from 0, so row 99 is its last. Row 100 must keep the form's
    // black, which shows that the fill stops at the label's edge.
    EXPECT_EQ(form.framebuffer().at(1, 99), platform::rgb(0, 0, 200)) << "a filled label paints its back colour";
    EXPECT_EQ(form.framebuffer().at(1, 100), platform::rgb(0, 0, 0));
}

}  // namespace
}  // namespace vy::test
