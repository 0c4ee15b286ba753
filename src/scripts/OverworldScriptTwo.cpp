// The overworld, second half: the gates, the crystal display, Zuza, the vine and the volcano, the
// picture puzzle, the gold orbs and the RED SWORD, with the entrances of the later worlds.
#include <array>

#include "scripts/OverworldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

using namespace overworld;
using namespace story::flags;
using namespace story::flags2;

// --- The gates of room (6, 6): each opens in three stages once its sockets are filled. ---

struct Gate {
    int target;
    std::array<int, 8> sockets;  // Flags positions that must be 1; 0 fills a short list
    std::array<TileChange, 1> stage1;
    std::array<TileChange, 2> stage2;
    std::array<TileChange, 4> stage3;
    const char* text;
    int opened;  // Flags position
};

constexpr TileChange floor(int xTile, int yTile) { return {6, 6, xTile, yTile, "8", "NO"}; }

constexpr Gate gateOfTwo{
    56,
    {WaterSocket, ElectricSocket},
    {floor(1, 6)},
    {floor(1, 7), floor(1, 5)},
    {floor(1, 4), floor(2, 4), floor(1, 8), floor(2, 8)},
    "The Gate of Two is open!",
    GateOfTwoOpen,
};

constexpr Gate gateOfEight{
    6,
    {WaterSocket, ElectricSocket, IceSocket, FireSocket, SkySocket, DeadSocket, StormSocket, ShadowSocket},
    {floor(6, 1)},
    {floor(5, 1), floor(7, 1)},
    {floor(4, 2), floor(8, 2), floor(4, 1), floor(8, 1)},
    "The Gate of Eight is open! YEA! LET'S GO!",
    GateOfEightOpen,
};

// --- The crystal display of room (6, 4): one place for each second crystal, 37 to 44. ---

struct DisplayPlace {
    int crystal;  // Flags2 position
    TileChange shown;
};

// clang-format off
constexpr std::array crystalDisplay{
    //           second crystal  its place and code
    DisplayPlace{37,             {6, 4, 2, 3,  "T", ""}},   // Water
    DisplayPlace{38,             {6, 4, 2, 5,  "W", ""}},   // Electricity
    DisplayPlace{39,             {6, 4, 2, 7,  "[", ""}},   // Ice
    DisplayPlace{40,             {6, 4, 2, 9,  "]", ""}},   // Fire
    DisplayPlace{41,             {6, 4, 10, 3, "^", ""}},   // the Sky
    DisplayPlace{42,             {6, 4, 10, 5, "_", ""}},   // the Dead
    DisplayPlace{43,             {6, 4, 10, 7, "`", ""}},   // Storms
    DisplayPlace{44,             {6, 4, 10, 9, "c", ""}},   // Shadows
};
// clang-format on

// --- The gold orbs: each waits, as a wall, until the one before it has been taken. ---

// Which story list a position is in.
enum class StoryList { Flags, Flags2 };

struct GoldOrb {
    int xRoom, yRoom, xTile, yTile;
    int target;
    StoryList shownAfterList;
    int shownAfter;  // the position in that list that must be 1
    int taken;       // Flags2 position
    const char* item;
};

// clang-format off
constexpr std::array goldOrbs{
    //      room     tile    target  shown after                                  taken             item
    GoldOrb{9, 4,    5, 7,   71,     StoryList::Flags,  GateOfEightOpen,         FirstGoldOrb,     "Gold Orb 1"},
    GoldOrb{10, 8,   6, 9,   94,     StoryList::Flags2, FirstGoldOrb,            FirstGoldOrb + 1, "Gold Orb 2"},
    GoldOrb{7, 9,    6, 6,   61,     StoryList::Flags2, FirstGoldOrb + 1,        FirstGoldOrb + 2, "Gold Orb 3"},
    GoldOrb{6, 2,    2, 2,   13,     StoryList::Flags2, FirstGoldOrb + 2,        FirstGoldOrb + 3, "Gold Orb 4"},
    GoldOrb{1, 10,   2, 6,   57,     StoryList::Flags2, FirstGoldOrb + 3,        FirstGoldOrb + 4, "Gold Orb 5"},
};
// clang-format on

// --- The picture puzzle of room (5, 10): a 3 x 3 grid of view cells. ---

constexpr int Hold = 0;  // imgHero2, which holds the picture a turn moves out

struct PuzzleTurn {
    int target;
    std::array<std::array<int, 2>, 4> moves;  // {a, b}: cell a is given the picture of cell b
};

