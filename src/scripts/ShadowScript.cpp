// The World of Shadows: the way through the dark to the Shadow Crystal, whose taking wakes the
// Guardian of the Lens of Truth; on a later visit with the five gold orbs he hands the Lens over, and
// with it the hidden way in the cold hall opens to the Second Shadow Crystal.
#include "scripts/ShadowTables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"
#include "state/StoryFlags.h"

namespace vy {

namespace {

using namespace shadows;
namespace own = story::shadow;

constexpr int FifthGoldOrb = story::flags2::FirstGoldOrb + 4;

class Shadow : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        if (flag2(story::flags2::ShadowSecondCrystal) == 1) change(SecondCrystalCleared);
        if (flag(own::CrystalTaken) == 1) change(CrystalCleared);
        if (flag(own::LensHandedOver) == 1) change(HiddenWayOpen);
    }

    // Trigger 1 ends outside; the later ones then no longer match, as the hero is in overworld room
    // (4, 1).
    void step() override {
        if (flag(own::CrystalTaken) == 0 && walkedAgainst(CrystalSpot)) takeCrystal();
        if (flag2(story::flags2::ShadowSecondCrystal) == 0 && walkedAgainst(SecondCrystalSpot)) takeSecondCrystal();
        if (walkedAgainst(ExitSpot)) leave();
        if (flag2(FifthGoldOrb) == 1 && flag(own::LensHandedOver) == 0 && walkedAgainst(CrystalSpot)) handOverLens();
    }

private:
    void sayAll(std::span<const Line> lines) {
        for (const Line& line : lines) say(line.portrait, line.text);
    }

    void takeCrystal() {
        change(CrystalCleared);
        draw();
        gain("SHADOW CRYSTAL");
        setFlag2(story::flags2::ShadowCrystal);
        setFlag(own::CrystalTaken);
        scene(8);
        sayAll(CrystalScene);
        leave();
    }

    void takeSecondCrystal() {
        change(SecondCrystalCleared);
        draw();
        gain("2ND SHADOW CRYSTAL");
        setFlag2(story::flags2::ShadowSecondCrystal);
        scene(8);
        say(SecondCrystalLine.portrait, SecondCrystalLine.text);
    }

    void handOverLens() {
        sayAll(LensScene);
        setFlag2(story::flags2::CarriesLens);
        setFlag(own::LensHandedOver);
        gain("THE LENS OF TRUTH");
    }

    // Back onto the door of overworld room (4, 1).
    void leave() {
        returnToOverworld(OverworldDoor, OverworldMusic);
        draw();
    }
};

}  // namespace

void ShadowScript(Game& game, ScriptMode mode) { Shadow(game).run(mode); }

}  // namespace vy
