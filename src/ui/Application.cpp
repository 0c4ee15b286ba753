/*
 * Turns platform events and due timers into calls on forms, and keeps the windows painted. The
 * blocking loops all go through step(), which paints, sleeps until an event or the nearest due
 * time, dispatches at most one event, fires timers and paints again. Handlers run inside that step
 * and may start a nested loop of their own. The lists of forms by creation, by showing and by
 * modal nesting decide between them who gets keys and clicks. They hold bare pointers, as the
 * timer list does, so a form or timer has to be unregistered before it is destroyed.
 */
#include "ui/Application.h"

#include <algorithm>

#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace vy::ui {

namespace {

// Removes every occurrence and does nothing when the item is absent, so callers need not know
// which lists hold it.
template <typename T>
void erase(std::vector<T*>& items, T* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

// Keeps the stack of running loops right when a loop is left by an exception (EndProgram).
class LoopScope {
public:
    // LoopKind is private to Application, so this class cannot name it; the constructor deduces
    // it, and pop_ hides the vector's type from the rest of the class.
    template <typename Kind>
    LoopScope(std::vector<Kind>& loops, Kind kind) : pop_([&loops] { loops.pop_back(); }) {
        // Pushed after pop_ is built: if the push throws, the destructor does not run and no other
        // loop's entry is popped.
        loops.push_back(kind);
    }
    ~LoopScope() { pop_(); }
    // A copy would pop the same entry a second time.
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    std::function<void()> pop_;
};

std::int64_t keyOf(const platform::Event& event) { return event.virtualKey; }

}  // namespace

Application::Application(platform::Platform& platform) : platform_(platform) {}

Application::~Application() = default;

void Application::beep() { platform_.beep(); }

// The key holds family, size and bold only. A further field of the request that changes the font
// must join the key, or two different requests would share one font.
std::shared_ptr<platform::Font> Application::font(const platform::FontRequest& request) {
    auto key = std::make_tuple(request.family, request.pointSize, request.bold);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) found = fonts_.emplace(key, platform::openFont(request)).first;
    return found->second;
}

// --- Loops ---

void Application::run() {
    LoopScope scope(loops_, LoopKind::Outer);
    const auto anyLoaded = [this] {
        return std::any_of(forms_.begin(), forms_.end(), [](Form* form) { return form->loaded(); });
    };
    while (anyLoaded()) step(platform::Never, LoopKind::Outer);
}

// Nothing is presented here: code that lets events run does so many times in a row (an animation
// pass after every cell), and the loop that runs it presents once it is done.
void Application::doEvents() {
    while (auto event = platform_.pollEvent(context())) dispatch(*event);
    // No loop kind is pushed in this function, so the platform still sees the context of the loop
    // that called it: inside waitUntil() this remains a timed wait.
    fireDueTimers();
}

// done() is tested before the first step, so a condition that already holds returns without
// handling any event. wakeAt() is asked again before each step, and may therefore move as the wait
// goes on.
void Application::waitUntil(const std::function<bool()>& done, const std::function<std::int64_t()>& wakeAt) {
    LoopScope scope(loops_, LoopKind::TimedWait);
    while (!done()) step(wakeAt ? wakeAt() : platform::Never, LoopKind::TimedWait);
}

// Hiding the form ends the loop just as unloading it does. The form is read again after each step,
// so the object must outlive the loop even when a handler closes it.
void Application::runModalLoop(Form* form) {
    LoopScope scope(loops_, LoopKind::Modal);
    while (form->loaded() && form->visible()) step(platform::Never, LoopKind::Modal);
}

void Application::endProgram(int exitCode) { throw EndProgram{exitCode}; }

void Application::step(std::int64_t deadline, LoopKind kind) {
    (void)kind;  // the innermost loop is loops_.back(); context() reads it
    // What changed since the last step is seen before the loop goes to sleep.
    presentForms();
    // The earlier of the two wins: with a deadline of 1000 and a timer due at 800, the wait ends
    // at 800 and the loop's condition is simply tested again.
    deadline = std::min(deadline, nextTimerDue());
    if (auto event = platform_.waitEvent(deadline, context())) dispatch(*event);
    // Runs whether an event came or the wait timed out, so a steady stream of input cannot hold
    // the timers back.
    fireDueTimers();
    presentForms();
}

platform::WaitContext Application::context() const {
    platform::WaitContext context;
    // Only the innermost loop counts: a modal form opened during a timed wait turns this off until
    // its loop ends.
    context.timedWait = !loops_.empty() && loops_.back() == LoopKind::TimedWait;
    return context;
}

// --- Timers ---

void Application::registerTimer(Timer* timer) { timers_.push_back(timer); }
void Application::unregisterTimer(Timer* timer) { erase(timers_, timer); }
// Nothing to refresh: step() works out the next due time anew before each wait.
void Application::timerChanged() {}

