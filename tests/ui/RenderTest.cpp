// The software renderer, checked pixel by pixel over known backgrounds: shapes in their draw modes,
// picture cells, picture boxes, form units, and repainting only what changed.
#include <gtest/gtest.h>

#include "TestForm.h"
#include "TestPlatform.h"
#include "ui/Controls.h"

namespace vy::test {
namespace {

using platform::Pixel;
using platform::rgb;

// Draws controls on a small form and compares single pixels of its framebuffer with worked-out
// colours. Most tests share a 40 by 40 form whose left half is a red picture cell, so one shape
// across the middle meets two known backgrounds. Tests show the form, change a control and read a
// pixel through a helper that paints first. The last two tests run the application loop instead
// and look at which areas were presented.
constexpr Pixel Back = rgb(10, 20, 30);
constexpr Pixel Red = rgb(200, 0, 0);

// Flips the three colour bytes and leaves the top byte alone, so Red (200, 0, 0) becomes (55, 255,
// 255). Inverting twice gives the first colour back, which is how a doubled repaint would show.
constexpr Pixel inverted(Pixel p) { return p ^ 0x00FFFFFFu; }

// Each call makes a new handle, so setting the result counts as a change of picture even when the
// colours are the same.
ui::PictureHandle solid(int width, int height, Pixel colour) {
    return ui::PictureLibrary::fromPixels(platform::PixelImage(width, height, colour));
}

// The cell covers x 0 to 19 and must paint beneath the shape, because the inverted colours are
// worked out from it.
struct RenderTest : ::testing::Test {
    TestPlatform platform;
    ui::Application app{platform};
    TestForm form{app, "FrmGame", 40, 40};
    ui::ImageCell leftHalf{form, "Map1"};
    ui::Shape shape{form, "Shape1"};

    RenderTest() {
        form.backColour = Back;
        leftHalf.move(0, 0, 20, 40);
        leftHalf.setPicture(solid(20, 40, Red));
    }
    // Paints what is pending before reading, so a change made just before the call is seen without
    // running the loop.
    Pixel at(int x, int y) {
        form.paint();
        return form.framebuffer().at(x, y);
    }
};

TEST_F(RenderTest, ShapeDrawModesOverAKnownBackground) {
    struct Case {
        ui::ShapeKind kind;
        ui::DrawMode mode;
        Pixel centreLeft, centreRight, corner;  // (15, 20), (25, 20), (11, 11)
    };
    const std::vector<Case> cases = {
        {ui::ShapeKind::Rectangle, ui::DrawMode::Invert, inverted(Red), inverted(Back), inverted(Red)},
        {ui::ShapeKind::Rectangle, ui::DrawMode::Blackness, rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0)},
        {ui::ShapeKind::Circle, ui::DrawMode::Invert, inverted(Red), inverted(Back), Red},
        {ui::ShapeKind::Circle, ui::DrawMode::Blackness, rgb(0, 0, 0), rgb(0, 0, 0), Red},
    };
    // Covers 10 to 29 both ways and straddles the edge of the red cell at x 20.
    shape.move(10, 10, 20, 20);
    form.show();
    for (const Case& c : cases) {
        shape.setKind(c.kind);
        shape.setDrawMode(c.mode);
        // Names the failing case as one number, with the kind in the tens and the mode in the
        // units.
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.mode));
        EXPECT_EQ(at(15, 20), c.centreLeft);
        EXPECT_EQ(at(25, 20), c.centreRight);
        // The circle has its centre at (20, 20) and radius 10. The middle of pixel (11, 11) is
        // about 12 away, so only rectangles reach it.
        EXPECT_EQ(at(11, 11), c.corner);
        EXPECT_EQ(at(5, 5), Red) << "outside the shape";
        EXPECT_EQ(at(35, 35), Back) << "outside the shape";
        // Repainting the same place again must not invert twice.
        form.invalidateAll();
        EXPECT_EQ(at(25, 20), c.centreRight);
    }
}

TEST_F(RenderTest, NormalShapesHaveABorderAndAnOptionalFill) {
    shape.move(10, 10, 20, 20);
    shape.setBorderColour(rgb(255, 255, 255));
    shape.setFillColour(rgb(0, 0, 255));
    form.show();
    EXPECT_EQ(at(10, 15), rgb(255, 255, 255));
    // The last pixel of the shape: 10 + 20 is 30, which is already outside.
    EXPECT_EQ(at(29, 29), rgb(255, 255, 255));
    EXPECT_EQ(at(25, 20), Back) << "not filled: what is beneath shows";
    shape.setFilled(true);
    EXPECT_EQ(at(25, 20), rgb(0, 0, 255));
    EXPECT_EQ(at(15, 20), rgb(0, 0, 255));
    shape.setKind(ui::ShapeKind::Circle);
    EXPECT_EQ(at(20, 10), rgb(255, 255, 255)) << "top of the ring";
    EXPECT_EQ(at(11, 11), Red) << "outside the circle";
    // A border three pixels wide, drawn inwards, filled or not.
    shape.setBorderWidth(3);
    // Rows 10, 11 and 12 are border, and row 13 is the first of the fill.
    EXPECT_EQ(at(20, 12), rgb(255, 255, 255)) << "third pixel of the ring";
    EXPECT_EQ(at(20, 13), rgb(0, 0, 255)) << "inside the ring";
    shape.setFilled(false);
    EXPECT_EQ(at(20, 12), rgb(255, 255, 255));
    EXPECT_EQ(at(20, 20), Back);
}

