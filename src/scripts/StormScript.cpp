// The World of Storms, under lightning from the moment the hero enters until he leaves: four floor
// plates let down the bridges to the Storm Crystal, and once the Lens of Truth has been handed over
// the thin rock beside it opens the climb to the Second Storm Crystal.
#include "scripts/StormTables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace storms;

class Storm : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        if (flag(story::shadow::LensHandedOver) == 1) change(HiddenWayOpen);
        if (flag2(story::storm::SecondCrystal) == 1) change(SecondCrystalCleared);
        for (const Plate& plate : Plates) {
            if (flag(plate.pressed) == 1) letDown(plate);
        }
        if (flag(story::storm::CrystalTaken) == 1) change(CrystalCleared);
    }

    // Every trigger is tested in turn; the way out comes last.
    void step() override {
        for (const Plate& plate : Plates) {
            if (flag(plate.pressed) == 0 && walkedAgainst(plate.spot)) {
                letDown(plate);  // shown at the next drawing of the room
                scene(7);
                setFlag(plate.pressed);
            }
        }
        if (flag(story::storm::CrystalTaken) == 0 && walkedAgainst(CrystalSpot)) {
            change(CrystalCleared);
            draw();
            gain("STORM CRYSTAL");
            setFlag2(story::flags2::StormCrystal);
            setFlag(story::storm::CrystalTaken);
            scene(8);
            say("Vy_Ex.bmp", "You got the Storm Crystal! GOOD JOB!");
        }
        if (flag2(story::storm::SecondCrystal) == 0 && walkedAgainst(SecondCrystalSpot)) {
            change(SecondCrystalCleared);
            draw();
            gain("2ND STORM CRYSTAL");
            setFlag2(story::storm::SecondCrystal);
            scene(8);
            say("Vy_Ex.bmp", "You got the Second Storm Crystal! GOOD JOB!");
        }
        // Back onto the door of overworld room (3, 10); the lightning stops before the overworld is drawn.
        if (walkedAgainst(ExitSpot)) {
            loadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "vyOverWorld.bid",
                      OverworldDoor.cell, OverworldDoor.x, OverworldDoor.y, OverworldMusic);
            loadTables("VyOverWorld.gab", "VyOverWorld.gai");
            state().screenFlashing = 0;
            draw();
        }
    }

private:
    void letDown(const Plate& plate) {
        for (int k = 0; k < plate.bridgeTiles; ++k) change(plate.bridge[static_cast<std::size_t>(k)]);
    }
};

}  // namespace

void StormScript(Game& game, ScriptMode mode) { Storm(game).run(mode); }

}  // namespace vy