std::int64_t Application::nextTimerDue() {
    const std::int64_t now = nowMs();
    std::int64_t next = platform::Never;
    for (Timer* timer : timers_) {
        // An idle timer does not wake the loop; its overdue tick is dropped by fireDueTimers()
        // when something else does.
        if (!timer->armed() || timer->idle()) continue;
        timer->catchUp(now);
        next = std::min(next, timer->dueAt());
    }
    return next;
}

void Application::fireDueTimers() {
    // One round: every timer due now ticks once, earliest due first, ties in creation order. A handler
    // may enable, disable or re-time other timers, so the next one is chosen afresh each time. The
    // tick of an idle timer is dropped in its turn, as a tick that changes nothing would pass.
    const std::int64_t now = nowMs();
    // Each timer gets one turn a round, even if it is due again at once, so the round ends. The
    // time is also fixed at the start. With now at 500 and A due at 480, B and C at 450, the order
    // is B, C, A.
    std::vector<Timer*> fired;
    for (;;) {
        Timer* next = nullptr;
        bool nextIdle = false;
        for (Timer* timer : timers_) {
            if (!timer->armed() || std::find(fired.begin(), fired.end(), timer) != fired.end()) continue;
            const bool idle = timer->idle();
            if (!idle) timer->catchUp(now);
            if (timer->dueAt() > now) continue;
            // The strict comparison leaves the earlier created timer in place on a tie.
            if (!next || timer->dueAt() < next->dueAt()) {
                next = timer;
                nextIdle = idle;
            }
        }
        if (!next) return;
        fired.push_back(next);
        // The handler runs after the scan of timers_ has finished, so it may add or remove timers
        // without upsetting the iteration.
        nextIdle ? next->dropTick(now) : next->fire(now);
    }
}

// --- Forms ---

void Application::registerForm(Form* form) { forms_.push_back(form); }

// The form must leave all three lists, since focus, painting and click handling would otherwise
// follow a pointer to a destroyed form.
void Application::unregisterForm(Form* form) {
    erase(forms_, form);
    erase(shownOrder_, form);
    erase(modalStack_, form);
}

// Forms that exist but are not loaded are found too, so the caller has to test for that.
Form* Application::findForm(const std::string& name) const {
    // The innermost of several forms of one name (nested message boxes) is the one that is open.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->name() == name) return *it;
    return nullptr;
}

Form* Application::topModal() const {
    for (auto it = modalStack_.rbegin(); it != modalStack_.rend(); ++it)
        if ((*it)->loaded() && (*it)->visible()) return *it;
    return nullptr;
}

// An open modal form keeps the keys even when another form is shown after it.
Form* Application::focusedForm() const {
    if (Form* modal = topModal()) return modal;
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it)
        if ((*it)->loaded() && (*it)->visible()) return *it;
    return nullptr;
}

void Application::formShown(Form* form) {
    // Taken out first so that a form stands in the list once, at its latest showing: showing A, B,
    // A leaves B, A.
    erase(shownOrder_, form);
    shownOrder_.push_back(form);
}

void Application::formHidden(Form* form) { erase(shownOrder_, form); }
void Application::pushModal(Form* form) {
    // A modal form belongs to the form below it, so that a click on that one leaves it on top.
    Form* owner = topModal();
    if (!owner) {
        for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
            // The form itself may already be in the list as the latest shown, and must not become
            // its own owner.
            if (*it != form && (*it)->loaded() && (*it)->visible()) {
                owner = *it;
                break;
            }
        }
    }
    if (owner && owner->window() && form->window()) platform_.setWindowOwner(form->window(), owner->window());
    // Pushed only now, because topModal() above would otherwise find this form instead of the one
    // below it.
    modalStack_.push_back(form);
}
void Application::popModal(Form* form) {
    auto it = std::find(modalStack_.rbegin(), modalStack_.rend(), form);
    // A reverse iterator's base() lies one element further on, hence the step first: for B in the
    // stack A, B, base() is the end and next(it).base() is B. Searching from the back removes the
    // innermost entry.
    if (it != modalStack_.rend()) modalStack_.erase(std::next(it).base());
    // The desktop may have given the keyboard to no window of ours when the modal one closed.
    if (Form* next = focusedForm(); next && next->window()) platform_.raiseWindow(next->window());
}

void Application::presentForms() {
    // Without windows nothing is painted here at all, so code that needs a current framebuffer
    // cannot count on this pass.
    if (!platform_.showsWindows()) return;
    for (Form* form : forms_) {
        if (!form->loaded() || !form->visible() || !form->window() || !form->needsPaint()) continue;
        const platform::DirtyRegion changed = form->paint();
        if (!changed.empty()) platform_.presentChanges(form->window(), form->framebuffer(), changed);
    }
}

// Sends whole frames whether or not anything changed, because an exposed window may have lost what
// it showed.
void Application::presentAll() {
    for (Form* form : forms_) {
        if (!form->loaded() || !form->visible() || !form->window()) continue;
        form->paint();
        const auto& frame = form->framebuffer();
        platform_.present(form->window(), frame, platform::Rect{0, 0, frame.width, frame.height});
    }
}

