// The overworld, second half: the gates, the crystal display, Zuza, the vine and the volcano, the
// picture puzzle, the gold orbs and the RED SWORD, with the entrances of the later worlds.
#include <array>

#include "scripts/OverworldScript.h"
#include "scripts/StoryRules.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace overworld;
using namespace story::flags;
using namespace story::flags2;

class OverworldTwo : public OverworldScript {
public:
    using OverworldScript::OverworldScript;

protected:
    void entry() override {
        if (flag2(RedSword) == 1) apply(swordTaken);
        if (flag2(SkyCrystal) == 1) apply(rubbleCleared);
        if (flag(BendBlockSetIn) == 1) change(bendBlockSetIn);
        if (flag2(GoldOrb4) == 1) change(fourthOrbTaken);
        for (const DisplayPlace& place : crystalDisplay) {
            if (flag2(place.crystal) == 1) change(place.shown);
        }
        if (allSecondCrystals()) apply(displayDoorsOpen);
        if (flag(gateOfTwo.opened) == 1) showOpen(gateOfTwo);
        if (flag(ElectricCrystalTaken) == 1 && flag(WaterTokenTaken) == 1) apply(vuvedasStall);
        if (open(passageD)) showOpen(passageD);
        if (open(passageE)) showOpen(passageE);
        if (flag(ZuzaFreed) == 1) apply(zuzaFree);
        if (flag(BendBlockTaken) == 1) change(bendBlockTaken);
        // With the Fire Crystal Zuza has gone to the vine.
        if (flag2(FireCrystal) == 1) apply(zuzaAtTheVine);
        if (room(picturePuzzle)) setUpPicturePuzzle();
        if (flag(PicturePuzzleSolved) == 1) apply(puzzleGateOpens);
        if (flag(gateOfEight.opened) == 1) showOpen(gateOfEight);
        showGoldOrbs();
    }

