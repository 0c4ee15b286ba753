// The first lost level: a maze of floor switches that open walls, paired teleport cells, a door that
// opens and shuts, a straight run east, a combination lock and a trail of eight marks, with the Lost
// Crystal at its end. It has no entry rules, so every visit starts from the data files; the lock and
// the trail keep their state for the whole run of the program.
#include <algorithm>

#include "scripts/Lost1Tables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"
#include "state/StoryFlags.h"

namespace vy {

namespace {

using namespace lost1;

class LostOne : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void step() override {
        if (room(RunStartX, RunStartY)) state().eastRunArmed = On;
        for (const MazeRule& rule : firstMazeRules) follow(rule);
        if (room(DoorRoomX, DoorRoomY) && target(DoorOpenCell)) {
            change(doorOpens);
            draw();
            scene(12);
        }
        if (room(DoorRoomX, DoorRoomY) && target(DoorShutCell)) {
            change(doorShuts);
            draw();
        }
        if (room(LockWakeRoomX, LockWakeRoomY) && state().lockOpened == Off) state().lockArmed = On;
        if (room(LockRoomX, LockRoomY)) combinationLock();
        for (const MazeRule& rule : secondMazeRules) follow(rule);
        for (std::size_t k = 0; k < trail.size(); ++k) trailMark(k + 1, trail[k]);
        straightRunReward();
        if (room(CrystalHallX, CrystalHallY) && target(CrystalHallSwitch)) {
            apply(crystalHallGate);
            scene(11);
            draw();
        }
        if (room(CrystalRoomX, CrystalRoomY) && target(CrystalCell)) lostCrystal();
    }

private:
    void follow(const MazeRule& rule) {
        if (!room(rule.x, rule.y) || !target(rule.target)) return;
        if (rule.kind == RuleKind::Teleport) {
            teleport(rule.toX, rule.toY, rule.toCell);
            return;
        }
        apply(rule.opens);
        apply(rule.opensToo);
        if (rule.redraw) draw();
        scene(7);
    }

    // Three stones in order open the lock's gate, once the lock is awake; a stone out of turn starts
    // it over, and the second stone out of turn is simply ignored.
    void combinationLock() {
        GameState& s = state();
        const auto reset = [&s] {
            s.lockStep1 = false;
            s.lockStep2 = false;
            s.lockStep3 = Off;
        };
        if (target(LockFirst)) {
            if (s.lockStep3 == Off && !s.lockStep2 && !s.lockStep1)
                s.lockStep1 = true;
            else
                reset();
        }
        if (target(LockSecond) && s.lockStep1 && !s.lockStep2 && s.lockStep3 == Off) s.lockStep2 = true;
        if (target(LockThird)) {
            if (s.lockStep3 == Off && s.lockStep2 && s.lockStep1)
                s.lockStep3 = On;
            else
                reset();
        }
        if (std::find(lockResetCells.begin(), lockResetCells.end(), targetCell()) != lockResetCells.end()) reset();
        if (s.lockStep1 && s.lockStep2 && s.lockStep3 == On && s.lockArmed == On && s.lockOpened == Off) {
            apply(lockRoomLower);
            draw();
            scene(7);
            s.lockOpened = On;
        }
    }

    // Mark number n lights when the hero stands on it right after the mark before it.
    void trailMark(std::size_t n, const TrailMark& mark) {
        auto& steps = state().trailSteps;
        if (!on(mark.x, mark.y, mark.cell) || (n > 1 && steps[n - 1] != On) || steps[n] != Off) return;
        steps[n] = On;
        apply(mark.lights);
        draw();
        scene(20);
        if (mark.opens.empty()) return;
        apply(mark.opens);
        if (mark.redrawAfterOpening) draw();
        scene(6);
    }

    // Reaching room (6, 5) with the straight run still armed opens a way up into room (6, 4), once.
    void straightRunReward() {
        auto& steps = state().trailSteps;
        if (!room(RunEndX, RunEndY) || state().eastRunArmed != On || steps[0] != Off) return;
        steps[0] = On;
        apply(runRewardWay);
        scene(6);
    }

    void lostCrystal() {
        change(crystalTaken);
        draw();
        scene(8);
        setFlag2(story::flags2::LostCrystal);
        gain("LOST CRYSTAL");
        say("Vy_Ex.bmp", "You got the Lost Crystal! EXCELLENT!! You are one of the few.");
        say("Vy_Ex.bmp", "You will now be taken outside...");
        // Room (6, 6) of the overworld is drawn twice, so that the Gate of Eight shows open.
        returnToOverworld(BackCell, BackX, BackY, BackMusic);
        draw();
        draw();
    }
};

}  // namespace

// Step mode only; in entry mode the level does nothing.
void Lost1Script(Game& game, ScriptMode mode) { LostOne(game).run(mode); }

}  // namespace vy
