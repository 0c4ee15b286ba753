// The World of Electricity: a power plant whose lines are broken. Three loose wires mend three lines
// (a door, a gate's line and a teleporter); two floor switches open a store room and a gate; a blue
// key opens a blue door; a stuck junction box works after a kick and opens the way to the Electric
// Crystal. Half of the Lava Token lies on a scrap heap, and with the Lens of Truth a hidden way leads
// to a teleporter and the Second Electric Crystal.
#include <span>

#include "scripts/ElectricTables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"
#include "state/StoryFlags.h"

namespace vy {

namespace {

using namespace story::electric;
using story::flags::ElectricCrystalTaken;
using story::flags::LensHandedOver;
using story::flags::WireAConnected;
using story::flags2::CarriesLavaTokenHalfB;
using story::flags2::ElectricCrystal;

constexpr const char* Tarq = "Vy_Tarq.bmp";
constexpr const char* Announcer = "Vy_Ex.bmp";

class Electric : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        if (flag2(SecondCrystal) == 1) change(electric::secondCrystalTaken);
        if (flag(StoreRoomOpen) == 1) apply(electric::storeRoomDoors);
        if (flag(WireATaken) == 1) change(electric::wireATaken);
        if (flag(WireAConnected) == 1) apply(electric::lineA);
        if (flag(WireBTaken) == 1) change(electric::wireBTaken);
        if (flag(WireBConnected) == 1) apply(electric::lineB);
        if (flag(GateSwitchUsed) == 1) change(electric::gateOpened);
        // No trigger draws the continuation: the first drawing after both are done puts it in place.
        if (flag(GateSwitchUsed) == 1 && flag(WireBConnected) == 1) apply(electric::lineBContinuation);
        if (flag(BlueKeyTaken) == 1) change(electric::blueKeyTaken);
        if (flag(BlueDoorOpened) == 1) change(electric::blueDoorOpened);
        if (flag(WireCTaken) == 1) change(electric::wireCTaken);
        if (flag(WireCConnected) == 1) apply(electric::lineC);
        if (flag(LineKicked) == 1) apply(electric::kickedLine);
        if (flag(ElectricCrystalTaken) == 1) change(electric::crystalTaken);
        if (flag(LensHandedOver) == 1) change(electric::hiddenPassage);
        if (flag2(SecondCrystal) == 1 && flag(LensHandedOver) == 1) change(electric::secondCrystalTaken);
    }

    void step() override {
        // Each trigger is tested once, in this order, against what the ones before it left.
        const electric::Exit& exit = electric::exitDoor;
        if (walkedAgainst(exit.door)) {
            returnToOverworld(exit.arrival, exit.music);
            draw();
        }
        // The store room below opens; it is drawn when the hero goes there.
        if (on(electric::relaySwitch) && flag(StoreRoomOpen) == 0) {
            apply(electric::storeRoomDoors);
            scene(7);
            setFlag(StoreRoomOpen);
        }
        if (standsOn(electric::wireA) && flag(WireATaken) == 0 && flag2(CarriesWireA) == 0) pickUp(electric::wireA);
        if (walkedAgainst(electric::lineACutEnd) && flag(WireAConnected) == 0 && flag2(CarriesWireA) == 1) {
            connect(electric::lineA, WireAConnected);
        }
        if (standsOn(electric::wireB) && flag2(CarriesWireB) == 0 && flag(WireBTaken) == 0) pickUp(electric::wireB);
        if (on(electric::lineBCutEnd) && flag(WireBConnected) == 0 && flag2(CarriesWireB) == 1) {
            connect(electric::lineB, WireBConnected);
        }
        if (on(electric::gateSwitch) && flag(GateSwitchUsed) == 0) {
            setFlag(GateSwitchUsed);
            scene(7);
            change(electric::gateOpened);
            draw();
        }
        if (on(electric::blueKey) && flag2(CarriesBlueKey) == 0 && flag(BlueKeyTaken) == 0) {
            change(electric::blueKeyTaken);
            setFlag(BlueKeyTaken);
            setFlag2(CarriesBlueKey);
            gain("Blue Key");
            say(Tarq, "I've gotten a key.");
            draw();
        }
        if (walkedAgainst(electric::blueDoor) && flag(BlueDoorOpened) == 0 && flag2(CarriesBlueKey) == 1) {
            change(electric::blueDoorOpened);
            setFlag(BlueDoorOpened);
            draw();
        }
        if (standsOn(electric::wireC) && flag(WireCTaken) == 0 && flag2(CarriesWireC) == 0) pickUp(electric::wireC);
        if (on(electric::lineCCutEnd) && flag(WireCConnected) == 0 && flag2(CarriesWireC) == 1) {
            connect(electric::lineC, WireCConnected);
        }
        // Each teleporter leaves the target on the cell that fired it, so the one opposite does not
        // fire until the hero tries another step.
        if (walkedInto(electric::poweredTeleporter) && flag(WireCConnected) == 1) send(electric::poweredTeleporter);
        if (walkedInto(electric::returnTeleporter)) send(electric::returnTeleporter);
        if (walkedInto(electric::vaultTeleporter)) send(electric::vaultTeleporter);
        if (walkedInto(electric::vaultReturn)) send(electric::vaultReturn);
        if (on(electric::lavaTokenHalf) && flag(LavaTokenGuard) == 0 && flag2(CarriesLavaTokenHalfB) == 0) {
            gain("Lava Token Half B");
            setFlag2(CarriesLavaTokenHalfB);
            say(Tarq, "I've found half of the Lava Token!");
        }
        if (walkedAgainst(electric::junctionBox) && flag(LineKicked) == 0) {
            setFlag(LineKicked);
            apply(electric::kickedLine);
            draw();
            scene(7);
            say(Tarq, "Ah HA! See? If it doesn't work, just kick it!");
        }
        if (walkedAgainst(electric::electricCrystal) && flag(ElectricCrystalTaken) == 0 &&
            flag2(ElectricCrystal) == 0) {
            change(electric::crystalTaken);
            draw();
            scene(8);
            setFlag(ElectricCrystalTaken);
            setFlag2(ElectricCrystal);
            gain("ELECTRIC CRYSTAL");
            say(Announcer, "You got the Electric Crystal! GOOD JOB!");
        }
        if (walkedAgainst(electric::secondCrystal) && flag2(SecondCrystal) == 0) {
            change(electric::secondCrystalTaken);
            draw();
            scene(8);
            setFlag2(SecondCrystal);
            gain("2ND ELECTRIC CRYSTAL");
            say(Announcer, "You got the Second Electric Crystal! GOOD JOB!");
        }
    }

private:
    bool standsOn(const electric::Wire& wire) const { return on(wire.place); }
    bool walkedInto(const electric::Teleporter& t) const { return walkedAgainst(t.from); }

    void send(const electric::Teleporter& t) {
        teleport(t.to);
        draw();
    }

    void pickUp(const electric::Wire& wire) {
        change(wire.taken);
        setFlag2(wire.carryFlag2);
        setFlag(wire.takenFlag);
        gain(wire.item);
        scene(9);
        say(Tarq, "Hmm. It's a wire. I wonder what it will do.");
        draw();
    }

    void connect(std::span<const TileChange> line, int connectedFlag) {
        say(Tarq, "I will connect these two wires, using the one I am holding.");
        apply(line);
        draw();
        scene(7);
        setFlag(connectedFlag);
    }
};

}  // namespace

void ElectricScript(Game& game, ScriptMode mode) { Electric(game).run(mode); }

}  // namespace vy
