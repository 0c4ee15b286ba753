#pragma once
// A form: one window of the game, with its controls (members created in the constructor, in z-order),
// its timers and its event handlers. Forms are loaded, unloaded, shown modeless or modal, hidden,
// enabled and disabled. The form object outlives its loads: unload hides it, stops its timers and its
// media players' sound, runs onUnload and forgets its window; a later load runs onLoad again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ui/Canvas.h"

namespace vy::ui {

class Application;
class Control;
class Timer;

enum class Border { Fixed, None };

// A part of a window that ends with it, as a media player's sound does when its window unloads.
class UnloadListener {
public:
    virtual void formUnloaded() = 0;

protected:
    ~UnloadListener() = default;
};

class Form {
public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }

    // Design settings, set in the constructor.
    std::string caption;
    int width = 0;  // client size in the form's units
    int height = 0;
    Border border = Border::Fixed;
    bool showInTaskbar = true;
    bool keyPreview = false;
    Pixel backColour = rgb(0, 0, 0);
    int unitsPerPixel = 1;  // 15 on a form measured in 1/15 pixel

    // Changes the caption, also of a window that is already made.
    void setCaption(std::string text);

    int pixelWidth() const { return width / unitsPerPixel; }
    int pixelHeight() const { return height / unitsPerPixel; }

    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }

    // Loads the form (onLoad) if it is not loaded. A load starts it enabled and starts its enabled
    // timers' periods.
    void load();
    // Unloads it: onUnload, then hidden, timers stopped, window gone. Ends a modal show of it.
    void unload();
    // Shows it modeless, loading it first if needed.
    void show();
    // Shows it modal: loads, shows, raises it and runs a nested event loop that returns when the
    // form is unloaded or hidden.
    void showModal();
    void hide();
    void setEnabled(bool enabled);

    // Event handlers, overridden by the game's forms.
    virtual void onLoad() {}
    virtual void onUnload() {}
    virtual void onKeyDown(int keyCode, int shift) {
        (void)keyCode;
        (void)shift;
    }
    virtual void onKeyUp(int keyCode, int shift) {
        (void)keyCode;
        (void)shift;
    }

    // Controls and timers, in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<Timer*>& timers() const { return timers_; }
    Control* findControl(const std::string& name) const;
    Control* focusedControl() const { return focused_; }
    void setFocus(Control* control);

    // Rendering: the parts that changed are repainted into the framebuffer.
    void invalidate(platform::Rect formUnitsArea);
    void invalidateAll();
    bool needsPaint() const { return !dirty_.empty(); }
    // Repaints what changed; returns the changed parts in pixels (empty when nothing changed).
    platform::DirtyRegion paint();
    const platform::PixelImage& framebuffer() const { return framebuffer_; }
    platform::WindowId window() const { return window_; }

    // Input from the application (after focus and enabled checks). A key goes first to onKeyDown when
    // the form previews keys; then Enter presses the default button wherever the focus is, Space
    // presses a focused button, a focused list box takes the arrow and page keys, Tab moves the focus;
    // every other key goes to onKeyDown. shift: 1 Shift, 2 Ctrl, 4 Alt.
    void deliverKeyDown(int keyCode, int shift, bool repeat);
    void deliverKeyUp(int keyCode, int shift);
    // A click at a point in form pixels; true when it landed on a control: the topmost visible,
    // enabled one there (shapes and lines never take clicks).
    bool deliverClick(int pixelX, int pixelY);

    // Called by controls and timers.
    void registerControl(Control* control);
    void unregisterControl(Control* control);
    void registerTimer(Timer* timer);
    void unregisterTimer(Timer* timer);
    void registerUnloadListener(UnloadListener* listener);
    void unregisterUnloadListener(UnloadListener* listener);

private:
    void showWindow();
    Application& app_;
    std::string name_;
    bool loaded_ = false;
    bool visible_ = false;
    bool enabled_ = true;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
    std::vector<UnloadListener*> unloadListeners_;
    Control* focused_ = nullptr;
    platform::WindowId window_ = 0;
    platform::PixelImage framebuffer_;
    platform::DirtyRegion dirty_;
    int modalDepth_ = 0;
};

}  // namespace vy::ui
