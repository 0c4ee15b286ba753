/*
 * Holds the place, visibility and enabled state common to the controls, and ties each one to its
 * form's lists. Changes reach the screen through invalidate(), which passes an area to the form
 * only while the control and its containers are visible.
 */
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace vy::ui {

Control::Control(Form& form, std::string name, PictureBox* container)
    : form_(form), name_(std::move(name)), container_(container) {
    form_.registerControl(this);
}

Control::~Control() {
    // This follows the container pointers, so a container must outlive the controls inside it.
    invalidate();
    form_.unregisterControl(this);
}

void Control::setLeft(int v) { move(v, top_, width_, height_); }
void Control::setTop(int v) { move(left_, v, width_, height_); }
void Control::setWidth(int v) { move(left_, top_, v, height_); }
void Control::setHeight(int v) { move(left_, top_, width_, v); }

void Control::move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool sizeChanged = width != width_ || height != height_;
    // Marks the old place before the fields change and the new one after; otherwise a moved
    // control would leave its old image behind. resized() comes last and sees the new size.
    invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    invalidate();
    if (sizeChanged) resized();
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    if (v) {
        visible_ = true;
        invalidate();
    } else {
        // Must precede clearing the flag, since invalidate() ignores a hidden control.
        invalidate();
        visible_ = false;
    }
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    invalidate();
}

int Control::absoluteLeft() const { return container_ ? container_->absoluteLeft() + left_ : left_; }
int Control::absoluteTop() const { return container_ ? container_->absoluteTop() + top_ : top_; }

bool Control::shown() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::hit(int formX, int formY) const {
    for (const Control* c = this; c; c = c->container_) {
        if (!c->visible_ || !c->enabled_) return false;
        const platform::Rect r = c->bounds();
        // Right and bottom edges are exclusive, so touching neighbours do not both claim a point.
        if (formX < r.x || formY < r.y || formX >= r.x + r.width || formY >= r.y + r.height) return false;
    }
    return true;
}

void Control::invalidate() const {
    if (shown()) form_.invalidate(paintBounds());
}

}  // namespace vy::ui
