#pragma once
// The controls a form is made of. A control belongs to one form (and optionally sits inside a picture
// box, which clips it); it is created in the form's constructor, and creation order is z-order.
// Positions and sizes are in the form's own units (pixels, or 1/15 pixel on a form that says so).
// Every setter that changes what is seen invalidates the control's old and new place.
#include <functional>
#include <string>
#include <vector>

#include "platform/PixelImage.h"
#include "platform/Platform.h"
#include "ui/Picture.h"

namespace vy::ui {

class Form;
class Canvas;
class PictureBox;
using platform::Pixel;
using platform::rgb;

class Control {
public:
    Control(Form& form, std::string name, PictureBox* container = nullptr);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Form& form() const { return form_; }
    PictureBox* container() const { return container_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top, int width, int height);
    void move(int left, int top) { move(left, top, width_, height_); }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Place in the form's units, counted from the form's top-left (inside every picture box).
    int absoluteLeft() const;
    int absoluteTop() const;
    platform::Rect bounds() const { return {absoluteLeft(), absoluteTop(), width_, height_}; }
    // Visible, and every picture box around it too.
    bool shown() const;

    // Click handler; a control without one still takes the click that lands on it.
    std::function<void()> onClick;
    // Whether a click at a point of the form lands here (visible, enabled, inside, container visible).
    virtual bool hit(int formX, int formY) const;
    // Told where a click landed (form units) before onClick runs; a list box selects the row there.
    virtual void clicked(int formX, int formY) {
        (void)formX;
        (void)formY;
    }
    // Takes keyboard focus (buttons and list boxes).
    virtual bool focusable() const { return false; }

    virtual void paint(Canvas& canvas) const = 0;

    // Marks the control's place for repainting when it can be seen.
    void invalidate() const;

protected:
    // After the size changed (a label that sizes itself follows its width).
    virtual void resized() {}
    // The area its painting may cover, in form units (a thick line reaches past its ends).
    virtual platform::Rect paintBounds() const { return bounds(); }

private:
    Form& form_;
    std::string name_;
    PictureBox* container_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
};

// One picture cell: a picture, a tag (text the game keeps with it), an optional thin border.
class ImageCell : public Control {
public:
    using Control::Control;
    const PictureHandle& picture() const { return picture_; }
    void setPicture(PictureHandle picture);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool border() const { return border_; }
    void setBorder(bool border);
    // Stretch the picture to the control's size instead of drawing it at its own size.
    bool stretch = false;
    void paint(Canvas& canvas) const override;

private:
    PictureHandle picture_;
    std::string tag_;
    bool border_ = false;
};

// A box with a background colour and optional picture that clips the controls placed inside it.
// Its children's positions are relative to its inside.
class PictureBox : public Control {
public:
    using Control::Control;
    const PictureHandle& picture() const { return picture_; }
    void setPicture(PictureHandle picture);
    Pixel backColour() const { return backColour_; }
    void setBackColour(Pixel colour);
    void paint(Canvas& canvas) const override;

private:
    PictureHandle picture_;
    Pixel backColour_ = rgb(0, 0, 0);
};

enum class Alignment { Left, Centre, Right };

struct FontSpec {
    std::string family = "Arial";
    double pointSize = 8.25;
    bool bold = false;
};

class Label : public Control {
public:
    using Control::Control;
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    Pixel foreColour() const { return foreColour_; }
    void setForeColour(Pixel colour);
    Pixel backColour() const { return backColour_; }
    void setBackColour(Pixel colour);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    // Auto-size: with word wrap the width stays and the height follows the wrapped text; without,
    // both follow the text.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    const FontSpec& font() const { return font_; }
    void setFont(FontSpec font);

    // Pixels from one line's top to the next: follows the point size, whatever font stands in.
    int lineHeight() const;
    // The caption broken into lines as it is drawn.
    std::vector<std::string> lines() const;
    void paint(Canvas& canvas) const override;

protected:
    void resized() override;

private:
    void fit();
    void changed();
    int chosenWidth_ = 0;  // the width the game gave it, which word wrap keeps
    bool fitting_ = false;
    std::string caption_;
    Pixel foreColour_ = rgb(0, 0, 0);
    Pixel backColour_ = rgb(255, 255, 255);
    bool transparent_ = false;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    FontSpec font_;
};

class ListBox : public Control {
public:
    using Control::Control;
    void addItem(std::string text);
    void clear();
    const std::vector<std::string>& items() const { return items_; }
    int topIndex() const { return topIndex_; }  // first visible item, 0-based
    void scrollTo(int topIndex);
    int selected() const { return selected_; }  // -1 when none
    void setSelected(int index);
    FontSpec font{"Arial", 8.25, false};
    Pixel foreColour = rgb(0, 0, 0);
    Pixel backColour = rgb(255, 255, 255);
    bool focusable() const override { return true; }
    // Up, Down, Page keys move the selection and scroll; true when the key was used.
    bool handleKey(int virtualKey);
    int visibleRows() const;
    int rowHeight() const;  // pixels
    void clicked(int formX, int formY) override;
    void paint(Canvas& canvas) const override;

private:
    std::vector<std::string> items_;
    int topIndex_ = 0;
    int selected_ = -1;
};

class Button : public Control {
public:
    using Control::Control;
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    // The default button is pressed by Enter wherever the focus is on its form.
    bool isDefault = false;
    // The cancel button is pressed by Escape wherever the focus is on its form.
    bool isCancel = false;
    FontSpec font{"Arial", 8.25, false};
    bool focusable() const override { return true; }
    void paint(Canvas& canvas) const override;

private:
    std::string caption_;
};

enum class ShapeKind { Rectangle, Circle };
// Dim darkens what lies under the shape to a little over half its brightness.
enum class DrawMode { Normal, Invert, Blackness, Dim };

class Shape : public Control {
public:
    using Control::Control;
    ShapeKind kind() const { return kind_; }
    void setKind(ShapeKind kind);
    Pixel borderColour() const { return borderColour_; }
    void setBorderColour(Pixel colour);
    Pixel fillColour() const { return fillColour_; }
    void setFillColour(Pixel colour);
    bool filled() const { return filled_; }  // solid fill, or transparent inside
    void setFilled(bool filled);
    int borderWidth() const { return borderWidth_; }  // in pixels, drawn inwards
    void setBorderWidth(int width);
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode mode);
    void paint(Canvas& canvas) const override;
    bool hit(int, int) const override { return false; }

private:
    ShapeKind kind_ = ShapeKind::Rectangle;
    Pixel borderColour_ = rgb(0, 0, 0);
    Pixel fillColour_ = rgb(0, 0, 0);
    bool filled_ = false;
    int borderWidth_ = 1;
    DrawMode drawMode_ = DrawMode::Normal;
};

class Line : public Control {
public:
    Line(Form& form, std::string name, int x1, int y1, int x2, int y2, Pixel colour);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    Pixel colour() const { return colour_; }
    void setPoints(int x1, int y1, int x2, int y2);
    void setColour(Pixel colour);
    int thickness = 1;  // pixels; set it before the line is shown
    void paint(Canvas& canvas) const override;
    bool hit(int, int) const override { return false; }

private:
    platform::Rect paintBounds() const override;
    int x1_, y1_, x2_, y2_;
    Pixel colour_;
};

}  // namespace vy::ui
