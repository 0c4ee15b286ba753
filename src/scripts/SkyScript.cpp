// The World of the Sky: islands of cloud above the overworld, reached by the spirit through the
// Gasha vine. A gold bridge leads north and a cloud arch leads west; two switches choose which of
// the two is open. The two Sacred Flames, one on each side, burn in the sockets of the western
// temple, whose gate then opens the way south to the Sky Crystal. A hole in the clouds of the north
// is a way down: the fall to the overworld.
#include "scripts/SkyTables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace sky;
namespace at = story::sky;

class Sky : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        for (const Flame& flame : flames) {
            if (flag(flame.takenFlag) == 1) change(flame.taken);
        }
        for (const Socket& socket : sockets) {
            if (flag(socket.setFlag) == 1) change(socket.lit);
        }
        if (bothFlamesSet()) change(templeGateOpen);
        if (flag(at::CrystalTaken) == 1) change(crystalTaken);
        if (flag(story::flags::LensHandedOver) == 1) change(hiddenWayOpen);
        if (flag2(at::SecondCrystal) == 1) change(secondCrystalTaken);
    }

    void step() override {
        // The clouds follow the switches' last choice at every key, shown at the next drawing.
        if (state().skyWarpState == BridgeState) apply(bridgeOpen);
        if (state().skyWarpState == ArchState) apply(archOpen);

        for (const Switch& lever : switches) {
            if (walkedAgainst(lever.place)) {
                scene(6);
                state().skyWarpState = static_cast<std::uint8_t>(lever.state);
            }
        }
        for (const Flame& flame : flames) {
            if (walkedAgainst(flame.place) && flag(flame.takenFlag) == 0 && flag2(flame.carryFlag) == 0) {
                takeFlame(flame);
            }
        }
        for (const Socket& socket : sockets) {
            if (walkedAgainst(socket.place) && flag(socket.setFlag) == 0 && flag2(socket.carryFlag) == 1) {
                setFlame(socket);
            }
        }
        // The fall through the hole in the clouds: the hero lands in overworld room (5, 6).
        if (walkedAgainst(holeInTheClouds)) {
            returnToOverworld(fallArrival, "Divazudorev.mid");
            draw();
            say("Vy_Tarq.bmp", "...?\?!! I'm still alive! I survived!");
        }
        if (walkedAgainst(crystal) && flag(at::CrystalTaken) == 0) {
            change(crystalTaken);
            draw();
            gain("SKY CRYSTAL");
            setFlag2(story::flags2::SkyCrystal);
            setFlag(at::CrystalTaken);
            scene(8);
            say("Vy_Ex.bmp", "You got the Sky Crystal! GOOD JOB!");
        }
        if (walkedAgainst(secondCrystal) && flag2(at::SecondCrystal) == 0) {
            change(secondCrystalTaken);
            draw();
            gain("2ND SKY CRYSTAL");
            setFlag2(at::SecondCrystal);
            scene(8);
            say("Vy_Ex.bmp", "You got the Second Sky Crystal! GOOD JOB!");
        }
        // Down the vine onto the sprout of overworld room (7, 6), drawn twice so that the overworld's
        // entry rules have run again when the hero sees it.
        if (walkedAgainst(vineDown)) {
            returnToOverworld(vineArrival, "Divazudorev.mid");
            draw();
            draw();
        }
    }

private:
    bool bothFlamesSet() const { return flag(at::FlameOneSet) == 1 && flag(at::FlameTwoSet) == 1; }

    void takeFlame(const Flame& flame) {
        setFlag(flame.takenFlag);
        setFlag2(flame.carryFlag);
        gain(flame.item);
        change(flame.taken);
        draw();
        scene(7);
        say("Vy_Ex.bmp", "You got a Sacred Flame!");
    }

    // The carried flag stays 1: the flame burns on in its socket and nothing leaves the inventory.
    void setFlame(const Socket& socket) {
        setFlag(socket.setFlag);
        change(socket.lit);
        draw();
        scene(7);
        if (bothFlamesSet()) {
            change(templeGateOpen);
            draw();
        }
    }
};

}  // namespace

void SkyScript(Game& game, ScriptMode mode) { Sky(game).run(mode); }

}  // namespace vy
