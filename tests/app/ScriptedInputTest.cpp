// The pace of scripted input on the virtual clock: 50 ms between commands, waits, "now" inside timed
// waits, commands held back while a timed wait runs, the end of the script and a stalled run; a
// source that makes the commands as the game goes, and the player taking over from it.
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

// A source that makes the commands as the game goes is asked once the last ones have been delivered
// and the next would be due; a wait it puts first counts from the command before.
TEST(ScriptedInput, ASourceIsAskedForMoreOnceTheNextCommandIsDue) {
    ScriptedRun run("");
    std::vector<std::int64_t> askedAt;
    run.input.setSource([&]() -> std::vector<InputCommand> {
        askedAt.push_back(run.app.nowMs());
        if (askedAt.size() > 3) return {};
        return parseInputScript("wait 100\nkey Right\n", "more.txt");
    });
    run.run();
    EXPECT_EQ(askedAt, (std::vector<std::int64_t>{0, 150, 250, 350}));
    const std::vector<KeyRecord> expected = {{39, 100}, {39, 200}, {39, 300}};
    EXPECT_EQ(run.form.downs, expected);
    EXPECT_EQ(run.endedAt, 350);
}

// On a desktop, a key of the player's own ends the script where it stands: that key is swallowed,
// keys the script holds down are let go, and from then on the player's keys are the game's.
TEST(ScriptedInput, ThePlayersOwnKeyEndsAScriptThatPlaysOnADesktop) {
    struct PlayerPresses : platform::HeadlessPlatform {
        std::vector<std::pair<std::int64_t, int>> keys;  // when, which
        std::optional<platform::Event> waitEvent(std::int64_t deadlineMs, platform::WaitContext context) override {
            if (!keys.empty() && keys.front().first <= deadlineMs) {
                advanceTo(keys.front().first);
                platform::Event press;
                press.kind = platform::EventKind::KeyDown;
                press.virtualKey = keys.front().second;
                keys.erase(keys.begin());
                return press;
            }
            return HeadlessPlatform::waitEvent(deadlineMs, context);
        }
    } player;
    player.keys = {{275, 37}, {400, 40}};
    ScriptedInput input(player, {}, AtScriptEnd::KeepPlaying);
    int asked = 0;
    input.setSource(
        [&] { return parseInputScript(++asked == 1 ? "down Space\n" : "wait 100\nkey Right\n", "demo.txt"); });
    int tookOver = 0;
    input.onPlayerTookOver([&] { ++tookOver; });
    ui::Application app(input);
    struct Form : RecordingForm {
        using RecordingForm::RecordingForm;
        void onKeyUp(int key, int) override { ups.push_back({key, app().nowMs()}); }
        std::vector<KeyRecord> ups;
    } form(app);
    form.onDown = [](int key) {
        if (key == 40) throw ui::EndProgram{0};
    };
    form.show();
    try {
        app.run();
    } catch (const ui::EndProgram&) {
    }
    const std::vector<KeyRecord> downs = {{32, 0}, {39, 100}, {39, 200}, {40, 400}};
    EXPECT_EQ(form.downs, downs);
    EXPECT_EQ(tookOver, 1);
    ASSERT_FALSE(form.ups.empty());
    EXPECT_EQ(form.ups.back(), (KeyRecord{32, 275})) << "the held key is let go when the player takes over";
}

// On a real clock every wake-up comes a little late; keeping the beat, the keys do not drift.
TEST(ScriptedInput, KeysThatComeALittleLateKeepTheirBeatWhenAsked) {
    struct LateWakeUps : platform::HeadlessPlatform {
        std::optional<platform::Event> waitEvent(std::int64_t deadlineMs, platform::WaitContext context) override {
            return HeadlessPlatform::waitEvent(deadlineMs == platform::Never ? deadlineMs : deadlineMs + 5, context);
        }
    };
    for (const bool keepBeat : {false, true}) {
        LateWakeUps late;
        ScriptedInput input(late, parseInputScript("key Right 4\n", "beat.txt"), AtScriptEnd::EndRun);
        if (keepBeat) input.keepTheBeat();
        ui::Application app(input);
        app.onScriptEnded = [] { throw ui::EndProgram{0}; };
        RecordingForm form(app);
        form.show();
        try {
            app.run();
        } catch (const ui::EndProgram&) {
        }
        std::vector<std::int64_t> times;
        for (const KeyRecord& down : form.downs) times.push_back(down.at);
        EXPECT_EQ(times, keepBeat ? (std::vector<std::int64_t>{0, 55, 105, 155})
                                  : (std::vector<std::int64_t>{0, 55, 110, 165}));
    }
}

}  // namespace
}  // namespace vy::app