TEST_F(RenderTest, ImageCellIsClippedToItsPlaceAndFramedWhenBordered) {
    ui::ImageCell cell(form, "Map2");
    platform::PixelImage picture(30, 30, rgb(0, 200, 0));
    // One marked pixel tells the picture's top-left corner from the rest of it.
    picture.at(0, 0) = rgb(1, 2, 3);
    cell.setPicture(ui::PictureLibrary::fromPixels(picture));
    cell.move(20, 20, 10, 10);
    form.show();
    EXPECT_EQ(at(20, 20), rgb(1, 2, 3)) << "drawn from its top-left at its own size";
    EXPECT_EQ(at(29, 29), rgb(0, 200, 0));
    EXPECT_EQ(at(30, 30), Back) << "clipped to the cell";
    cell.setBorder(true);
    // The frame lies on the cell's own edge pixels, x 20 and 29, and covers the picture there.
    EXPECT_EQ(at(20, 25), rgb(255, 255, 160));
    EXPECT_EQ(at(29, 25), rgb(255, 255, 160));
    EXPECT_EQ(at(25, 25), rgb(0, 200, 0));
    cell.setBorder(false);
    cell.stretch = true;
    // At its own size this picture would end at (21, 21), so colour at (29, 29) proves the
    // stretching.
    cell.setPicture(solid(2, 2, rgb(9, 9, 9)));
    EXPECT_EQ(at(29, 29), rgb(9, 9, 9)) << "stretched over the whole cell";
}

TEST_F(RenderTest, PictureBoxPaintsItsChildrenInsideIt) {
    ui::PictureBox box(form, "Picture1");
    // Declared after the box, so it is destroyed first and its parent outlives it.
    ui::Shape child(form, "Shape2", &box);
    box.move(20, 0, 10, 10);
    box.setBackColour(rgb(50, 50, 50));
    // On the form this starts at (25, 5) and would run to (44, 24), but the box ends at (29, 9).
    child.move(5, 5, 20, 20);  // relative to the box; reaches out of it
    child.setDrawMode(ui::DrawMode::Blackness);
    form.show();
    EXPECT_EQ(at(21, 1), rgb(50, 50, 50));
    EXPECT_EQ(at(26, 6), rgb(0, 0, 0));
    EXPECT_EQ(at(29, 9), rgb(0, 0, 0));
    EXPECT_EQ(at(31, 11), Back) << "the box clips its children";
    EXPECT_EQ(at(6, 6), Red) << "the child is not placed relative to the form";
    // The child's own visible setting is not touched.
    box.setVisible(false);
    EXPECT_EQ(at(26, 6), Back) << "a hidden box hides its children";
}

TEST(ListBoxLookTest, FocusFrameHasFourSidesAndTheScrollBarHasArrowsAndARaisedThumb) {
    TestPlatform platform;
    ui::Application app{platform};
    TestForm form{app, "frminventory", 171, 213};
    ui::ListBox list(form, "List1");
    // A border of 2 pixels leaves 149 by 143 inside, x 10 to 158 and y 10 to 152.
    list.move(8, 8, 153, 147);
    form.show();
    form.paint();
    // Empty and focused: the dotted frame stands on the first row, the inside starting at (10, 10).
    const int row = list.rowHeight();
    // A reference, so after the second paint below it shows the new contents.
    const auto& frame = form.framebuffer();
    const Pixel dark = rgb(0, 0, 0), face = rgb(192, 192, 192), light = rgb(255, 255, 255);
    // The sample points have to fall on dark dots of the dotted line, not on the gaps.
    for (int y : {10, 10 + row - 1}) EXPECT_EQ(frame.at(12, y), dark) << "top and bottom, y " << y;
    for (int x : {10, 10 + 149 - 1}) EXPECT_EQ(frame.at(x, 12), dark) << "left and right sides, x " << x;

    // More rows than the list can show at once, which brings up the scroll bar.
    for (int i = 1; i <= 30; ++i) list.addItem("Item " + std::to_string(i));
    form.paint();
    // The bar: x 143 to 158 inside the sunken border, y 10 to 152.
    EXPECT_EQ(frame.at(143, 10), light) << "the upper arrow is a raised button";
    // The upper button takes y 10 to 25, so the thumb can start no higher than 26.
    EXPECT_EQ(frame.at(150, 17), dark) << "the tip of the upper arrow";
    EXPECT_EQ(frame.at(146, 17), face) << "beside the tip";
    EXPECT_EQ(frame.at(147, 143), dark) << "the base of the lower arrow";
    EXPECT_EQ(frame.at(150, 146), dark) << "its tip";
    EXPECT_EQ(frame.at(143, 26), light) << "the thumb starts below the upper arrow";
    EXPECT_EQ(frame.at(150, 40), face);
    // The thumb covers y 40 but has ended before 120, since only part of the 30 items is in view.
    EXPECT_EQ(frame.at(150, 120), rgb(224, 224, 224)) << "the track below the thumb";
}

