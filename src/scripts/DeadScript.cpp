// The World of the Dead: a crypt under the overworld's graveyard. From the entrance hall a slide
// over ghostly mist leads to the hall of levers, whose two levers choose which gate of the crossing
// south of the entrance stands open. A blue and a red skull block the way, each missing its tooth;
// the teeth lie among the graves, and behind each skull a floor plate opens a passage elsewhere. The
// red trail ends at the Death Crystal; with the Lens of Truth a hidden way in the west leads over a
// second slide to the Second Death Crystal.
#include <array>

#include "scripts/DeadTables.h"
#include "scripts/MovementRows.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace dead;
namespace at = story::dead;

class Dead : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        if (flag2(at::SecondCrystal) == 1) change(secondCrystalTaken);
        if (flag(story::flags::LensHandedOver) == 1) change(hiddenWayOpen);
        for (const SkullTrail& trail : trails) {
            if (flag(trail.explodedFlag) == 1) change(trail.burst);
            if (flag(trail.plateFlag) == 1) change(trail.passage);
        }
        if (flag(at::CrystalTaken) == 1) change(crystalTaken);
    }

    void step() override {
        for (const Lever& lever : levers) {
            if (walkedAgainst(lever.place)) apply(lever.changes);
        }
        for (const SkullTrail& trail : trails) followTrail(trail);
        if (walkedAgainst(crystal) && flag(at::CrystalTaken) == 0 && flag2(story::flags2::DeathCrystal) == 0) {
            change(crystalTaken);
            draw();
            scene(8);
            setFlag(at::CrystalTaken);
            setFlag2(story::flags2::DeathCrystal);
            gain("DEATH CRYSTAL");
            say("Vy_Ex.bmp", "You got the Death Crystal! GOOD JOB!");
        }
        if (walkedAgainst(secondCrystal) && flag2(at::SecondCrystal) == 0) {
            change(secondCrystalTaken);
            draw();
            scene(8);
            setFlag2(at::SecondCrystal);
            gain("2ND DEATH CRYSTAL");
            say("Vy_Ex.bmp", "You got the Second Death Crystal! GOOD JOB!");
        }
        // Up the stairs: back onto the door of overworld room (7, 10).
        if (walkedAgainst(stairsUp)) {
            loadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "vyOverWorld.bid",
                      stairsArrival.cell, stairsArrival.x, stairsArrival.y, "A-Tomb.mid");
            loadTables("VyOverWorld.gab", "VyOverWorld.gai");
            draw();
        }
    }

private:
    // The tooth, the skull without it (a hint every time), the skull with it, the plate behind it.
    void followTrail(const SkullTrail& trail) {
        if (on(trail.tooth) && flag2(trail.toothFlag) == 0) {
            setFlag2(trail.toothFlag);
            gain(trail.toothItem);
            say("Vy_Tarq.bmp", trail.toothFound);
        }
        const bool atSkull = walkedAgainst(trail.skull);
        if (atSkull && flag2(trail.toothFlag) == 0) say("Vy_Tarq.bmp", trail.missingTooth);
        if (atSkull && flag(trail.explodedFlag) == 0 && flag2(trail.toothFlag) == 1) {
            change(trail.burst);
            setFlag(trail.explodedFlag);
            draw();
            scene(11);
            say("Vy_Tarq.bmp", "It exploded!");
        }
        if (on(trail.plate) && flag(trail.plateFlag) == 0) {
            setFlag(trail.plateFlag);
            if (trail.jingleBeforePassage) scene(7);
            change(trail.passage);  // in another room: seen when that room is drawn
            if (!trail.jingleBeforePassage) scene(7);
        }
    }
};

}  // namespace

void DeadScript(Game& game, ScriptMode mode) { Dead(game).run(mode); }

// The two rooms of ghostly mist, where the hero drifts on; no step always passes.
namespace {
constexpr std::array deadSlides{RoomAt{1, 1}, RoomAt{4, 1}};
}  // namespace
const MovementRules deadMovement{"VYDEAD", deadSlides, Direction::Down, {}, {}};

}  // namespace vy
