// The overworld, first half: the music of each room, the entry rules that rebuild the early story
// and the sockets, and the step triggers from the arrival to the skull's eyes.
#include <array>
#include <initializer_list>

#include "scripts/OverworldScript.h"
#include "scripts/StoryRules.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace overworld;
using namespace story::flags;
using namespace story::flags2;

class OverworldOne : public OverworldScript {
public:
    using OverworldScript::OverworldScript;

protected:
    void entry() override {
        playRoomMusic();

        if (flag(TurboEyeFilled) == 1) change(turboEyeFilled);
        if (flag(LostEyeFilled) == 1) change(lostEyeFilled);
        if (flag(SkullPathOpen) == 1) apply(skullPath);
        if (flag(TrapSprung) == 1) apply(trapWalls);
        if (flag(LeafTaken) == 1) setMessagePoint(6, "68a701");  // the lone tree has nothing more to say
        if (flag(EastSideOpen) == 1) apply(eastSide);
        if (flag(SwitchPressed) == 1) apply(switchChanges);
        if (flag(StraightRunDone) == 1) apply(straightRunDoors);
        if (flag(VuvedaRescued) == 1) {
            apply(vuvedaFree);
            vuvedaSpeaks();
        }
        if (flag(WaterTokenTaken) == 1) {
            for (int point = 15; point <= 24; ++point) setMessagePointActive(point, '0');
            apply(waterTokenBridge);
        }
        if (flag2(WaterCrystal) == 1) {
            apply(vuvedasSignStands);
            apply(ruinsOpen);
            setMessagePoint(25, "73E600");
        }
        if (flag2(CarriesLavaTokenHalfA) == 1 && flag2(CarriesLavaTokenHalfB) == 1) {
            apply(lavaCrossing);
        }
        if (flag(waterSocket.filled) == 1) change(waterSocket.fill);
        if (flag(electricSocket.filled) == 1) change(electricSocket.fill);
        if (open(passageA)) showOpen(passageA);
        if (flag(fireSocket.filled) == 1) change(fireSocket.fill);
        if (flag(iceSocket.filled) == 1) change(iceSocket.fill);
        if (flag(skySocket.filled) == 1) change(skySocket.fill);
        if (flag(deadSocket.filled) == 1) change(deadSocket.fill);
        if (flag(stormSocket.filled) == 1) change(stormSocket.fill);
        if (open(passageC)) showOpen(passageC);
        if (open(passageB)) showOpen(passageB);
        // Seven crystals open the way in room (2, 9); the Shadow Crystal is not needed.
        if (allHeld({WaterCrystal, ElectricCrystal, IceCrystal, FireCrystal, DeathCrystal, StormCrystal, SkyCrystal})) {
            apply(mountainOpens);
        }
        if (flag(shadowSocket.filled) == 1) change(shadowSocket.fill);
    }