TEST(RenderUnitsTest, FormUnitsAreConvertedToPixels) {
    TestPlatform platform;
    ui::Application app{platform};
    TestForm form{app, "Form4", 600, 600};
    // Positions and sizes are now in units of a fifteenth of a pixel, the form's own 600 included:
    // 600 / 15 = 40.
    form.unitsPerPixel = 15;
    form.backColour = Back;
    ui::Shape shape(form, "Shape1");
    shape.move(150, 300, 150, 75);  // pixels (10, 20) to (19, 24)
    shape.setDrawMode(ui::DrawMode::Blackness);
    // Lies at y 450 / 15 = 30; a thickness of 3 spreads it one pixel to each side, rows 29 to 31.
    ui::Line line(form, "Line1", 0, 450, 585, 450, rgb(255, 0, 0));
    line.thickness = 3;
    form.show();
    form.paint();
    const auto& frame = form.framebuffer();
    ASSERT_EQ(frame.width, 40);
    EXPECT_EQ(frame.at(10, 20), rgb(0, 0, 0));
    EXPECT_EQ(frame.at(19, 24), rgb(0, 0, 0));
    // The right edge is exclusive: (150 + 150) / 15 = 20.
    EXPECT_EQ(frame.at(20, 24), Back);
    EXPECT_EQ(frame.at(9, 20), Back);
    for (int y : {29, 30, 31}) EXPECT_EQ(frame.at(20, y), rgb(255, 0, 0)) << y;
    EXPECT_EQ(frame.at(20, 32), Back);
}

TEST_F(RenderTest, OnlyWhatChangedIsRepaintedAndNothingWhenNothingChanged) {
    shape.move(30, 30, 5, 5);
    shape.setDrawMode(ui::DrawMode::Blackness);
    ui::ImageCell hidden(form, "Map3");
    // Would cover the whole form if it were visible, so a wrong repaint could not go unnoticed.
    hidden.move(0, 0, 40, 40);
    hidden.setVisible(false);
    form.show();
    runUntil(app, 10);
    ASSERT_EQ(platform.presented.size(), 1u);
    EXPECT_EQ(platform.presented[0].dirty.width, 40) << "the first paint covers the form";

    runUntil(app, 20);
    EXPECT_EQ(platform.presented.size(), 1u) << "nothing changed, nothing presented";
    EXPECT_FALSE(form.needsPaint());

    hidden.setPicture(solid(40, 40, rgb(1, 1, 1)));
    shape.setDrawMode(ui::DrawMode::Blackness);
    // The same handle again, so there is nothing to redraw.
    leftHalf.setPicture(leftHalf.picture());
    EXPECT_FALSE(form.needsPaint()) << "a hidden control and settings that stay the same change nothing";

    // Keeps the size of 5 by 5. The old place spans x 30 to 34 and the new one 32 to 36, so
    // together they need x 30 to 36, 7 wide and 5 high.
    shape.move(32, 30);
    runUntil(app, 30);
    ASSERT_EQ(platform.presented.size(), 2u);
    const platform::Rect dirty = platform.presented[1].dirty;
    EXPECT_EQ(dirty.x, 30);
    EXPECT_EQ(dirty.y, 30);
    EXPECT_EQ(dirty.width, 7);
    EXPECT_EQ(dirty.height, 5);
    // Lies in the old place only; x 33 below is inside the new one.
    EXPECT_EQ(form.framebuffer().at(31, 31), Back) << "the old place is repainted";
    EXPECT_EQ(form.framebuffer().at(33, 31), rgb(0, 0, 0));
}

TEST_F(RenderTest, ChangesFarApartArePresentedAsTwoPartsAndNotTheAreaBetween) {
    ui::ImageCell farCorner(form, "Map2");
    farCorner.move(36, 36, 4, 4);
    form.show();
    runUntil(app, 10);
    // The new place lies inside the old one, so the area to repaint is the old 20 by 40.
    leftHalf.move(0, 0, 4, 4);
    farCorner.setPicture(solid(4, 4, Red));
    runUntil(app, 20);
    // Both changes were made before the loop ran again, so they arrive in one presentation.
    ASSERT_EQ(platform.presented.size(), 2u);
    const auto& parts = platform.presented[1].parts;
    ASSERT_EQ(parts.size(), 2u);
    // The sum holds in whichever order the parts come: 800 + 16 = 816 pixels, where one rectangle
    // around both would take all 1600.
    EXPECT_EQ(parts[0].width * parts[0].height + parts[1].width * parts[1].height, 20 * 40 + 4 * 4);
    EXPECT_EQ(form.framebuffer().at(10, 10), Back) << "the cell's old place is repainted";
    EXPECT_EQ(form.framebuffer().at(37, 37), Red);
}

}  // namespace
}  // namespace vy::test
