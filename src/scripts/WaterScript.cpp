// The World of Water: a black key for a black door, two strange objects that fill two rivers when
// thrown in from their jetties, a warp between two pools, the Water Crystal on its isle, and, once
// the Lens of Truth is earned, a hidden way to the Second Water Crystal. The Magic Water shines in
// the spring of room (4, 2) while Zuza asks for it.
#include "scripts/WaterTables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"
#include "state/StoryFlags.h"

namespace vy {

namespace {

using namespace story::water;
using story::flags::LensHandedOver;
using story::flags2::LookingGlassGiven;
using story::flags2::MagicWater;

constexpr const char* Tarq = "Vy_Tarq.bmp";
constexpr const char* Announcer = "Vy_Ex.bmp";

class Water : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        if (flag(BlackKeyTaken) == "1") change(water::blackKeyTaken);
        if (flag(DoorOpened) == "1") change(water::doorOpened);
        if (flag(FirstObjectTaken) == 1) change(water::firstObjectTaken);
        if (flag(FirstRiverFilled) == 1) apply(water::firstRiver);
        if (flag(SecondObjectTaken) == 1) change(water::secondObjectTaken);
        if (flag(SecondRiverFilled) == 1) apply(water::secondRiver);
        if (flag(CrystalTaken) == 1) change(water::crystalTaken);
        if (flag2(LookingGlassGiven) == 1 && flag2(MagicWater) == 0) change(water::magicWaterShown);
        if (flag(LensHandedOver) == 1) change(water::hiddenPassage);
        if (flag2(SecondCrystal) == 1 && flag(LensHandedOver) == 1) change(water::secondCrystalTaken);
    }

    void step() override {
        // Each trigger is tested once, in this order, against what the ones before it left.
        if (walkedAgainst(water::magicSpring) && flag2(LookingGlassGiven) == 1 && flag2(MagicWater) == 0) {
            change(water::magicWaterTaken);
            // Marked as taken before the redraw: the entry rule that shows the Magic Water while it
            // is asked for would otherwise put it back into the spring for every later drawing.
            setFlag2(MagicWater);
            draw();
            scene(7);
            say(Tarq, "I've gotten the Magic Water!");
            gain("Magic Water");
            setFlag(MagicWaterFound);
        }
        if (walkedAgainst(water::blackKey) && flag(BlackKeyTaken) == 0) {
            change(water::blackKeyTaken);
            draw();
            setFlag(BlackKeyTaken, "1");
            say(Tarq, "I've gotten a key.");
            gain("Black Key");
            setFlag2(CarriesBlackKey);
        }
        if (walkedAgainst(water::blackDoor) && flag(DoorOpened) == 0 && flag2(CarriesBlackKey) == 1) {
            change(water::doorOpened);
            draw();
            setFlag(DoorOpened, "1");
        }
        if (walkedAgainst(water::firstObject) && flag(FirstObjectTaken) == 0) {
            say(Tarq, "Wow! What a strange object! I guess I will just take it with me.");
            change(water::firstObjectTaken);
            draw();
            gain("StrangeObjectA");
            setFlag2(CarriesFirstObject);
            setFlag(FirstObjectTaken);
        }
        // The rivers take an object only from the jetty the hero stands on, not from a step towards it.
        if (on(water::firstJetty) && flag(FirstRiverFilled) == 0 && flag2(CarriesFirstObject) == 1) {
            say(Tarq, "On Second thought, This object is too heavy. I'll just throw it into the river.");
            apply(water::firstRiver);
            draw();
            scene(6);
            say(Tarq, "Interesting... Very Interesting.");
            setFlag(FirstRiverFilled);
        }
        // One warp per run at most: the hero lands on the other pool, which the second test would
        // send him back from.
        if (walkedAgainst(water::warpOut.from)) {
            warp(water::warpOut);
        } else if (walkedAgainst(water::warpBack.from)) {
            warp(water::warpBack);
        }
        if (walkedAgainst(water::exitGate.gate)) {
            returnToOverworld(water::exitGate.arrival, water::exitGate.music);
            draw();
        }
        if (walkedAgainst(water::secondObject) && flag(SecondObjectTaken) == 0) {
            say(Tarq, "Wow! This is a weird object! Oh well, I guess I'll just take it with me.");
            change(water::secondObjectTaken);
            draw();
            gain("StrangeObjectB");
            setFlag2(CarriesSecondObject);
            setFlag(SecondObjectTaken);
        }
        if (on(water::secondJetty) && flag(SecondRiverFilled) == 0 && flag2(CarriesSecondObject) == 1) {
            say(Tarq, "Ugh! I've carried this for too long! I'll just throw it into the river.");
            apply(water::secondRiver);
            draw();
            scene(6);
            setFlag(SecondRiverFilled);
        }
        if (walkedAgainst(water::waterCrystal.place) && flag(CrystalTaken) == 0) take(water::waterCrystal);
        if (walkedAgainst(water::secondWaterCrystal.place) && flag2(SecondCrystal) == 0)
            take(water::secondWaterCrystal);
    }

private:
    void warp(const water::Warp& w) { teleport(w.to); }

    // The dais is cleared and made passable, then the crystal is the hero's.
    void take(const water::Crystal& crystal) {
        change(crystal.taken);
        draw();
        gain(crystal.item);
        setFlag2(crystal.hasFlag2);
        if (crystal.takenFlag != 0) setFlag(crystal.takenFlag);
        scene(8);
        say(Announcer, crystal.message);
    }
};

}  // namespace

void WaterScript(Game& game, ScriptMode mode) { Water(game).run(mode); }

}  // namespace vy
