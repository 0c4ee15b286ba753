#pragma once
// The application loop. All time comes from its clock (the platform's). There is no busy loop: the
// loop waits in the platform until the next input or the next due timer.
//
// Loops nest. run() is the outer loop; Form::showModal() runs a nested loop that returns when its
// form closes; waitUntil() runs a nested timed wait (a jingle playing out) that returns when its
// condition holds; doEvents() handles what is pending at this moment and returns. The innermost loop
// tells the platform whether a timed wait is running, so that a headless run holds scripted input
// back until jingles and cut-scene waits have played out.
//
// endProgram() ends the program from anywhere: it throws EndProgram, which unwinds every nested loop
// to main(). Game code never catches it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/Codecs.h"
#include "platform/Platform.h"
#include "ui/FaultLog.h"
#include "ui/Picture.h"
#include "ui/Trace.h"

namespace vy::ui {

class Form;
class Timer;

struct EndProgram {
    int exitCode = 0;
};

class Application {
public:
    explicit Application(platform::Platform& platform);
    ~Application();

    platform::Platform& platform() { return platform_; }
    std::int64_t nowMs() { return platform_.nowMs(); }
    Trace& trace() { return trace_; }
    // Where faults in the files the game reads are told (standard error and the trace).
    FaultLog& faults() { return faults_; }
    PictureLibrary& pictures() { return pictures_; }
    // An opened font, one per request for the whole run.
    std::shared_ptr<platform::Font> font(const platform::FontRequest& request);
    void beep();

    // Runs until endProgram() or until no form is loaded any more.
    void run();
    // Handles every event that is pending now and every timer that is due now; returns.
    void doEvents();
    // Handles events until done() holds. wakeAt() tells when done() may next become true (for the
    // clock to move there when nothing else is due); it may return platform::Never.
    void waitUntil(const std::function<bool()>& done, const std::function<std::int64_t()>& wakeAt);
    [[noreturn]] void endProgram(int exitCode = 0);

    // Forms that exist (constructed), in creation order; and the form that takes the keys: the top
    // modal form, else the most recently shown visible form.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* findForm(const std::string& name) const;
    Form* focusedForm() const;

    // Called when the headless input script has run out: the runner writes its dump and ends.
    std::function<void()> onScriptEnded;
    // The player asked to close the game (the window's close button, Alt+F4); without a handler the
    // program ends at once.
    std::function<void()> onCloseRequested;

    // For forms and timers.
    void registerForm(Form* form);
    void unregisterForm(Form* form);
    void formShown(Form* form);
    void formHidden(Form* form);
    void pushModal(Form* form);
    void popModal(Form* form);
    void runModalLoop(Form* form);
    void registerTimer(Timer* timer);
    void unregisterTimer(Timer* timer);
    void timerChanged();

private:
    enum class LoopKind { Outer, Modal, TimedWait };
    void step(std::int64_t deadline, LoopKind kind);
    void dispatch(const platform::Event& event);
    void dispatchKey(const platform::Event& event);
    void dispatchMouse(const platform::Event& event);
    void dispatchClick(const platform::Event& event);
    void ignored(std::string_view reason, const platform::Event& event);
    void presentAll();
    void fireDueTimers();
    void presentForms();
    std::int64_t nextTimerDue();
    // The innermost modal form that is still open (one that has just closed waits for its loop to end).
    Form* topModal() const;
    platform::WaitContext context() const;

    platform::Platform& platform_;
    Trace trace_;
    FaultLog faults_{trace_};
    PictureLibrary pictures_;
    std::vector<Form*> forms_;
    std::vector<Form*> shownOrder_;
    std::vector<Form*> modalStack_;
    std::vector<Timer*> timers_;
    std::vector<LoopKind> loops_;
    std::map<std::tuple<std::string, double, bool>, std::shared_ptr<platform::Font>> fonts_;
};

}  // namespace vy::ui