    void step() override {
        // 1, 2. The gates.
        tryGate(gateOfTwo);
        tryGate(gateOfEight);

        // 3. Vuveda's hint about the gates.
        if (walkedAgainst(gatesHintPost) && flag(ElectricCrystalTaken) == 1) say("Vy_Vuveda.bmp", GatesHint);

        // 4. The Wall Key.
        if (walkedAgainst(wallKey) && flag2(CarriesWallKey) == 0 && flag(WallKeyFound) == 0) {
            setFlag2(CarriesWallKey);
            setFlag(WallKeyFound);
            gain("Wall Key");
            say("Vy_Tarq.bmp", "I've found the Wall Key!");
        }

        // 5, 6. The warp between the mill and room (10, 1).
        tryWarp(millToTheWell);
        tryWarp(wellToTheMill);

        // 7, 8. Passages D and E of room (10, 1); E needs the Wall Key.
        tryPassage(passageD);
        tryPassage(passageE);

        // 9. The World of Ice draws its first room before its title shows.
        if (walkedAgainst(iceWorldDoor)) {
            openWorld(worldOfIce);
            draw();
            box("The World of Ice");
        }

        // 10. The Lost Level.
        if (walkedAgainst(lostLevelDoor)) enterLostLevel(lostLevel, "The Lost Level");

        // 11. The Turbo Level, once the eighth second crystal is held.
        if (walkedAgainst(turboLevelEntrance) && flag2(ShadowSecondCrystal) == 1)
            enterLostLevel(turboLevel, "The Turbo Level");

        // 12. The Turbo Level's door opens the entrance tile, every time.
        if (walkedAgainst(turboLevelDoor) && flag2(ShadowSecondCrystal) == 1) {
            apply(turboDoorOpens);
            draw();
            scene(7);
        }

        // 13. The laser misses while the Bend Block is not set in.
        if (walkedAgainst(zuzasLaser) && flag(BendBlockSetIn) == 0) scene(13);

        // 14. With the Bend Block set in and carried, the laser opens Zuza's cage.
        if (walkedAgainst(zuzasLaser) && flag(BendBlockSetIn) == 1 && flag2(CarriesBendBlock) == 1 &&
            flag(ZuzaFreed) == 0) {
            scene(14);
            setFlag(ZuzaFreed);
        }

        // 15. The volcano.
        if (walkedAgainst(volcano)) {
            if (flag2(ZuzaSealGiven) == 0) {
                say("Vy_Tarq.bmp", "I think that it would not be wise to enter here quite yet.");
            } else {
                teleport(insideTheVolcano);
                draw();
                music("Volcano.mid");
            }
        }

        // 16. The cage.
        if (walkedAgainst(zuzasCage) && flag(ZuzaFreed) == 0) {
            say("Vy_Tarq.bmp", "Hey! It's another cage! There's someone inside, trying to get out!");
        }

        // 17. Zuza's farewell words; tested before his rescue conversation, so they do not follow it
        // in the same run.
        if (walkedAgainst(zuza) && flag2(ZuzaSealGiven) == 1 && flag2(FireCrystal) == 0) {
            say("Vy_Zuza.bmp", "Above all, remember this: Be brave. Never fear anything.");
        }

        // 18. Zuza's rescue conversation.
        if (walkedAgainst(zuza) && flag(ZuzaGreeted) == 0 && flag2(ZuzaSealGiven) == 0 && flag(ZuzaFreed) == 1) {
            talk(zuzaRescued);
            setFlag2(ZuzaSealGiven);
            setFlag(ZuzaGreeted);
            gain("Zuza Seal");
        }

        // 19. The Looking Glass; Zuza's next words follow at once.
        if (walkedAgainst(zuzaByTheVine) && flag2(FireCrystal) == 1 && flag2(LookingGlassGiven) == 0) {
            talk(lookingGlass);
            setFlag2(LookingGlassGiven);
            gain("Looking Glass");
        }

        // 20. Zuza waits for the Magic Water.
        if (walkedAgainst(zuzaByTheVine) && flag2(FireCrystal) == 1 && flag2(LookingGlassGiven) == 1 &&
            flag2(MagicWater) == 0) {
            say("Vy_Zuza.bmp", "Now, venture on into the world of water. I wish good fortune upon you.");
        }

        // 21. Watering the sprout; Zuza's blessing follows at once.
        if (walkedAgainst(zuzaByTheVine) && flag2(MagicWater) == 1 && flag(SproutWatered) == 0) {
            say("Vy_Zuza.bmp", "Ah, you have magic water! Go on, water the sprout!");
            scene(20);
            talk(sproutWatered);
            setFlag(SproutWatered);
        }

        // 22. Zuza's blessing, with Vuveda's hint once the eighth second crystal is held.
        if (walkedAgainst(zuzaByTheVine) && flag2(MagicWater) == 1 && flag(SproutWatered) == 1) {
            say("Vy_Zuza.bmp", "Be on with your journey. I wish good fortune upon you always.");
            if (flag2(ShadowSecondCrystal) == 1) talk(vuvedasHint);
        }

        // 23. Back from the volcano.
        tryWarp(volcanoBack);

        // 24 to 28. The worlds of Fire, the Sky, the Dead, Storms and Shadows.
        for (const Entrance& entrance : entrances) tryEntrance(entrance);

        // 29. The Bend Block is set into the laser's path; the hero keeps carrying it.
        if (walkedAgainst(bendBlockSlot) && flag2(CarriesBendBlock) == 1 && flag(BendBlockSetIn) == 0) {
            setFlag(BendBlockSetIn);
            change(bendBlockSetIn);
            draw();
            scene(7);
            say("Vy_Tarq.bmp", "It fits! How strange!");
        }

        // 30. The Bend Block is taken.
        if (walkedAgainst(bendBlock) && flag(BendBlockTaken) == 0 && flag2(CarriesBendBlock) == 0) {
            setFlag2(CarriesBendBlock);
            setFlag(BendBlockTaken);
            gain("Bend Block");
            change(bendBlockTaken);
            draw();
            scene(7);
        }

        // 31. The picture puzzle.
        if (room(picturePuzzle) && flag(PicturePuzzleSolved) == 0) playPicturePuzzle();

        // 32 to 36. The gold orbs, in order.
        for (const GoldOrb& orb : goldOrbs) tryGoldOrb(orb);

        // 37. The RED SWORD.
        if (flag2(RedSword) == 0 && walkedAgainst(redSword)) {
            apply(swordTaken);
            draw();
            scene(8);
            say("Vy_ex.bmp", "YES! It's... The RED SWORD! Now you are armed against the red beast!!");
            setFlag2(RedSword);
            gain("RED SWORD");
        }
    }

private:
    bool allSecondCrystals() const {
        for (int k = FirstSecondCrystal; k <= LastSecondCrystal; ++k) {
            if (!(flag2(k) == 1)) return false;
        }
        return true;
    }

    // --- Gates. ---

    void showOpen(const Gate& gate) {
        apply(gate.stage1);
        apply(gate.stage2);
        apply(gate.stage3);
    }
    using OverworldScript::showOpen;