// clang-format off
constexpr std::array puzzleTurns{
    PuzzleTurn{6,  {{{Hold, 28}, {28, 61}, {61, 94}, {94, Hold}}}},   // the middle column, upwards
    PuzzleTurn{33, {{{Hold, 31}, {31, 28}, {28, 25}, {25, Hold}}}},   // row A, towards the right
    PuzzleTurn{56, {{{Hold, 58}, {58, 61}, {61, 64}, {64, Hold}}}},   // row B, towards the left
    PuzzleTurn{99, {{{Hold, 97}, {97, 94}, {94, 91}, {91, Hold}}}},   // row C, towards the right
};
// clang-format on

// Solved when each of these pairs shows one picture: each column is then a single picture.
constexpr std::array<std::array<int, 2>, 6> puzzleSolvedPairs{
    {{25, 58}, {94, 61}, {97, 64}, {64, 31}, {61, 28}, {91, 58}}};

// --- Warps. ---

// clang-format off
//                           from     walked against  to        cell  music
constexpr Warp millToTheWell{8, 9,    113,            10, 1,    105,  "LaColorD.mid", WarpRedraw::Again};
constexpr Warp wellToTheMill{10, 1,   105,            8, 9,     113,  "S-Wmill.mid",  WarpRedraw::Again};
constexpr Warp volcanoBack  {10, 2,   109,            8, 10,    101,  "dq2world2.mid", WarpRedraw::No};
// clang-format on

// --- Worlds entered here. ---

constexpr WorldFiles worldOfIce{"Vyice.bgx", "Vyice.bbi", "Vyice.anm", "Vyice.exi",
                                "Vyice.bid", "Vyice.gab", "Vyice.gai", "Scripts.aid"};
constexpr WorldFiles lostLevel{"VyLost1.bgx", "VyLost1.bbi", "VyLost1.anm", "VyLost1.exi",
                               "VyLost1.bid", "VyLost1.GAB", "VyLost1.gai", "Scripts.aid"};
constexpr WorldFiles turboLevel{"VyLost2.bgx", "VyLost2.bbi", "VyLost2.anm", "VyLost2.exi",
                                "VyLost2.bid", "VyLost2.GAB", "VyLost2.gai", "Scripts.aid"};

// What happens between the title box and the first drawing of a world.
enum class BeforeDrawing { Nothing, ScreenFlashing };

struct Entrance {
    int xRoom, yRoom, target;
    int openedBy;  // Flags position that must be 1, or 0 for none
    WorldFiles files;
    const char* title;
    BeforeDrawing beforeDrawing;
};

// clang-format off
constexpr std::array entrances{
    Entrance{8, 2,  40, 0,
             {"VyFire.bgx", "VyFire.bbi", "VyFire.anm", "VyFire.exi", "VyFire.bid", "VyFire.gab", "VyFire.gai", "Scripts.aid"},
             "The World of Fire", BeforeDrawing::Nothing},
    Entrance{7, 6,  61, SproutWatered,
             {"VySky.bgx", "VySky.bbi", "VySky.anm", "VySky.exi", "VySky.bid", "VySky.gab", "VySky.gai", "Scripts.aid"},
             "The World of The Sky", BeforeDrawing::Nothing},
    Entrance{7, 10, 28, 0,
             {"VyDead.bgx", "VyDead.bbi", "VyDead.anm", "VyDead.exi", "VyDead.bid", "VyDead.gab", "VyDead.gai", "Scripts.aid"},
             "The World of The Dead", BeforeDrawing::Nothing},
    Entrance{3, 10, 81, 0,
             {"Vystorm.bgx", "VyStorm.bbi", "VyStorm.anm", "VyStorm.exi", "VyStorm.bid", "VyStorm.gab", "VyStorm.gai", "Scripts.aid"},
             "The World of Storms", BeforeDrawing::ScreenFlashing},
    Entrance{4, 1,  83, 0,
             {"Vyshadow.bgx", "VyShadow.bbi", "VyShadow.anm", "VyShadow.exi", "VyShadow.bid", "VyShadow.gab", "VyShadow.gai", "Scripts.aid"},
             "The World of Shadows", BeforeDrawing::Nothing},
};
// clang-format on

// --- Tiles that a trigger changes and the entry rules change again. ---

// Zuza's cage once it is open; the laser switch shows it has fired.
constexpr std::array zuzaFree{
    TileChange{7, 2, 9, 9, "U", ""},   TileChange{7, 2, 6, 3, "Y", "YES"}, TileChange{7, 2, 6, 2, "H", "NO"},
    TileChange{7, 2, 5, 2, "H", "NO"}, TileChange{7, 2, 5, 3, "8", "NO"},
};