    void step() override {
        // 1. The Final puzzle: standing on the cell, not walking against it.
        if (on(finalPuzzleStairs)) {
            openWorld(finalPuzzle);
            box("The Final puzzle");
            draw();
        }

        // 2. The trap.
        if (on(trap) && !(flag(TrapSprung) == 1)) {
            scene(1);
            setFlag(TrapSprung);
        }

        // 3. The leaf opens room (8, 8).
        if (on(leafSpot) && flag2(CarriesLeaf) == 1 && flag(EastSideOpen) == 0) {
            scene(2);
            setFlag(EastSideOpen);
        }

        // 4. The straight run north is completed.
        if (on(straightRunEnd) && state().northRunArmed != Off && flag(StraightRunDone) == 0) {
            scene(4);
            setFlag(StraightRunDone);
        }

        // 5. The World of Water.
        if (walkedAgainst(waterWorldDoor)) {
            openWorld(worldOfWater);
            box("The World of Water");
            draw();
        }

        // 6. The World of Electricity, once the Water Token is taken.
        if (walkedAgainst(electricWorldDoor) && flag(WaterTokenTaken) == 1) {
            openWorld(worldOfElectricity);
            box("The World of Electricity");
            if (flag(WireAConnected) == 1) apply(wireA);
            draw();
        } else if (walkedAgainst(electricWorldDoor) && flag(WaterTokenTaken) == 0) {
            say("Vy_Tarq.bmp", "I do not think it is wise to go here quite yet.");
        }

        // 7, 8. Passages A and B of room (10, 1).
        tryPassage(passageA);
        tryPassage(passageB);

        // 9. The lone tree gives its leaf; its message point goes quiet at the next drawing.
        if (walkedAgainst(loneTree) && flag(LeafTaken) == 0) {
            gain("Lone Tree Leaf");
            setFlag2(CarriesLeaf);
            setFlag(LeafTaken);
        }

        // 10. The switch of room (9, 3).
        if (walkedAgainst(doorSwitch) && flag(SwitchPressed) == 0) {
            apply(switchChanges);
            setFlag(SwitchPressed);
            draw();
            scene(3);
        }

        // 11. The straight run is armed; the key handler disarms it.
        if (walkedAgainst(straightRunSwitch) && flag(StraightRunDone) == 0) {
            change(straightRunArmed);
            state().northRunArmed = On;
            draw();
        }

        // 12. Vuveda is rescued and has things to say.
        if (walkedAgainst(vuvedasLaserSwitch) && flag(VuvedaRescued) == 0) {
            scene(5);
            vuvedaSpeaks();
            setFlag(VuvedaRescued);
        }

        // 13. The Water Token.
        if (walkedAgainst(waterToken) && flag(WaterTokenTaken) == 0 && flag(VuvedaRescued) == 1) {
            gain("Water Token");
            setFlag2(CarriesWaterToken);
            setFlag(WaterTokenTaken);
        }

        // 14 to 20. The warps of room (10, 1), and passage C among them. A warp lands on the cell its
        // partner watches, but TargetCell still names the cell that started it: no bounce.
        tryWarp(fromTheEast);
        tryWarp(backEast);
        tryPassage(passageC);
        tryWarp(fromTheWest);
        tryWarp(backWest);
        tryWarp(fromTheTower);
        tryWarp(backToTower);

        // 21. Vuveda's sign.
        if (walkedAgainst(vuvedasSignPost) && flag2(WaterCrystal) == 1) say("Vy_Vuveda.bmp", VuvedasSign);

        // 22. Lava Token Half A, four steps south of the lone tree.
        if (on(lavaTokenHalfA) && flag2(CarriesLavaTokenHalfA) == 0 && flag2(WaterCrystal) == 1) {
            gain("Lava Token Half A");
            setFlag2(CarriesLavaTokenHalfA);
            setFlag(LavaTokenHalfAFound);
            say("Vy_Tarq.bmp", "I've found half of the Lava Token!");
        }

        // 23 to 30. The sockets.
        for (const Socket& socket : sockets) trySocket(socket);

        // 31. The skull's second eye; filling both eyes ends this half's run.
        if (walkedAgainst(turboEye) && flag2(TurboCrystal) == 1 && flag(TurboEyeFilled) == 0) {
            change(turboEyeFilled);
            draw();
            scene(7);
            setFlag(TurboEyeFilled);
            say("Vy_Tarq.bmp", "It Fits Perfectly!");
            if (flag(LostEyeFilled) == 1 && flag(TurboEyeFilled) == 1) {
                openSkullPath();
                return;
            }
        }

        // 32. The skull's first eye.
        if (walkedAgainst(lostEye) && flag2(LostCrystal) == 1 && flag(LostEyeFilled) == 0) {
            change(lostEyeFilled);
            draw();
            scene(7);
            setFlag(LostEyeFilled);
            say("Vy_Tarq.bmp", "It Fits Perfectly into the eye!");
            if (flag(LostEyeFilled) == 1 && flag(TurboEyeFilled) == 1) openSkullPath();
        }
    }

private:
    void playRoomMusic() {
        for (const MusicGroup& group : musicGroups) {
            for (const RoomAt& at : group.rooms) {
                if (at.x != 0 && room(at.x, at.y)) {
                    music(group.music);
                    return;
                }
            }
        }
    }

    // Vuveda's message point in room (7, 3) and the points 15 to 25 of her trail become active.
    void vuvedaSpeaks() {
        setMessagePoint(13, "73P100");
        for (int point = 15; point <= LastScriptedMessagePoint; ++point) setMessagePointActive(point, '1');
    }

    bool allHeld(std::initializer_list<int> positions) const {
        for (int position : positions) {
            if (!(flag2(position) == 1)) return false;
        }
        return true;
    }

    void trySocket(const Socket& socket) {
        if (!(walkedAgainst(socket.place) && flag2(socket.crystal) == 1)) return;
        if (socket.extra != 0 && !(flag(socket.extra) == 1)) return;
        if (!(flag(socket.filled) == 0)) return;
        change(socket.fill);
        draw();
        scene(7);
        setFlag(socket.filled);
        say("Vy_Tarq.bmp", "It Fits Perfectly!");
    }

    void openSkullPath() {
        setFlag(SkullPathOpen);
        apply(skullPath);
        draw();
        scene(20);
        say("Vy_Tarq.bmp", "It looks like a new path has opened.");
    }
};

}  // namespace

void OverworldScriptOne(Game& game, ScriptMode mode) { OverworldOne(game).run(mode); }

}  // namespace vy

namespace vy {

std::string OverworldMusicFor(const Game& game, const std::string& path) {
    const std::string& folder = game.state.folders.musicPath;
    if (path == folder + "dq2world2.mid" && game.state.flags.item(story::flags::GateOfTwoOpen) == 1)
        return folder + "Divazudorev.mid";
    return path;
}

}  // namespace vy
