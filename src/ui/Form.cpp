/*
 * Carries a form through loading, showing, modal running, hiding and unloading, and routes
 * painting and input to its controls. Controls, timers and unload listeners register themselves as
 * plain pointers; control order decides both painting, back to front, and clicks, front to back.
 * Invalidation only collects dirty pixels, which paint() later redraws and returns. Handlers may
 * unload or hide the form, so its state is tested again after several of them.
 */
#include "ui/Form.h"

#include <algorithm>
#include <utility>

#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include "ui/VirtualKeys.h"

namespace vy::ui {

namespace {

// Plain division rounds towards zero; these round down and up for negative values too, given a
// positive b. With b 15, floorDivide(-1) is -1 and ceilDivide(16) is 2.
int floorDivide(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int ceilDivide(int a, int b) { return -floorDivide(-a, b); }

}  // namespace

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) { app_.registerForm(this); }

Form::~Form() {
    if (window_) app_.platform().destroyWindow(window_);
    app_.unregisterForm(this);
}

void Form::setCaption(std::string text) {
    caption = std::move(text);
    if (window_) app_.platform().setWindowTitle(window_, caption);
}

void Form::load() {
    if (loaded_) return;
    // Set before the timers and onLoad run, so a nested load() returns at once and invalidations
    // made by the handler are accepted.
    loaded_ = true;
    enabled_ = true;
    for (Timer* timer : timers_) timer->formLoaded();
    app_.trace().event("form", {{"name", name_}, {"action", std::string("load")}});
    onLoad();
}

void Form::unload() {
    if (!loaded_) return;
    app_.trace().event("form", {{"name", name_}, {"action", std::string("unload")}});
    onUnload();
    if (!loaded_) return;  // the handler unloaded it already
    if (visible_) {
        visible_ = false;
        if (window_) app_.platform().setWindowVisible(window_, false);
        app_.formHidden(this);
    }
    // These lists are being walked, so formUnloaded() must not register or unregister entries in
    // them. The form still counts as loaded until the end of this method.
    for (Timer* timer : timers_) timer->formUnloaded();
    for (UnloadListener* listener : unloadListeners_) listener->formUnloaded();
    if (window_) app_.platform().destroyWindow(window_);
    // Clearing the handle makes the next showWindow() create a fresh window and framebuffer.
    window_ = 0;
    focused_ = nullptr;
    dirty_ = {};
    loaded_ = false;
}

void Form::showWindow() {
    load();
    if (!loaded_) return;  // onLoad unloaded it again
    // Hiding keeps the window, so this runs once per load, and a form shown again reuses its
    // framebuffer.
    if (!window_) {
        platform::WindowSpec design;
        design.title = caption;
        design.width = pixelWidth();
        design.height = pixelHeight();
        design.border = border == Border::None ? platform::WindowBorder::None : platform::WindowBorder::Fixed;
        design.showInTaskbar = showInTaskbar;
        window_ = app_.platform().createWindow(design);
        framebuffer_ = platform::PixelImage(design.width, design.height, backColour);
        invalidateAll();
    }
    if (!focused_) {
        // Picks by focusable() alone, in creation order; deliverKeyDown checks visibility and the
        // enabled state before the focused control gets a key.
        auto first = std::find_if(controls_.begin(), controls_.end(), [](Control* c) { return c->focusable(); });
        if (first != controls_.end()) focused_ = *first;
    }
    if (!visible_) {
        visible_ = true;
        app_.platform().setWindowVisible(window_, true);
        invalidateAll();
    }
    app_.formShown(this);
}

void Form::show() {
    showWindow();
    if (!loaded_) return;
    app_.trace().event("form", {{"name", name_}, {"action", std::string("show")}});
    if (window_ && app_.focusedForm() == this) app_.platform().raiseWindow(window_);
}

void Form::showModal() {
    showWindow();
    if (!loaded_ || !visible_) return;
    app_.trace().event("form", {{"name", name_}, {"action", std::string("showModal")}});
    // Undoes the modal entry in reverse order, even when the loop below is left by an exception.
    // The caller stays blocked until that loop returns.
    struct ModalScope {
        Form& form;
        explicit ModalScope(Form& f) : form(f) {
            ++form.modalDepth_;
            form.app_.pushModal(&form);
        }
        ~ModalScope() {
            form.app_.popModal(&form);
            --form.modalDepth_;
        }
    } scope(*this);
    app_.platform().raiseWindow(window_);
    app_.runModalLoop(this);
}

void Form::hide() {
    if (!loaded_) return;
    app_.trace().event("form", {{"name", name_}, {"action", std::string("hide")}});
    // The request is traced even for a form already hidden; only a real change goes further.
    if (!visible_) return;
    visible_ = false;
    app_.platform().setWindowVisible(window_, false);
    app_.formHidden(this);
}

void Form::setEnabled(bool enabled) {
    app_.trace().event("form", {{"name", name_}, {"action", std::string(enabled ? "enable" : "disable")}});
    // Lasts until the next load(), which enables the form again.
    enabled_ = enabled;
}

// --- Controls ---

void Form::registerControl(Control* control) { controls_.push_back(control); }

void Form::unregisterControl(Control* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    // Keeps focus from pointing at a destroyed control.
    if (focused_ == control) focused_ = nullptr;
}

void Form::registerTimer(Timer* timer) { timers_.push_back(timer); }

void Form::unregisterTimer(Timer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Form::registerUnloadListener(UnloadListener* listener) { unloadListeners_.push_back(listener); }

void Form::unregisterUnloadListener(UnloadListener* listener) { std::erase(unloadListeners_, listener); }

Control* Form::findControl(const std::string& controlName) const {
    // With duplicate names the earliest created control wins.
    for (Control* control : controls_)
        if (control->name() == controlName) return control;
    return nullptr;
}

void Form::setFocus(Control* control) {
    if (control == focused_) return;
    // Both the old and the new holder are repainted, because controls draw their own focus mark.
    if (focused_) focused_->invalidate();
    focused_ = control;
    if (focused_) focused_->invalidate();
}

// --- Rendering ---

void Form::invalidate(platform::Rect area) {
    if (area.empty() || !loaded_) return;
    // Rounds outwards so that partly touched pixels are repainted: at 15 units per pixel, x 10 and
    // width 10 cover pixels 0 and 1.
    const int left = floorDivide(area.x, unitsPerPixel);
    const int top = floorDivide(area.y, unitsPerPixel);
    const int right = ceilDivide(area.x + area.width, unitsPerPixel);
    const int bottom = ceilDivide(area.y + area.height, unitsPerPixel);
    dirty_.add(platform::intersect({left, top, right - left, bottom - top}, {0, 0, pixelWidth(), pixelHeight()}));
}

void Form::invalidateAll() {
    if (!loaded_) return;
    dirty_ = platform::DirtyRegion({0, 0, pixelWidth(), pixelHeight()});
}

platform::DirtyRegion Form::paint() {
    // The region is emptied before drawing, so anything invalidated while painting is kept for the
    // next call.
    platform::DirtyRegion changed = std::exchange(dirty_, {});
    changed.clipTo({0, 0, framebuffer_.width, framebuffer_.height});
    for (const platform::Rect area : changed.rects()) {
        Canvas canvas(framebuffer_, area, unitsPerPixel);
        canvas.fillRect({0, 0, framebuffer_.width, framebuffer_.height}, backColour);
        // Runs once per dirty rectangle, with the clip limiting the output. Controls with a
        // container are left out because they need that box's origin and clip.
        for (const Control* control : controls_)
            if (!control->container() && control->visible()) control->paint(canvas);
    }
    return changed;
}

// --- Input ---

namespace {
// The keyboard's counterpart of Control::hit(): the same state checks, without a position.
bool pressable(const Control* control) {
    for (const Control* c = control; c; c = c->container())
        if (!c->visible() || !c->enabled()) return false;
    return true;
}
}  // namespace

void Form::deliverKeyDown(int keyCode, int shift, bool repeat) {
    (void)repeat;
    if (keyPreview) {
        onKeyDown(keyCode, shift);
        // The preview handler may have unloaded, hidden or disabled the form, which ends the key
        // here.
        if (!loaded_ || !visible_ || !enabled_) return;
    }
    if (keyCode == vk::Enter || keyCode == vk::Escape) {
        for (Control* control : controls_) {
            auto* button = dynamic_cast<Button*>(control);
            const bool chosen = keyCode == vk::Enter ? button && button->isDefault : button && button->isCancel;
            // A default or cancel button that cannot be pressed is passed over and the search goes
            // on. One without a handler still uses up the key.
            if (chosen && pressable(button)) {
                if (button->onClick) button->onClick();
                // Leaving at once matters, since the handler may have changed the list being
                // walked.
                return;
            }
        }
    }
    if (focused_ && pressable(focused_)) {
        if (auto* button = dynamic_cast<Button*>(focused_); button && keyCode == vk::Space) {
            if (button->onClick) button->onClick();
            return;
        }
        if (auto* list = dynamic_cast<ListBox*>(focused_); list && list->handleKey(keyCode)) return;
    }
    if (keyCode == vk::Tab) {
        std::vector<Control*> ring;
        for (Control* control : controls_)
            if (control->focusable() && pressable(control)) ring.push_back(control);
        if (!ring.empty()) {
            auto at = std::find(ring.begin(), ring.end(), focused_);
            // If the focused control is not in the ring, Tab goes to the first entry. Otherwise it
            // steps with wrap-around; adding the size before subtracting keeps the unsigned index
            // from underflowing, so going back from 0 in a ring of 3 gives 2.
            std::size_t index = at == ring.end() ? 0 : static_cast<std::size_t>(at - ring.begin());
            if (at != ring.end())
                index = (shift & 1) ? (index + ring.size() - 1) % ring.size() : (index + 1) % ring.size();
            setFocus(ring[index]);
            return;
        }
    }
    // With preview on, the handler already had this key at the top.
    if (!keyPreview) onKeyDown(keyCode, shift);
}

void Form::deliverKeyUp(int keyCode, int shift) { onKeyUp(keyCode, shift); }

bool Form::deliverClick(int pixelX, int pixelY) {
    // Aims at the middle of the pixel: at 15 units per pixel, pixel 2 becomes 37, not its edge at
    // 30.
    const int x = pixelX * unitsPerPixel + unitsPerPixel / 2;
    const int y = pixelY * unitsPerPixel + unitsPerPixel / 2;
    // The last created control is painted on top, so it is asked first. A miss lets the click fall
    // to what lies beneath.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* control = *it;
        if (!control->hit(x, y)) continue;
        if (control->focusable()) setFocus(control);
        // Focus and selection are updated first so that onClick sees the new state.
        control->clicked(x, y);
        if (control->onClick) control->onClick();
        return true;
    }
    return false;
}

}  // namespace vy::ui