// The RED SWORD's place in room (2, 3) once it is taken.
constexpr std::array swordTaken{
    TileChange{2, 3, 3, 9, "4", "NO"},
    TileChange{2, 3, 2, 9, "4", "NO"},
    TileChange{2, 3, 2, 10, "4", "NO"},
    TileChange{2, 3, 3, 10, "4", "NO"},
};

// --- Conversations. ---

constexpr std::array zuzaRescued{
    Line{"Vy_Zuza.bmp",
         "Wow! Finally, I am free! I never thought that someone else would come to this forsaken place. Please, kind "
         "man, tell me your name!"},
    Line{"Vy_Tarq.bmp", "My name is Tarq-Osmund. And what is your name?"},
    Line{"Vy_Zuza.bmp",
         "I am Zuza. I did not come here by my own will. I was taken in my sleep by a strange shadow. I found myself "
         "here."},
    Line{"Vy_Tarq.bmp",
         "A shadow? I've been hearing a lot about this 'shadow'. He's up to something. I am trying to escape this "
         "place to defeat him."},
    Line{"Vy_Zuza.bmp",
         "Well, I will be with you all the way, in repayment for rescuing me. I shall do anything you ask."},
    Line{"Vy_Tarq.bmp", "Do you know where I can find the Sacred Amulet?"},
    Line{"Vy_Zuza.bmp", "I am sorry, my friend, but I have no amulets. But I can give you my crest. Will that work?"},
    Line{"Vy_Ex.bmp", "You got the Zuza Seal!"},
    Line{"Vy_Zuza.bmp",
         "You may keep it for now, but I would like it back. That was given to me by the spirit Zedodu."},
    Line{"Vy_Tarq.bmp",
         "Thank you very much. It was nice to meet you. But if you'd excuse me, I have a volcano to jump into."},
    Line{"Vy_Zuza.bmp",
         "It was a pleasure. I shall see you later then. Above all, remember this: Be brave. Never fear anything."},
};

constexpr std::array lookingGlass{
    Line{"Vy_Zuza.bmp",
         "Hello. I could not help but notice that you have a genuine Gasha vine growing here. How did you plant it? "
         "Where did you find the seed?"},
    Line{"Vy_Tarq.bmp",
         "Um... Actually, I didn't plant it. It's been there since I came here. I have figured that there is "
         "something special about it, but I don't know what."},
    Line{"Vy_Zuza.bmp",
         "Well. Gasha vines are huge vines that grow all the way to the heavens. People use them to climb to the sky "
         "world. This one is premature. You need magic water to make it grow."},
    Line{"Vy_Tarq.bmp", "Magic Water? What is that? I don't think I've run into any of that yet!"},
    Line{"Vy_Zuza.bmp",
         "Of corse you have! Magic water is mixed in with normal water all the time! If there is a plentiful supply "
         "of water somewhere, You're sure to find some magic water there. Do you know of any water sources?"},
    Line{"Vy_Tarq.bmp", "Yes!! There was a whole world of water. I still know how to get there, too."},
    Line{"Vy_Zuza.bmp",
         "Excellent. I will give you this Looking Glass to find magic water. Just reflect the image of the water "
         "with it. Magic water will seem to shine gold."},
    Line{"Vy_Ex.bmp", "You got the Looking Glass!"},
};

constexpr std::array sproutWatered{
    Line{"Vy_Tarq.bmp", "Nothing Happened!"},
    Line{"Vy_Zuza.bmp", "What? Of corse something happened! The stalk grew! Don't you see?"},
    Line{"Vy_Tarq.bmp", "Um... No. I still see a sprout."},
    Line{"Vy_Zuza.bmp",
         "Ahahaha! Of corse you still se a sprout. You cannot physically climb to the sky world, only your spirit "
         "goes there. If you step on it, it will take you there."},
};

constexpr std::array vuvedasHint{
    Line{"Vy_Zuza.bmp",
         "Oh! I almost forgot! Your friend Vuveda wanted me to tell you something. After you obtain all of the "
         "crystals, re-load your game from the bomb shelter and something odd will happen."},
    Line{"Vy_Metabble.bmp",
         "Yes! Yes! He is correct! Also, try taking the long way up the mountain again! The skull's eyes are "
         "keyholes!!"},
    Line{"Vy_Tarq.bmp", "Um... Thanks. I don't know what that all means, but I'll figure it out."},
    Line{"Vy_Metabble.bmp", "BYE!!"},
};

