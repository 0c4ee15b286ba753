// The pace of scripted input on the virtual clock: 50 ms between commands, waits, "now" inside timed
// waits, commands held back while a timed wait runs, the end of the script and a stalled run.
#include <gtest/gtest.h>

#include <functional>

#include "app/ScriptedInput.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace vy::app {
namespace {

struct KeyRecord {
    int key;
    std::int64_t at;
    bool operator==(const KeyRecord&) const = default;
};

class RecordingForm : public ui::Form {
public:
    RecordingForm(ui::Application& app) : ui::Form(app, "FrmGame") {
        width = 100;
        height = 100;
    }
    void onKeyDown(int key, int) override {
        downs.push_back({key, app().nowMs()});
        if (onDown) onDown(key);
    }
    std::vector<KeyRecord> downs;
    std::function<void(int)> onDown;
};

struct ScriptedRun {
    explicit ScriptedRun(const std::string& script)
        : input(headless, parseInputScript(script, "test.txt"), AtScriptEnd::EndRun), app(input), form(app) {
        app.onScriptEnded = [this] {
            endedAt = app.nowMs();
            throw ui::EndProgram{0};
        };
    }
    void run() {
        form.show();
        try {
            app.run();
        } catch (const ui::EndProgram&) {
        }
    }
    platform::HeadlessPlatform headless;
    ScriptedInput input;
    ui::Application app;
    RecordingForm form;
    std::int64_t endedAt = -1;
};

TEST(ScriptedInput, CommandsComeAQuickPlayersPaceApartAndWaitsLetTimePass) {
    ScriptedRun run("key Right 3\nwait 200\nkey Left\nnow Up\nwait 10\nwait 20\nkey Down\n");
    run.run();
    const std::vector<KeyRecord> expected = {{39, 0}, {39, 50}, {39, 100}, {37, 300}, {38, 300}, {40, 350}};
    EXPECT_EQ(run.form.downs, expected);
    EXPECT_EQ(run.endedAt, 350);
}

TEST(ScriptedInput, ATimedWaitHoldsCommandsBackButNotNow) {
    ScriptedRun run("key Space\nnow Up\nkey Down\n");
    run.form.onDown = [&](int key) {
        if (key == 32) run.app.waitUntil([&] { return run.app.nowMs() >= 1000; }, [] { return 1000; });
    };
    run.run();
    const std::vector<KeyRecord> expected = {{32, 0}, {38, 0}, {40, 1000}};
    EXPECT_EQ(run.form.downs, expected);
}

TEST(ScriptedInput, TimeThatPassesTenMinutesWithoutTheNextCommandStallsTheRun) {
    ScriptedRun run("key Space\nkey Down\n");
    run.form.onDown = [&](int) { run.app.waitUntil([] { return false; }, [] { return platform::Never; }); };
    try {
        run.run();
        ADD_FAILURE() << "the run did not stall";
    } catch (const RunStalled& stall) {
        EXPECT_NE(std::string(stall.what()).find("line 2"), std::string::npos) << stall.what();
    }
    EXPECT_EQ(run.app.nowMs(), ScriptedInput::StallMs);
}

TEST(ScriptedInput, AScriptOfWaitsEndsWhenTheyHavePassed) {
    ScriptedRun run("wait 400\nwait 100\n");
    run.run();
    EXPECT_EQ(run.endedAt, 500);
}

TEST(ScriptedInput, AnEmptyScriptEndsAtOnce) {
    ScriptedRun run("# nothing\n");
    run.run();
    EXPECT_TRUE(run.form.downs.empty());
    EXPECT_EQ(run.endedAt, 0);
}

}  // namespace
}  // namespace vy::app