// --- Input ---

void Application::dispatch(const platform::Event& event) {
    switch (event.kind) {
        case platform::EventKind::KeyDown:
        case platform::EventKind::KeyUp:
            dispatchKey(event);
            break;
        case platform::EventKind::MouseDown:
            dispatchMouse(event);
            break;
        case platform::EventKind::ClickControl:
            dispatchClick(event);
            break;
        case platform::EventKind::QuitRequested:
            trace_.event("input", {{"kind", std::string("close")}});
            // The handler may return, and the game then goes on; only without one does closing end
            // the program.
            if (onCloseRequested) {
                onCloseRequested();
            } else {
                endProgram(0);
            }
            break;
        case platform::EventKind::Terminate:
            // Unlike a close request, this does not ask onCloseRequested.
            endProgram(0);
            break;
        case platform::EventKind::Expose:
            presentAll();
            break;
        case platform::EventKind::ScriptEnded:
            if (onScriptEnded) {
                onScriptEnded();
            } else {
                endProgram(0);
            }
            break;
    }
}

// Records input that reached no handler, with the reason. The fields follow the kind of event: a
// key, a position or a target name.
void Application::ignored(std::string_view reason, const platform::Event& event) {
    switch (event.kind) {
        case platform::EventKind::KeyDown:
        case platform::EventKind::KeyUp:
            trace_.event("ignored", {{"reason", std::string(reason)}, {"key", keyOf(event)}});
            break;
        case platform::EventKind::MouseDown:
            trace_.event("ignored",
                         {{"reason", std::string(reason)}, {"x", std::int64_t{event.x}}, {"y", std::int64_t{event.y}}});
            break;
        default:
            trace_.event("ignored", {{"reason", std::string(reason)}, {"target", event.target}});
            break;
    }
}

void Application::dispatchKey(const platform::Event& event) {
    Form* form = focusedForm();
    if (!form) return ignored("no form has the focus", event);
    if (!form->enabled()) return ignored("form " + form->name() + " is disabled", event);
    const int shift = event.shift ? 1 : 0;
    if (event.kind == platform::EventKind::KeyDown) {
        // Traced before delivery, so the input stands ahead of whatever its handler traces.
        trace_.event("input", {{"kind", std::string("keydown")}, {"key", keyOf(event)}, {"form", form->name()}});
        form->deliverKeyDown(event.virtualKey, shift, event.repeat);
    } else {
        trace_.event("input", {{"kind", std::string("keyup")}, {"key", keyOf(event)}, {"form", form->name()}});
        form->deliverKeyUp(event.virtualKey, shift);
    }
}

void Application::dispatchMouse(const platform::Event& event) {
    Form* form = nullptr;
    // There is no break: if several open forms share a window, the latest created one takes the
    // click.
    for (Form* candidate : forms_)
        if (candidate->loaded() && candidate->visible() && candidate->window() == event.window) form = candidate;
    if (!form) return ignored("no form in that window", event);
    if (Form* modal = topModal(); modal && modal != form) return ignored("form " + modal->name() + " is modal", event);
    if (!form->enabled()) return ignored("form " + form->name() + " is disabled", event);
    trace_.event("input", {{"kind", std::string("mousedown")},
                           {"x", std::int64_t{event.x}},
                           {"y", std::int64_t{event.y}},
                           {"form", form->name()}});
    form->deliverClick(event.x, event.y);
}

void Application::dispatchClick(const platform::Event& event) {
    // Split at the first dot: "Main.Door.Left" means control "Door.Left" of form "Main", so a form
    // name with a dot cannot be reached.
    const auto dot = event.target.find('.');
    if (dot == std::string::npos) return ignored("not FORM.CONTROL", event);
    const std::string formName = event.target.substr(0, dot);
    const std::string controlName = event.target.substr(dot + 1);
    Form* form = findForm(formName);
    if (!form || !form->loaded()) return ignored("form " + formName + " is not loaded", event);
    if (!form->visible()) return ignored("form " + formName + " is hidden", event);
    if (!form->enabled()) return ignored("form " + formName + " is disabled", event);
    if (Form* modal = topModal(); modal && modal != form) return ignored("form " + modal->name() + " is modal", event);
    Control* control = form->findControl(controlName);
    if (!control) return ignored("form " + formName + " has no control " + controlName, event);
    // A control can be clicked only if each container around it is visible and enabled too, as
    // with a real mouse; the trace names the one that blocks.
    for (const Control* c = control; c; c = c->container()) {
        if (!c->visible()) return ignored("control " + c->name() + " is hidden", event);
        if (!c->enabled()) return ignored("control " + c->name() + " is disabled", event);
    }
    trace_.event("input", {{"kind", std::string("click")}, {"target", event.target}, {"form", form->name()}});
    // Focus moves before the handler runs, since the handler may close the form; after onClick
    // neither form nor control is touched again.
    if (control->focusable()) form->setFocus(control);
    if (control->onClick) control->onClick();
}

}  // namespace vy::ui
