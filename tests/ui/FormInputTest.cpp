// Keys and clicks inside a form: the default button, focus, list boxes, key preview and which
// control a click lands on.
#include <gtest/gtest.h>

#include "TestForm.h"
#include "TestPlatform.h"
#include "ui/Controls.h"
#include "ui/VirtualKeys.h"

namespace vy::test {
namespace {

// Sends keys and clicks straight to a form, without the application's loop, and checks which
// control acts on them and what is left for the form's own key handler. The fixture builds a list
// box above two buttons, in that order, which settles both the first focus and the way Tab walks.
// Each test shows the form before it sends anything. Expected positions in the list are worked out
// from its own row count and row height, because those depend on the font in use.
struct FormInputTest : ::testing::Test {
    TestPlatform platform;
    ui::Application app{platform};
    TestForm form{app, "frminventory", 171, 213};
    ui::ListBox list{form, "List1"};
    ui::Button ok{form, "Command1"};
    ui::Button other{form, "Command2"};
    std::vector<std::string> pressed;

    FormInputTest() {
        list.move(8, 8, 153, 147);
        ok.move(8, 160, 75, 49);
        ok.isDefault = true;
        other.move(86, 160, 75, 49);
        ok.onClick = [this] { pressed.push_back("ok"); };
        other.onClick = [this] { pressed.push_back("other"); };
        // Thirty items are more than the list can show at once, so paging and the scroll bar have
        // something to do.
        for (int i = 1; i <= 30; ++i) list.addItem("Item " + std::to_string(i));
    }
    void key(int code, int shift = 0) { form.deliverKeyDown(code, shift, false); }
};

TEST_F(FormInputTest, FirstFocusableControlHasTheFocusAndEnterPressesTheDefaultButton) {
    form.show();
    EXPECT_EQ(form.focusedControl(), &list);
    key(ui::vk::Enter);
    form.setFocus(&other);
    key(ui::vk::Enter);  // wherever the focus is
    key(ui::vk::Space);  // the focused button
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "ok", "other"}));
    // Keys that a control or the default button has used up do not reach the form as well.
    EXPECT_TRUE(form.keys.empty());

    ok.setVisible(false);
    key(ui::vk::Enter);  // no default button that can be pressed: the form has it
    // The focus is still on the other button, but Enter does not press it: only Space presses the
    // focused button.
    EXPECT_EQ(form.keys, std::vector<int>{ui::vk::Enter});
}

TEST_F(FormInputTest, FocusedListBoxTakesTheArrowAndPageKeys) {
    form.show();
    const int rows = list.visibleRows();
    // The steps below need a page of at least three rows to tell rows and pages apart, and fewer
    // rows than items so that the list scrolls.
    ASSERT_GT(rows, 2);
    ASSERT_LT(rows, 30);
    struct Step {
        int key;
        int selected;
        int topIndex;
    };
    // At first nothing is selected, so the first Down picks row 0. With 10 rows to a page the page
    // keys give 9, then 18 with row 9 on top, then 9, then 0: one row of the old page stays in
    // view.
    const std::vector<Step> steps = {
        {ui::vk::Down, 0, 0},
        {ui::vk::Down, 1, 0},
        {ui::vk::Up, 0, 0},
        {ui::vk::Up, 0, 0},
        {ui::vk::PageDown, rows - 1, 0},             // to the foot of the page first
        {ui::vk::PageDown, 2 * rows - 2, rows - 1},  // then a page on
        {ui::vk::PageUp, rows - 1, rows - 1},        // to the head of the page
        {ui::vk::PageUp, 0, 0},
    };
    for (const Step& step : steps) {
        key(step.key);
        EXPECT_EQ(list.selected(), step.selected) << "key " << step.key;
        EXPECT_EQ(list.topIndex(), step.topIndex) << "key " << step.key;
    }
    for (int i = 0; i < 40; ++i) key(ui::vk::Down);
    EXPECT_EQ(list.selected(), 29);
    // The list stops scrolling when the last item is at the foot: with 10 rows, row 20 is on top
    // and 29 is selected.
    EXPECT_EQ(list.topIndex(), 30 - rows);
    EXPECT_TRUE(form.keys.empty());
    // The list has no use for Left, so the key passes on to the form.
    key(ui::vk::Left);
    EXPECT_EQ(form.keys, std::vector<int>{ui::vk::Left});
}