    void tryGate(const Gate& gate) {
        if (!walkedAgainst(gate.place)) return;
        for (int socket : gate.sockets) {
            if (socket != 0 && !(flag(socket) == 1)) return;
        }
        if (!(flag(gate.opened) == 0)) return;
        apply(gate.stage1);
        draw();
        scene(11);
        apply(gate.stage2);
        draw();
        scene(11);
        apply(gate.stage3);
        draw();
        scene(11);
        scene(10);
        say("Vy_Tarq.bmp", gate.text);
        setFlag(gate.opened);
        music("Divazudorev.mid");
    }

    // --- Worlds. ---

    void enterLostLevel(const WorldFiles& files, const char* title) {
        openWorld(files);
        box(title);
        lensOff();
        draw();
    }

    void tryEntrance(const Entrance& entrance) {
        if (!walkedAgainst(entrance.door)) return;
        if (entrance.openedBy != 0 && !(flag(entrance.openedBy) == 1)) return;
        openWorld(entrance.files);
        box(entrance.title);
        if (entrance.beforeDrawing == BeforeDrawing::ScreenFlashing) state().screenFlashing = On;
        draw();
    }

    // --- Gold orbs. ---

    bool orbShownAfter(const GoldOrb& orb) const {
        return (orb.shownAfterList == StoryList::Flags ? flag(orb.shownAfter) : flag2(orb.shownAfter)) == 1;
    }

    // Orb k + 1 shows, as a wall, once orb k has been taken, and orb k's place is cleared; the place
    // of the last orb is cleared once it is taken.
    void showGoldOrbs() {
        for (std::size_t k = 0; k < goldOrbs.size(); ++k) {
            const GoldOrb& orb = goldOrbs[k];
            if (orbShownAfter(orb) && flag2(orb.taken) == 0) {
                if (k > 0) clearOrbPlace(goldOrbs[k - 1]);
                change(orb.xRoom, orb.yRoom, orb.xTile, orb.yTile, "d", WallChange::Wall);
            }
        }
        const GoldOrb& last = goldOrbs.back();
        if (flag2(last.taken) == 1) clearOrbPlace(last);
    }

    void clearOrbPlace(const GoldOrb& orb) {
        change(orb.xRoom, orb.yRoom, orb.xTile, orb.yTile, "8", WallChange::Floor);
    }

    void tryGoldOrb(const GoldOrb& orb) {
        if (!(room(orb.xRoom, orb.yRoom) && target(orb.target) && orbShownAfter(orb) && flag2(orb.taken) == 0)) return;
        clearOrbPlace(orb);
        draw();
        scene(7);
        setFlag2(orb.taken);
        gain(orb.item);
        say("Vy_Tarq.bmp", "I've found a golden orb!");
    }

    // --- The picture puzzle. ---

    ui::ImageCell& puzzleCell(int cell) const { return cell == Hold ? window().imgHero2 : window().Map(cell); }

    // Cell a is given the picture that cell b shows: the same picture, not a copy.
    void movePicture(int a, int b) { puzzleCell(a).setPicture(puzzleCell(b).picture()); }

    // Each row of the grid shows one picture, the picture of its first cell.
    void setUpPicturePuzzle() {
        for (int row : {25, 58, 91}) {
            movePicture(row + 3, row);
            movePicture(row + 6, row);
        }
    }

    void playPicturePuzzle() {
        for (const PuzzleTurn& turn : puzzleTurns) {
            if (!target(turn.target)) continue;
            for (auto [a, b] : turn.moves) movePicture(a, b);
        }
        bool solved = true;
        for (auto [a, b] : puzzleSolvedPairs) {
            solved = solved && window().Map(a).picture() == window().Map(b).picture();
        }
        if (!solved) return;
        scene(7);
        setFlag(PicturePuzzleSolved);
        apply(puzzleGateOpens);
        draw();
    }
};

}  // namespace

void OverworldScriptTwo(Game& game, ScriptMode mode) { OverworldTwo(game).run(mode); }

}  // namespace vy

namespace vy {

void OverworldAfterLoad(Game& game) {
    const GameState& s = game.state;
    FrmGame& window = *game.frmGame;
    bool secondCrystals = true;
    for (int k = story::flags2::FirstSecondCrystal; k <= story::flags2::LastSecondCrystal; ++k)
        secondCrystals = secondCrystals && s.flags2.item(k) == 1;
    if (window.AtPosition(overworld::bombShelter.x, overworld::bombShelter.y, 0) && secondCrystals &&
        s.flags2.item(story::flags2::LostCrystal) == 0) {
        for (const TileChange& change : overworld::shelterTrick) window.ChangePicture(change);
        window.DrawMap();
    }
}

}  // namespace vy
