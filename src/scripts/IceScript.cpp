// The World of Ice: frozen lakes where the hero slides until something stops him (the engine's
// movement rules), two hot objects that melt two ice cubes, a doorway that opens from its far side, a
// switch that opens a gate in the next room, a snowflake that raises the Ice Crystal in the shrine,
// six one-way runes of travel, and two ways out.
#include <array>

#include "scripts/IceTables.h"
#include "scripts/MovementRows.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace story::ice;
using story::flags::LensHandedOver;

class Ice : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        if (flag(HotObjectATaken) == 1) change(ice::hotObjectAGone);
        if (flag(FirstCubeMelted) == 1) change(ice::iceCubes[0].melted);
        if (flag(HotObjectBTaken) == 1) change(ice::hotObjects[1].pickedUp);
        if (flag(SecondCubeMelted) == 1) change(ice::iceCubes[1].melted);
        if (flag(DoorwayOpen) == 1) apply(ice::doorwayOpen);
        if (flag(SwitchUsed) == 1) apply(ice::switchUsed);
        if (flag(CrystalRevealed) == 1 && flag(CrystalTaken) == 0) change(ice::crystalShown);
        if (flag(CrystalTaken) == 1) change(ice::crystalTaken);
        if (flag2(SecondCrystal) == 1) change(ice::secondCrystalTaken);
        if (flag(LensHandedOver) == 1) change(ice::hiddenPassageOpen);
    }

    void step() override {
        // Each hot object, then the cube it melts.
        for (std::size_t k = 0; k < ice::hotObjects.size(); ++k) {
            pickUpIfThere(ice::hotObjects.at(k));
            meltIfCarried(ice::iceCubes.at(k));
        }
        for (const ice::Teleporter& t : ice::teleporters) {
            if (walkedAgainst(t.from)) {
                teleport(t.to);
                draw();
            }
        }
        if (walkedAgainst(ice::doorway) && flag(DoorwayOpen) == 0) {
            apply(ice::doorwayOpen);
            draw();
            scene(7);
            setFlag(DoorwayOpen);
        }
        if (walkedAgainst(ice::iceSwitch) && flag(SwitchUsed) == 0) {
            setFlag(SwitchUsed);
            apply(ice::switchUsed);
            draw();
            scene(7);
            say("Vy_Tarq.bmp", "I wonder what that did!");
        }
        // The crystal rises in another room; it shows when that room is next drawn.
        if (on(ice::revealSpot) && flag(CrystalRevealed) == 0) {
            scene(7);
            change(ice::crystalShown);
            setFlag(CrystalRevealed);
        }
        if (walkedAgainst(ice::crystal) && flag(CrystalRevealed) == 1 && flag(CrystalTaken) == 0 &&
            flag2(Crystal) == 0) {
            change(ice::crystalTaken);
            draw();
            scene(8);
            setFlag(CrystalTaken);
            setFlag2(Crystal);
            gain("ICE CRYSTAL");
            say("Vy_Ex.bmp", "You got the Ice Crystal! GOOD JOB!");
        }
        if (walkedAgainst(ice::secondCrystal) && flag2(SecondCrystal) == 0) {
            change(ice::secondCrystalTaken);
            draw();
            scene(8);
            setFlag2(SecondCrystal);
            gain("2ND ICE CRYSTAL");
            say("Vy_Ex.bmp", "You got the Second Ice Crystal! GOOD JOB!");
        }
        // The crack comes out at an unexpected place: overworld room (3, 3).
        if (walkedAgainst(ice::crack)) {
            returnToOverworld(ice::crackArrival, "Divazudorev.mid");
            draw();
            say("Vy_Tarq.bmp", "Huh?! How did I get HERE!?");
        }
        // The ring of light: back onto the door of overworld room (9, 1).
        if (walkedAgainst(ice::ring)) {
            returnToOverworld(ice::ringArrival, "LaColord.mid");
            draw();
        }
    }

private:
    void pickUpIfThere(const ice::HotObject& h) {
        if (!(walkedAgainst(h.spot) && flag(h.takenFlag) == 0 && flag2(h.carryFlag) == 0)) return;
        change(h.pickedUp);
        setFlag(h.takenFlag);
        setFlag2(h.carryFlag);
        gain(h.item);
        say("Vy_Tarq.bmp", "Wow! This object is very hot!!");
        draw();
    }

    void meltIfCarried(const ice::IceCube& c) {
        if (!(walkedAgainst(c.spot) && flag(c.meltedFlag) == 0 && flag2(c.carryFlag) == 1)) return;
        say("Vy_Tarq.bmp", "Maybe I can melt this ice cube with this hot object.");
        change(c.melted);
        setFlag(c.meltedFlag);
        draw();
        scene(7);
    }
};

}  // namespace

void IceScript(Game& game, ScriptMode mode) { Ice(game).run(mode); }

// Three rooms of ice. In them a step down from cell 102 or 113 always succeeds, whatever stands
// there, so that the hero can leave a slide at the foot of the ice.
namespace {
constexpr std::array iceSlides{RoomAt{1, 2}, RoomAt{1, 1}, RoomAt{3, 2}};
constexpr std::array iceStepDownCells{102, 113};
}  // namespace
const MovementRules iceMovement{"VYICE", iceSlides, Direction::Down, iceSlides, iceStepDownCells};

}  // namespace vy
