// Labels laid out with whatever fonts stand in on this machine: line height from the point size,
// word wrap between words and inside long words, auto-size, alignment.
#include <gtest/gtest.h>

#include "TestForm.h"
#include "TestPlatform.h"
#include "ui/Controls.h"
#include "ui/TextLayout.h"

namespace vy::test {
namespace {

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
    for (const Case& c : std::vector<Case>{
             {"Calisto MT", 30, 46}, {"Arial", 8.25, 13}, {"Fixedsys", 9, 14}, {"No Such Family", 12, 18}}) {
        label.setFont({c.family, c.points, false});
        EXPECT_EQ(label.lineHeight(), c.lineHeight) << c.family;
    }
}

TEST_F(LabelTest, CaptionsSplitAtLineBreaks) {
    EXPECT_EQ(ui::splitLines("one\r\ntwo\nthree"), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(ui::splitLines(""), std::vector<std::string>{""});
    EXPECT_EQ(ui::splitLines("end\r\n"), (std::vector<std::string>{"end", ""}));
}

TEST_F(LabelTest, WordWrapBreaksBetweenWordsAndInsideWordsLongerThanTheLine) {
    label.setFont({"Calisto MT", 12, false});
    const std::string text = "The crystal hums quietly beneath the frozen lake";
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
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text) << "no word is broken or lost when every word fits";

    const std::string longWord = "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
    label.setCaption("go " + longWord + " now");
    const auto broken = label.lines();
    ASSERT_GE(broken.size(), 3u);
    EXPECT_EQ(broken.front(), "go");
    std::string rejoined;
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
    EXPECT_EQ(label.height(), wrappedLines * 46);
    label.setWidth(2000);
    EXPECT_EQ(label.height(), 46) << "a wider label needs fewer lines";

    label.setWordWrap(false);
    label.setCaption("wide\nlines");
    EXPECT_EQ(label.width(), std::max(textWidth("wide"), textWidth("lines")));
    EXPECT_EQ(label.height(), 2 * 46);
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
    ASSERT_GE(leftStart, 0) << "no text drawn";
    EXPECT_LT(leftStart, 10);
    label.setAlignment(ui::Alignment::Right);
    const auto [rightStart, rightEnd] = litColumns();
    EXPECT_GT(rightEnd, 390);
    label.setAlignment(ui::Alignment::Centre);
    const auto [centreStart, centreEnd] = litColumns();
    EXPECT_NEAR((centreStart + centreEnd) / 2, 200, 3);

    label.setTransparent(false);
    label.setBackColour(platform::rgb(0, 0, 200));
    form.paint();
    EXPECT_EQ(form.framebuffer().at(1, 99), platform::rgb(0, 0, 200)) << "a filled label paints its back colour";
    EXPECT_EQ(form.framebuffer().at(1, 100), platform::rgb(0, 0, 0));
}

}  // namespace
}  // namespace vy::test
