// The world-script dispatcher: which script runs for which world and mode, and the triggers switch.
#include "engine/EngineRig.h"
#include "scripts/RunWorldScript.h"

namespace vy::test {
namespace {

// What the stand-in scripts were asked to do, in order.
std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}
const char* nameOf(ScriptMode mode) { return mode == ScriptMode::Entry ? "entry" : "step"; }
void record(const char* name, ScriptMode mode) { calls().push_back(std::string(name) + " " + nameOf(mode)); }
void first(Game&, ScriptMode mode) { record("first", mode); }
void second(Game&, ScriptMode mode) { record("second", mode); }
void other(Game&, ScriptMode mode) { record("other", mode); }
void stepsOnly(Game&, ScriptMode mode) { record("steps only", mode); }

constexpr WorldScriptRow table[] = {
    {"DARKNESS", first, second, true},
    {"DARKNESS", other, nullptr, true},  // never reached: the first match runs
    {"VYLOST2", stepsOnly, nullptr, false},
};

TEST(RunWorldScript, RunsTheFirstMatchingWorldInEitherMode) {
    struct Case {
        const char* world;
        std::int16_t triggers;
        ScriptMode mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Darkness", On, ScriptMode::Entry, {"first entry", "second entry"}},
        {"DARKNESS", On, ScriptMode::Step, {"first step", "second step"}},
        {"VYLOST2", On, ScriptMode::Entry, {}},
        {"VyLost2", On, ScriptMode::Step, {"steps only step"}},
        {"VYNOWHERE", On, ScriptMode::Step, {}},
        {"DARKNESS", Off, ScriptMode::Entry, {}},
        {"DARKNESS", Off, ScriptMode::Step, {}},
    };
    for (const Case& c : cases) {
        EngineRig rig;
        rig.state.worldName = c.world;
        rig.state.triggersOn = c.triggers;
        calls().clear();
        RunWorldScript(rig.game, c.mode, table);
        EXPECT_EQ(calls(), c.expected) << c.world << " " << nameOf(c.mode);
    }
}

TEST(TriggersKey, PressedTwiceRestoresTheScriptsAndNoneRunsBetween) {
    EngineRig rig;
    rig.game.runWorldScript = [&rig](ScriptMode mode) { RunWorldScript(rig.game, mode, table); };
    rig.start();
    rig.state.debugMode = On;
    rig.answerBoxes(2);
    calls().clear();
    rig.press('T');  // off: its redraw and its step run nothing
    rig.press(ui::vk::Enter);
    rig.press(ui::vk::Down);
    EXPECT_TRUE(calls().empty());
    rig.press('T');  // on again: its redraw runs the entry half, the key the step half
    EXPECT_EQ(calls(), (std::vector<std::string>{"first entry", "second entry", "first step", "second step"}));
    EXPECT_FALSE(rig.platform.inputLeft());
}

}  // namespace
}  // namespace vy::test