TEST_F(FormInputTest, ClicksSelectRowsAndScrollByRowsAndPages) {
    form.show();
    form.setFocus(&ok);
    const int rowTop = 8 + 2;  // the list's top and its sunken border
    EXPECT_TRUE(form.deliverClick(20, rowTop + 2 * list.rowHeight() + 1));
    EXPECT_EQ(list.selected(), 2);
    EXPECT_EQ(form.focusedControl(), &list);
    // The scroll bar: 16-pixel arrows at its ends, the thumb at the top of the track between them.
    const int rows = list.visibleRows();
    // The list's right edge is at 8 + 153 = 161; 2 pixels of border and 4 more lead to x = 155,
    // inside the scroll bar.
    const int bar = 8 + 153 - 2 - 4;
    struct Click {
        int y;  // inside the list
        int topIndex;
        const char* where;
    };
    // Each click starts from where the last one left the list. A click on the track moves by a
    // full page of rows, while the Page Down key above keeps one row in view. The inside is 147 -
    // 4 = 143 pixels high, so the lower arrow begins at 127 and 138 lies on it.
    const std::vector<Click> clicks = {
        {100, rows, "the track below the thumb: a page down"},
        {3, rows - 1, "the upper arrow: a row up"},
        {138, rows, "the lower arrow: a row down"},
        {20, 0, "the track above the thumb: a page up"},
        {3, 0, "the upper arrow at the top: nothing"},
    };
    for (const Click& click : clicks) {
        form.deliverClick(bar, rowTop + click.y);
        EXPECT_EQ(list.topIndex(), click.topIndex) << click.where;
    }
    EXPECT_EQ(list.selected(), 2) << "scrolling leaves the selection";
}

TEST_F(FormInputTest, TabWalksTheFocusableVisibleControls) {
    form.show();
    other.setEnabled(false);
    key(ui::vk::Tab);
    EXPECT_EQ(form.focusedControl(), &ok);
    key(ui::vk::Tab);
    EXPECT_EQ(form.focusedControl(), &list);
    // With the other button disabled there are two stops, so going backwards from the list wraps
    // round to the button at the end.
    key(ui::vk::Tab, 1);
    EXPECT_EQ(form.focusedControl(), &ok);
}

TEST_F(FormInputTest, KeyPreviewSeesEveryKeyFirst) {
    form.keyPreview = true;
    std::vector<int> shifts;
    form.keyHandler = [&](int, int shift) { shifts.push_back(shift); };
    form.show();
    key(ui::vk::Down);
    key(ui::vk::Enter);
    key(ui::vk::Right, 1);
    EXPECT_EQ(form.keys, (std::vector<int>{ui::vk::Down, ui::vk::Enter, ui::vk::Right}));
    EXPECT_EQ(shifts, (std::vector<int>{0, 0, 1}));
    // Preview does not use up the key: after the form has seen Down and Enter, the list still
    // moves and the default button is still pressed.
    EXPECT_EQ(list.selected(), 0);
    EXPECT_EQ(pressed, std::vector<std::string>{"ok"});
}

TEST(FormClickTest, TopmostVisibleEnabledControlTakesTheClick) {
    TestPlatform platform;
    ui::Application app{platform};
    TestForm form{app, "Form4", 1500, 1500};
    form.unitsPerPixel = 15;  // positions in 1/15 pixel
    std::vector<std::string> clicks;
    ui::ImageCell under(form, "Image1");
    ui::ImageCell over(form, "Image2");
    ui::PictureBox box(form, "Picture1");
    ui::ImageCell inBox(form, "Image3", &box);
    ui::Shape shape(form, "Shape1");
    under.move(0, 0, 600, 600);
    over.move(300, 300, 600, 600);
    box.move(750, 750, 450, 450);
    inBox.move(150, 150, 600, 600);  // reaches past the box, which clips it
    shape.move(0, 0, 1500, 1500);    // shapes never take clicks
    for (ui::Control* c : std::initializer_list<ui::Control*>{&under, &over, &box, &inBox})
        c->onClick = [&clicks, c] { clicks.push_back(c->name()); };
    form.show();

    struct Case {
        int x, y;
        const char* expected;
    };
    // In pixels Image1 covers 0 to 40, Image2 20 to 60, the box 50 to 80 and Image3 60 to 100.
    // Where two overlap, the one made later wins. The point 79 is the last inside the box; 85 is
    // within Image3 but beyond the box.
    const std::vector<Case> cases = {
        {5, 5, "Image1"},   {25, 25, "Image2"}, {55, 55, "Picture1"},
        {65, 65, "Image3"}, {79, 79, "Image3"}, {85, 85, ""},  // outside the box: clipped away
    };
    for (const Case& c : cases) {
        clicks.clear();
        const bool landed = form.deliverClick(c.x, c.y);
        EXPECT_EQ(landed, *c.expected != '\0') << c.x << "," << c.y;
        EXPECT_EQ(clicks, *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{})
            << c.x << "," << c.y;
    }
    // A disabled control lets the click through to the one beneath it.
    over.setEnabled(false);
    clicks.clear();
    form.deliverClick(25, 25);
    EXPECT_EQ(clicks, std::vector<std::string>{"Image1"});
    // Hiding the box hides Image3 with it, and no other control that takes clicks reaches as far
    // as 65.
    box.setVisible(false);
    clicks.clear();
    form.deliverClick(65, 65);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace vy::test
