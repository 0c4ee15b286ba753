#pragma once
// A form whose handlers are set by the test, and a trace sink that keeps the lines.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace vy::test {

class TestForm : public ui::Form {
public:
    TestForm(ui::Application& app, std::string name, int width = 100, int height = 100) : Form(app, std::move(name)) {
        this->width = width;
        this->height = height;
    }
    std::function<void()> loadHandler;
    std::function<void()> unloadHandler;
    std::function<void(int, int)> keyHandler;
    std::vector<int> keys;  // keys that reached onKeyDown

    void onLoad() override {
        if (loadHandler) loadHandler();
    }
    void onUnload() override {
        if (unloadHandler) unloadHandler();
    }
    void onKeyDown(int keyCode, int shift) override {
        keys.push_back(keyCode);
        if (keyHandler) keyHandler(keyCode, shift);
    }
};

// Runs the outer loop (not a timed wait, so input is not held back) until the clock reaches ms.
inline void runUntil(ui::Application& app, std::int64_t ms) {
    TestForm stopper(app, "Stopper");
    ui::Timer stop(stopper, "Stop", static_cast<int>(ms - app.nowMs()), true);
    stop.onTick = [&app] { app.endProgram(0); };
    stopper.load();
    try {
        app.run();
    } catch (const ui::EndProgram&) {
    }
}

class TraceCapture {
public:
    explicit TraceCapture(ui::Application& app) {
        app.trace().setSink(&out_, [&app] { return app.nowMs(); });
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }
    // The lines that contain every one of the fragments.
    std::vector<std::string> matching(std::initializer_list<std::string> fragments) const {
        std::vector<std::string> result;
        for (const std::string& line : lines()) {
            bool all = true;
            for (const std::string& fragment : fragments) all = all && line.find(fragment) != std::string::npos;
            if (all) result.push_back(line);
        }
        return result;
    }

private:
    std::ostringstream out_;
};

}  // namespace vy::test