constexpr const char* GatesHint =
    "Hey There! It looks like you need to collect lots of crystals in order to pass through the gates. When you get "
    "the crystals, be sure to put them in the black holes in front of the gates. Only a certain crystal will fit into "
    "each hole. Once enough holes are filled, you should be able to open the gate with your bare hands! Hope that "
    "helps! -Vuveda";

class OverworldTwo : public OverworldScript {
public:
    using OverworldScript::OverworldScript;

protected:
    void entry() override {
        if (flag2(RedSword) == 1) apply(swordTaken);
        if (flag2(SkyCrystal) == 1) change(3, 4, 3, 11, "8", "NO");
        if (flag(BendBlockSetIn) == 1) change(7, 2, 5, 6, "\\");
        if (flag2(FirstGoldOrb + 3) == 1) change(6, 2, 2, 2, "8", "NO");
        for (const DisplayPlace& place : crystalDisplay) {
            if (flag2(place.crystal) == 1) change(place.shown);
        }
        if (allSecondCrystals()) {
            change(6, 4, 6, 7, "5", "NO");
            change(6, 4, 6, 3, "5", "NO");
        }
        if (flag(gateOfTwo.opened) == 1) showOpen(gateOfTwo);
        if (flag(ElectricCrystalTaken) == 1 && flag(WaterTokenTaken) == 1) change(10, 8, 8, 2, "B", "YES");
        if (open(passageD)) showOpen(passageD);
        if (open(passageE)) showOpen(passageE);
        if (flag(ZuzaFreed) == 1) apply(zuzaFree);
        if (flag(BendBlockTaken) == 1) change(8, 10, 8, 3, "8", "NO");
        // With the Fire Crystal Zuza has gone to the vine.
        if (flag2(FireCrystal) == 1) {
            change(7, 6, 9, 6, "Y", "YES");
            change(7, 2, 6, 3, "8", "NO");
        }
        if (room(5, 10)) setUpPicturePuzzle();
        if (flag(PicturePuzzleSolved) == 1) change(5, 10, 11, 6, "8", "NO");
        if (flag(gateOfEight.opened) == 1) showOpen(gateOfEight);
        showGoldOrbs();
    }

