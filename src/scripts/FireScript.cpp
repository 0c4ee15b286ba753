// The World of Fire: four levers that put out four curtains of fire for good, a hall whose four
// gates obey four more levers (each shuts every gate and opens its own), a rune that carries the
// hero south with no way back, the Fire Crystal, the Second Fire Crystal behind the rock that opens
// with the Lens of Truth, and the cool ring home.
#include "scripts/FireTables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace story::fire;
using story::flags::LensHandedOver;

class Fire : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        for (const fire::Curtain& c : fire::curtains) {
            if (flag(c.outFlag) == 1) putOut(c);
        }
        if (flag(CrystalTaken) == 1) change(fire::crystalTaken);
        if (flag(LensHandedOver) == 1) change(fire::hiddenPassageOpen);
        if (flag2(SecondCrystal) == 1) change(fire::secondCrystalTaken);
    }

    void step() override {
        if (walkedAgainst(fire::ring)) {
            returnToOverworld(fire::ringArrival, "Volcano.mid");
            draw();
        }
        // The gates change in the tables only; the hall shows them when it is next drawn.
        for (const fire::GateLever& g : fire::gateLevers) {
            if (walkedAgainst(g.lever)) {
                OpenFireGate(g.gate);
                scene(11);
            }
        }
        for (const fire::Curtain& c : fire::curtains) {
            if (walkedAgainst(c.lever) && flag(c.outFlag) == 0) {
                putOut(c);
                draw();
                scene(12);
                setFlag(c.outFlag);
            }
        }
        if (walkedAgainst(fire::crystal) && flag(CrystalTaken) == 0 && flag2(Crystal) == 0) {
            change(fire::crystalTaken);
            draw();
            scene(8);
            setFlag(CrystalTaken);
            setFlag2(Crystal);
            gain("FIRE CRYSTAL");
            say("Vy_Ex.bmp", "You got the Fire Crystal! GOOD JOB!");
        }
        if (walkedAgainst(fire::secondCrystal) && flag2(SecondCrystal) == 0) {
            change(fire::secondCrystalTaken);
            draw();
            scene(8);
            setFlag2(SecondCrystal);
            gain("2ND FIRE CRYSTAL");
            say("Vy_Ex.bmp", "You got the Second Fire Crystal! GOOD JOB!");
        }
        if (on(fire::rune)) {
            teleport(fire::runeLanding);
            draw();
        }
    }

private:
    void putOut(const fire::Curtain& c) {
        fire::forEachCurtainTile(c, [this](const TileChange& t) { change(t); });
    }

    // Shuts every gate of the hall, then opens the given one (1 to 4; any other number opens none).
    void OpenFireGate(int gate) {
        fire::forEachGateChange(gate, [this](const TileChange& t) { change(t); });
    }
};

}  // namespace

void FireScript(Game& game, ScriptMode mode) { Fire(game).run(mode); }

}  // namespace vy