    void step() override {
        // 1, 2. The gates.
        tryGate(gateOfTwo);
        tryGate(gateOfEight);

        // 3. Vuveda's hint about the gates.
        if (room(10, 8) && target(19) && flag(ElectricCrystalTaken) == 1) say("Vy_Vuveda.bmp", GatesHint);

        // 4. The Wall Key.
        if (room(4, 7) && target(107) && flag2(CarriesWallKey) == 0 && flag(WallKeyFound) == 0) {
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
        if (room(9, 1) && target(28)) {
            openWorld(worldOfIce);
            draw();
            box("The World of Ice");
        }

        // 10. The Lost Level.
        if (room(9, 9) && target(39)) enterLostLevel(lostLevel, "The Lost Level");

        // 11. The Turbo Level, once the eighth second crystal is held.
        if (room(1, 3) && target(71) && flag2(ShadowSecondCrystal) == 1) enterLostLevel(turboLevel, "The Turbo Level");

        // 12. The Turbo Level's door opens the entrance tile, every time.
        if (room(1, 3) && target(82) && flag2(ShadowSecondCrystal) == 1) {
            change(1, 3, 5, 7, "7", "NO");
            draw();
            scene(7);
        }

        // 13. The laser misses while the Bend Block is not set in.
        if (room(7, 2) && target(97) && flag(BendBlockSetIn) == 0) scene(13);

        // 14. With the Bend Block set in and carried, the laser opens Zuza's cage.
        if (room(7, 2) && target(97) && flag(BendBlockSetIn) == 1 && flag2(CarriesBendBlock) == 1 &&
            flag(ZuzaFreed) == 0) {
            scene(14);
            setFlag(ZuzaFreed);
        }

        // 15. The volcano.
        if (room(8, 10) && target(101)) {
            if (flag2(ZuzaSealGiven) == 0) {
                say("Vy_Tarq.bmp", "I think that it would not be wise to enter here quite yet.");
            } else {
                teleport(10, 2, 109);
                draw();
                music("Volcano.mid");
            }
        }

        // 16. The cage.
        if (room(7, 2) && target(27) && flag(ZuzaFreed) == 0) {
            say("Vy_Tarq.bmp", "Hey! It's another cage! There's someone inside, trying to get out!");
        }

        // 17. Zuza's farewell words; tested before his rescue conversation, so they do not follow it
        // in the same run.
        if (room(7, 2) && target(28) && flag2(ZuzaSealGiven) == 1 && flag2(FireCrystal) == 0) {
            say("Vy_Zuza.bmp", "Above all, remember this: Be brave. Never fear anything.");
        }

        // 18. Zuza's rescue conversation.
        if (room(7, 2) && target(28) && flag(ZuzaGreeted) == 0 && flag2(ZuzaSealGiven) == 0 && flag(ZuzaFreed) == 1) {
            talk(zuzaRescued);
            setFlag2(ZuzaSealGiven);
            setFlag(ZuzaGreeted);
            gain("Zuza Seal");
        }

        // 19. The Looking Glass; Zuza's next words follow at once.
        if (room(7, 6) && target(64) && flag2(FireCrystal) == 1 && flag2(LookingGlassGiven) == 0) {
            talk(lookingGlass);
            setFlag2(LookingGlassGiven);
            gain("Looking Glass");
        }

        // 20. Zuza waits for the Magic Water.
        if (room(7, 6) && target(64) && flag2(FireCrystal) == 1 && flag2(LookingGlassGiven) == 1 &&
            flag2(MagicWater) == 0) {
            say("Vy_Zuza.bmp", "Now, venture on into the world of water. I wish good fortune upon you.");
        }

        // 21. Watering the sprout; Zuza's blessing follows at once.
        if (room(7, 6) && target(64) && flag2(MagicWater) == 1 && flag(SproutWatered) == 0) {
            say("Vy_Zuza.bmp", "Ah, you have magic water! Go on, water the sprout!");
            scene(20);
            talk(sproutWatered);
            setFlag(SproutWatered);
        }

        // 22. Zuza's blessing, with Vuveda's hint once the eighth second crystal is held.
        if (room(7, 6) && target(64) && flag2(MagicWater) == 1 && flag(SproutWatered) == 1) {
            say("Vy_Zuza.bmp", "Be on with your journey. I wish good fortune upon you always.");
            if (flag2(ShadowSecondCrystal) == 1) talk(vuvedasHint);
        }

        // 23. Back from the volcano.
        tryWarp(volcanoBack);

        // 24 to 28. The worlds of Fire, the Sky, the Dead, Storms and Shadows.
        for (const Entrance& entrance : entrances) tryEntrance(entrance);

        // 29. The Bend Block is set into the laser's path; the hero keeps carrying it.
        if (room(7, 2) && target(60) && flag2(CarriesBendBlock) == 1 && flag(BendBlockSetIn) == 0) {
            setFlag(BendBlockSetIn);
            change(7, 2, 5, 6, "\\");
            draw();
            scene(7);
            say("Vy_Tarq.bmp", "It fits! How strange!");
        }

        // 30. The Bend Block is taken.
        if (room(8, 10) && target(30) && flag(BendBlockTaken) == 0 && flag2(CarriesBendBlock) == 0) {
            setFlag2(CarriesBendBlock);
            setFlag(BendBlockTaken);
            gain("Bend Block");
            change(8, 10, 8, 3, "8", "NO");
            draw();
            scene(7);
        }

        // 31. The picture puzzle.
        if (room(5, 10) && flag(PicturePuzzleSolved) == 0) playPicturePuzzle();

        // 32 to 36. The gold orbs, in order.
        for (const GoldOrb& orb : goldOrbs) tryGoldOrb(orb);

        // 37. The RED SWORD.
        if (flag2(RedSword) == 0 && room(2, 3) && target(91)) {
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
        if (!(room(6, 6) && target(gate.target))) return;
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
        if (!(room(entrance.xRoom, entrance.yRoom) && target(entrance.target))) return;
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
                change(orb.xRoom, orb.yRoom, orb.xTile, orb.yTile, "d", "YES");
            }
        }
        const GoldOrb& last = goldOrbs.back();
        if (flag2(last.taken) == 1) clearOrbPlace(last);
    }

    void clearOrbPlace(const GoldOrb& orb) { change(orb.xRoom, orb.yRoom, orb.xTile, orb.yTile, "8", "NO"); }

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
        change(5, 10, 11, 6, "8", "NO");
        draw();
    }
};

}  // namespace

void OverworldScriptTwo(Game& game, int mode) { OverworldTwo(game).run(mode); }

}  // namespace vy
