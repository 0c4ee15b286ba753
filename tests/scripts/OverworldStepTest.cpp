// The overworld's step triggers: what walking against things does, in which order, and what a run
// goes on to test after a warp or a world switch.
#include "scripts/OverworldRig.h"

namespace vy::test {
namespace {

using Story = std::vector<std::string>;
using ui::vk::Down;
using ui::vk::Left;
using ui::vk::Right;
using ui::vk::Up;

// Cell number of tile (x, y).
constexpr int cell(int x, int y) { return x + 11 * (y - 1); }

// A linear search that stops at the first equal entry, so duplicates do not matter and an empty
// list gives false. The tests use it where an item's place in the inventory is of no interest;
// where the newest entry matters they look at items().back() instead.
bool holds(const List& list, const std::string& item) {
    for (const Value& v : list.items()) {
        if (v == item) return true;
    }
    return false;
}

// --- Zuza: what one run says when a trigger sets what the next one needs. ---

const Story zuzaRescue{
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): long lines are split into adjacent literals
    "Vy_Zuza.bmp: Wow! Finally, I am free! I never thought that someone else would come to this forsaken place. "
    "Please, kind man, tell me your name!",
    "Vy_Tarq.bmp: My name is Tarq-Osmund. And what is your name?",
    "Vy_Zuza.bmp: I am Zuza. I did not come here by my own will. I was taken in my sleep by a strange shadow. I "
    "found myself here.",
    "Vy_Tarq.bmp: A shadow? I've been hearing a lot about this 'shadow'. He's up to something. I am trying to escape "
    "this place to defeat him.",
    "Vy_Zuza.bmp: Well, I will be with you all the way, in repayment for rescuing me. I shall do anything you ask.",
    "Vy_Tarq.bmp: Do you know where I can find the Sacred Amulet?",
    "Vy_Zuza.bmp: I am sorry, my friend, but I have no amulets. But I can give you my crest. Will that work?",
    "Vy_Ex.bmp: You got the Zuza Seal!",
    "Vy_Zuza.bmp: You may keep it for now, but I would like it back. That was given to me by the spirit Zedodu.",
    "Vy_Tarq.bmp: Thank you very much. It was nice to meet you. But if you'd excuse me, I have a volcano to jump "
    "into.",
    "Vy_Zuza.bmp: It was a pleasure. I shall see you later then. Above all, remember this: Be brave. Never fear "
    "anything.",
};
// These words also end the last line of zuzaRescue, but that line begins with "It was a pleasure",
// so a comparison of whole lines tells the two apart. A substring test would take the end of the
// conversation for the farewell.
const std::string zuzaFarewell = "Vy_Zuza.bmp: Above all, remember this: Be brave. Never fear anything.";
const std::string zuzaWaits = "Vy_Zuza.bmp: Now, venture on into the world of water. I wish good fortune upon you.";
const std::string zuzaBlesses = "Vy_Zuza.bmp: Be on with your journey. I wish good fortune upon you always.";

// Keeps the order of the parts and of the lines within each. An empty part adds nothing, so
// joining two empty stories is again the empty story, which the silent rows of
// ClosedEntrancesLoadNothing rely on.
Story joined(std::initializer_list<Story> parts) {
    Story all;
    for (const Story& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The rescue conversation sets the flag the farewell words need, but they are tested before it: they
// come only at the next key.
TEST(OverworldZuza, RescueConversationIsNotFollowedByTheFarewell) {
    // Each test builds its own rig, and loops build one per case, so flags, inventory and map
    // changes from one case cannot open or close anything in the next.
    OverworldRig rig;
    // Flag 52 is the one the laser sets when it frees Zuza, see OverworldLaser; setting it here
    // starts the test just after the rescue.
    rig.setFlag(52);
    rig.enterOverworld();
    // The step starts on cell 39 and goes Up, which is one row of 11 less: 39 - 11 = 28. The
    // triggers are known by that target cell, while the tests pass the neighbouring cell the hero
    // starts from.
    rig.walkAgainst(7, 2, cell(6, 4), Up);
    // The whole story is compared, not just its beginning, so a farewell spoken in the same run
    // would show up as one line too many.
    EXPECT_EQ(rig.story(), zuzaRescue);
    EXPECT_EQ(rig.state.flags2.item(20), 1);
    EXPECT_EQ(rig.state.flags.item(53), 1);
    EXPECT_TRUE(holds(rig.state.inventory, "Zuza Seal"));

    // standStill adds to the trace that is already there. Emptying it first leaves only what the
    // next keys cause, so the long conversation need not be repeated in the expectation.
    rig.traceLines.str("");
    rig.standStill();
    rig.standStill();
    // Two keys give two farewells: the words have no once-only flag of their own and come again as
    // long as the hero stays there.
    EXPECT_EQ(rig.story(), (Story{zuzaFarewell, zuzaFarewell}));
}

TEST(OverworldZuza, TheLookingGlassIsFollowedByZuzasWaitingWords) {
    OverworldRig rig;
    // Second flag 19 without 24 and 25 selects the Looking Glass conversation. With all three set,
    // the same step from cell 65 to cell 64 leads to the watering instead, as the next test shows.
    rig.setFlag2(19);
    rig.enterOverworld();
    rig.walkAgainst(7, 6, cell(10, 6), Left);
    const Story story = rig.story();
    // Must be an ASSERT: the lines below index up to story[8], and reading past the end of a
    // shorter vector is undefined behaviour.
    ASSERT_EQ(story.size(), 9u);
    EXPECT_EQ(story[0],
              "Vy_Zuza.bmp: Hello. I could not help but notice that you have a genuine Gasha vine growing here. How "
              "did you plant it? Where did you find the seed?");
    EXPECT_EQ(story[7], "Vy_Ex.bmp: You got the Looking Glass!");
    EXPECT_EQ(story[8], zuzaWaits);
    EXPECT_TRUE(holds(rig.state.inventory, "Looking Glass"));
    // Zuza stands at the vine as a wall: the hero did not move.
    EXPECT_EQ(rig.state.index, cell(10, 6));

    rig.traceLines.str("");
    rig.standStill();
    // The gift is given once, but the waiting words return at the next key. Only the last of the
    // nine lines is therefore expected here.
    EXPECT_EQ(rig.story(), Story{zuzaWaits});
}

TEST(OverworldZuza, WateringTheSproutIsFollowedByTheBlessing) {
    const Story watering{
        "Vy_Zuza.bmp: Ah, you have magic water! Go on, water the sprout!",
        "scene 20",
        "Vy_Tarq.bmp: Nothing Happened!",
        "Vy_Zuza.bmp: What? Of corse something happened! The stalk grew! Don't you see?",
        "Vy_Tarq.bmp: Um... No. I still see a sprout.",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line split in two
        "Vy_Zuza.bmp: Ahahaha! Of corse you still se a sprout. You cannot physically climb to the sky world, only your "
        "spirit goes there. If you step on it, it will take you there.",
    };
    // Kept apart from the watering because it belongs to the blessing: it comes only when second
    // flag 44 is set, and then it is repeated with the blessing at later keys.
    const Story hint{
        "Vy_Zuza.bmp: Oh! I almost forgot! Your friend Vuveda wanted me to tell you something. After you obtain all of "
        "the crystals, re-load your game from the bomb shelter and something odd will happen.",
        "Vy_Metabble.bmp: Yes! Yes! He is correct! Also, try taking the long way up the mountain again! The skull's "
        "eyes are keyholes!!",
        "Vy_Tarq.bmp: Um... Thanks. I don't know what that all means, but I'll figure it out.",
        "Vy_Metabble.bmp: BYE!!",
    };
    // Runs the same steps without and with second flag 44. Only the tail of the story may differ
    // between the two; the watering itself must be identical.
    for (bool shadowSecondCrystal : {false, true}) {
        OverworldRig rig;
        rig.setFlags2({19, 24, 25});
        if (shadowSecondCrystal) rig.setFlag2(44);
        rig.enterOverworld();
        rig.walkAgainst(7, 6, cell(10, 6), Left);
        const Story blessing = shadowSecondCrystal ? joined({{zuzaBlesses}, hint}) : Story{zuzaBlesses};
        EXPECT_EQ(rig.story(), joined({watering, blessing})) << shadowSecondCrystal;
        // Flag 62 is what the Sky's entrance in this same room asks for, so a watering that failed
        // to set it would leave that world closed.
        EXPECT_EQ(rig.state.flags.item(62), 1);

        rig.traceLines.str("");
        rig.standStill();
        // The watering must not play again, while the blessing, with the hint if it applies, does.
        // This separates the part guarded by a flag from the part that depends only on where the
        // hero stands.
        EXPECT_EQ(rig.story(), blessing);
    }
}

// --- Warps. ---

TEST(OverworldWarps, LandOnThePartnersCellWithoutBouncingBack) {
    // The from fields give the room, the cell before the warp and the key that leads onto it; the
    // to fields give the room and cell where the hero must arrive. Both rooms are written as x, y.
    struct WarpCase {
        int fromX, fromY, fromCell, key;
        int toX, toY, toCell;
        const char* music;
        int draws;
    };
    // The rows come in pairs, there and back. In the first, cell 62 and Right lead onto 63 of room
    // (10, 7) and land on 65 of room (10, 1); in the second, cell 66 and Left lead onto that 65
    // and land on 63. Each landing cell is thus itself a warp, which is why bouncing back is
    // possible at all.
    const std::vector<WarpCase> warps{
        {10, 7, cell(7, 6), Right, 10, 1, 65, "LaColorD.mid", 2},
        {10, 1, cell(11, 6), Left, 10, 7, 63, "dq2world2.mid", 2},
        {2, 8, cell(4, 6), Right, 10, 1, 57, "LaColorD.mid", 2},
        {10, 1, cell(1, 6), Right, 2, 8, 60, "dq2world2.mid", 2},
        {4, 2, cell(9, 4), Right, 10, 1, 17, "LaColorD.mid", 2},
        {10, 1, cell(6, 1), Down, 4, 2, 43, "A-Btower.mid", 2},
        {8, 9, cell(3, 10), Down, 10, 1, 105, "LaColorD.mid", 2},
        {10, 1, cell(6, 11), Up, 8, 9, 113, "s-wmill.mid", 2},  // the room's own piece, the same by name
        {10, 2, cell(9, 10), Right, 8, 10, 101, "dq2world2.mid", 1},
        {8, 10, cell(1, 10), Right, 10, 2, 109, "Volcano.mid", 2},  // with the Zuza Seal
    };
    for (const WarpCase& w : warps) {
        OverworldRig rig;
        // Needed only by the last row, whose way into room (10, 2) is refused without the seal. It
        // is set for all rows so that they share one body.
        rig.setFlag2(20);
        rig.enterOverworld();
        rig.walkAgainst(w.fromX, w.fromY, w.fromCell, w.key);
        const std::string name =
            std::to_string(w.fromX) + "," + std::to_string(w.fromY) + " cell " + std::to_string(w.fromCell);
        EXPECT_TRUE(rig.frm.AtPosition(w.toX, w.toY, w.toCell)) << name;
        EXPECT_TRUE(rig.heroOn(w.toCell)) << name;
        EXPECT_EQ(rig.musicPlaying(), w.music) << name;
        // The filter keeps only the drawings, so speech or scenes cannot disturb the count. The
        // cast matches the unsigned size to the table's int.
        EXPECT_EQ(rig.story({"draw"}).size(), static_cast<std::size_t>(w.draws)) << name;
        // Standing on the partner's cell, with TargetCell still naming the cell that started the warp.
        rig.standStill();
        // A bounce would take the hero back to the from room here, because the key runs the
        // triggers again while he stands on a cell that is a warp.
        EXPECT_TRUE(rig.frm.AtPosition(w.toX, w.toY, w.toCell)) << name;
    }
}

TEST(OverworldWarps, TheVolcanoWaitsForTheZuzaSeal) {
    OverworldRig rig;
    rig.enterOverworld();
    // The same room, cell and key as the last row of the warp table. The one difference is that
    // second flag 20 is not set, so the refusal can only come from the missing seal.
    rig.walkAgainst(8, 10, cell(1, 10), Right);
    EXPECT_EQ(rig.story(), Story{"Vy_Tarq.bmp: I think that it would not be wise to enter here quite yet."});
    EXPECT_TRUE(rig.frm.AtPosition(8, 10, 101));
}

// --- World entrances. ---

TEST(OverworldEntrances, EachWorldIsEnteredInItsOwnOrder) {
    // A row holds the step to take, the flags of both lists that must be set beforehand, the base
    // name of the world's files, and the expected order of loading, title box and first drawing.
    struct EntranceCase {
        int x, y, fromCell, key;
        std::vector<int> flags, flags2;
        const char* base;
        Story story;
    };
    // Ice is the only row that draws before its title box; the others show the box first. For a
    // worked step take the Final puzzle: cell(6, 3) is 28, and Up leads to 28 - 11 = 17.
    const std::vector<EntranceCase> cases{
        {6, 4, cell(6, 3), Up, {}, {}, "VyFinal", {"world VYFINAL", "box The Final puzzle", "draw 1,1"}},
        {10, 3, cell(7, 3), Up, {}, {}, "Vywater", {"world VYWATER", "box The World of Water", "draw 1,1"}},
        {10,
         10,
         cell(5, 6),
         Right,
         {7},
         {},
         "VyElectric",
         {"world VYELECTRIC", "box The World of Electricity", "draw 1,1"}},
        {9, 1, cell(6, 4), Up, {}, {}, "Vyice", {"world VYICE", "draw 1,1", "box The World of Ice"}},
        {9, 9, cell(6, 5), Up, {}, {}, "VyLost1", {"world VYLOST1", "box The Lost Level", "draw 1,1"}},
        {1, 3, cell(5, 6), Down, {}, {44}, "VyLost2", {"world VYLOST2", "box The Turbo Level", "draw 1,1"}},
        {8, 2, cell(7, 5), Up, {}, {}, "VyFire", {"world VYFIRE", "box The World of Fire", "draw 1,1"}},
        {7, 6, cell(5, 6), Right, {62}, {}, "VySky", {"world VYSKY", "box The World of The Sky", "draw 1,1"}},
        {7, 10, cell(6, 4), Up, {}, {}, "VyDead", {"world VYDEAD", "box The World of The Dead", "draw 1,1"}},
        {3, 10, cell(4, 9), Up, {}, {}, "VyStorm", {"world VYSTORM", "box The World of Storms", "draw 1,1"}},
        {4, 1, cell(6, 9), Up, {}, {}, "VyShadow", {"world VYSHADOW", "box The World of Shadows", "draw 1,1"}},
    };
    for (const EntranceCase& c : cases) {
        OverworldRig rig;
        // Walls everywhere in the new world: the Lens of Truth would border every cell it draws.
        rig.writeWorld(c.base, FixtureWorld{1, 1, 61, 1, 1, "Music.mid", 0, '1'});
        for (int n : c.flags) rig.setFlag(n);
        for (int n : c.flags2) rig.setFlag2(n);
        // Switched on before entering, so that a world that turns the lens off can be told from
        // one that leaves it alone. If it started as Off, the check for the lost levels would pass
        // without proving anything.
        rig.state.lensOfTruth = On;
        rig.enterOverworld();
        rig.standAt(c.x, c.y, c.fromCell);
        // The answer has to be ready before the key is pressed, since the title box opens while
        // that key is being handled. The number is the count of boxes expected in the run.
        rig.answerBoxes(1);
        rig.press(c.key);
        EXPECT_EQ(rig.story({"world", "box", "draw"}), c.story) << c.base;
        // Cell 61 is the start cell written into the fixture world above, so this shows that the
        // hero was placed from the new world's data and did not keep his overworld cell.
        EXPECT_TRUE(rig.heroOn(61)) << c.base;
        // Matches both VyLost1 and VyLost2, the two rows in which the lens must go off.
        const bool lost = std::string(c.base).starts_with("VyLost");
        EXPECT_EQ(rig.state.lensOfTruth, lost ? Off : On) << c.base;
        // Cell 1 is a wall in the fixture, so a lens that is on gives it a border. No border in
        // the lost levels means the lens was already off when the room was drawn, not just
        // afterwards.
        EXPECT_EQ(rig.frm.Map(1).border(), !lost) << c.base;
        EXPECT_EQ(rig.state.screenFlashing, std::string(c.base) == "VyStorm" ? On : Off) << c.base;
    }
}

TEST(OverworldEntrances, ClosedEntrancesLoadNothing) {
    struct ClosedCase {
        int x, y, fromCell, key;
        Story story;
    };
    // No flags are set for any row. Three of them are steps that do open a world, or a door, in
    // the neighbouring tests once their flag is there; an empty story means that the hero gets no
    // refusal either.
    const std::vector<ClosedCase> cases{
        // Electricity before the Water Token: the refusal, again at each key that does not move.
        {10, 10, cell(5, 6), Right, {"Vy_Tarq.bmp: I do not think it is wise to go here quite yet."}},
        {7, 6, cell(5, 6), Right, {}},  // the Sky before the sprout is watered
        {1, 3, cell(5, 6), Down, {}},   // the Turbo Level without the eighth second crystal
        {1, 3, cell(5, 9), Up, {}},     // nor its door
    };
    for (const ClosedCase& c : cases) {
        OverworldRig rig;
        rig.enterOverworld();
        rig.walkAgainst(c.x, c.y, c.fromCell, c.key);
        rig.standStill();
        // Two keys were pressed, so the row's story is expected twice. For the silent rows that is
        // still an empty story.
        EXPECT_EQ(rig.story({"world", "box", "said", "scene"}), joined({c.story, c.story})) << c.x << "," << c.y;
        EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    }
}

TEST(OverworldEntrances, TheFinalPuzzleNeedsTheHeroOnItsCell) {
    OverworldRig rig;
    rig.enterOverworld();
    // Tile (6, 2) is cell 17, the entrance itself. As a wall it can be walked against but not
    // stepped onto, which separates the cell aimed at from the cell stood on.
    rig.frm.ChangePicture(6, 4, 6, 2, "2", WallChange::Wall);
    rig.walkAgainst(6, 4, cell(6, 3), Up);
    // Shows that the key really was aimed at the entrance. Without this check the test would also
    // pass if the step had gone somewhere else.
    EXPECT_EQ(rig.state.targetCell, 17);
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
}

TEST(OverworldEntrances, TheTurboDoorOpensItsEntranceEveryTime) {
    OverworldRig rig;
    rig.setFlag2(44);
    rig.enterOverworld();
    // Tile (5, 8) is cell 5 + 77 = 82, the door. It is walled so that the hero stays on cell 93
    // and his second key tests the door again.
    rig.frm.ChangePicture(1, 3, 5, 8, "2", WallChange::Wall);
    rig.walkAgainst(1, 3, cell(5, 9), Up);
    rig.standStill();
    EXPECT_EQ(rig.story(), (Story{"scene 7", "scene 7"}));
    // The tile that opens is not the door but the one above it: (5, 7) is cell 71, the cell the
    // Turbo Level's entrance row leads onto.
    EXPECT_EQ(rig.tileAt(1, 3, 5, 7), "70");
}

// A world switch does not end the run: the later triggers are tested against the new world's start
// room and cell, with TargetCell unchanged. The World of Electricity starts here in room (7, 6), and
// TargetCell 61 is also the Sky's entrance there.
TEST(OverworldEntrances, AWorldSwitchDoesNotEndTheRun) {
    OverworldRig rig;
    rig.writeWorld("VyElectric", FixtureWorld{7, 6, 50, 7, 6});
    rig.writeWorld("VySky", FixtureWorld{});
    // Flag 7 opens Electricity and flag 62 the Sky. Both must be set before the key, as the two
    // entrances are tested in one run.
    rig.setFlags({7, 62});
    rig.enterOverworld();
    rig.standAt(10, 10, cell(5, 6));
    // Two answers, because one key opens two title boxes here. Cell 60 and Right give target 61,
    // which stays in place although Electricity puts the hero on cell 50.
    rig.answerBoxes(2);
    rig.press(Right);
    EXPECT_EQ(rig.story({"world", "box"}),
              (Story{"world VYELECTRIC", "box The World of Electricity", "world VYSKY", "box The World of The Sky"}));
    EXPECT_EQ(rig.state.worldName, "VYSKY");
}

// The same within the first half: the World of Water starts here on cell 86 of room (6, 8), where
// the Lava Token half is found, later in the same run.
TEST(OverworldEntrances, TheFirstHalfGoesOnAfterAWorldSwitch) {
    OverworldRig rig;
    rig.writeWorld("Vywater", FixtureWorld{6, 8, 86, 6, 8});
    // Second flag 6 stands for the Water Crystal, without which the token half is not there, as
    // VuvedasSignAndTheLavaToken shows.
    rig.setFlag2(6);
    rig.enterOverworld();
    rig.standAt(10, 3, cell(7, 3));
    rig.answerBoxes(1);
    rig.press(Up);
    // The key aimed at cell 18 and the hero starts on 86, so the find goes by the cell he stands
    // on. The Sky in the test above goes by the target cell; moving either trigger or changing
    // what it compares alters these runs.
    EXPECT_EQ(rig.story(),
              (Story{"world VYWATER", "box The World of Water", "Vy_Tarq.bmp: I've found half of the Lava Token!"}));
    EXPECT_EQ(rig.state.flags2.item(7), 1);
}

// With wire A connected, the World of Electricity is loaded with the wire already in its room (5, 1)
// when that room is first drawn.
TEST(OverworldEntrances, WireAIsInPlaceBeforeElectricitysFirstDrawing) {
    OverworldRig rig;
    rig.writeWorld("VyElectric", FixtureWorld{5, 1, 61, 5, 1, "Music.mid", 0, '1'});
    rig.setFlags({7, 18});
    rig.enterOverworld();
    rig.standAt(10, 10, cell(5, 6));
    rig.answerBoxes(1);
    rig.press(Right);
    // Stops the test if the world was not entered, since the tile checks below would otherwise
    // read the overworld's own room (5, 1).
    ASSERT_EQ(rig.state.worldName, "VYELECTRIC");
    for (int x = 2; x <= 6; ++x) {
        EXPECT_EQ(rig.tileAt(5, 1, x, 7), "81") << x;
        // The map text alone could have been changed after the drawing. The picture shown on the
        // cell, here cells 68 to 72, proves that the wire was there when the room was drawn.
        EXPECT_TRUE(rig.state.cellPictures.text(cell(x, 7)).ends_with("Other.bmp")) << x;
    }
    EXPECT_EQ(rig.tileAt(5, 1, 1, 6), "10");
    EXPECT_EQ(rig.frm.Map(cell(1, 5)).tag(), "0");
}

// --- The early story, from the trap to the Water Token. ---

TEST(OverworldEarlyStory, TheTrapSpringsOnce) {
    OverworldRig rig;
    rig.enterOverworld();
    rig.walkAgainst(6, 7, cell(6, 9), Down);
    EXPECT_EQ(rig.story({"scene"}), Story{"scene 1"});
    EXPECT_EQ(rig.state.flags.item(1), 1);
    // The tile that changes is (11, 9), cell 99, not the cell walked against: the step goes from
    // cell 94 to 105.
    EXPECT_EQ(rig.tileAt(6, 7, 11, 9), "J1");
    rig.walkAgainst(6, 7, cell(6, 9), Down);
    EXPECT_EQ(rig.story({"scene"}), Story{});
}

// One rig carries the story through all steps, so their order matters: the leaf's flag opens the
// east side, the armed run lets cell 16 respond, and the rescue releases the token.
TEST(OverworldEarlyStory, LeafSwitchStraightRunAndVuveda) {
    OverworldRig rig;
    rig.enterOverworld();

    // The lone tree: the leaf, silently, and no redraw.
    rig.walkAgainst(6, 8, cell(9, 5), Up);
    EXPECT_EQ(rig.story({"scene", "said", "draw"}), Story{});
    EXPECT_TRUE(holds(rig.state.inventory, "Lone Tree Leaf"));
    EXPECT_EQ(rig.state.flags2.item(1), 1);

    // The leaf opens the east side of room (8, 8), once.
    rig.walkAgainst(8, 8, cell(10, 6), Down);
    EXPECT_EQ(rig.story({"scene"}), Story{"scene 2"});
    EXPECT_EQ(rig.tileAt(8, 8, 11, 5), "80");
    rig.walkAgainst(8, 8, cell(10, 6), Down);
    EXPECT_EQ(rig.story({"scene"}), Story{});

    // The switch of room (9, 3): the redraw comes before the jingle.
    rig.walkAgainst(9, 3, cell(8, 3), Up);
    EXPECT_EQ(rig.story({"scene", "draw"}), (Story{"draw 9,3", "scene 3"}));
    // The switch is in room (9, 3), but the tile it changes lies in the neighbouring room (8, 3).
    EXPECT_EQ(rig.tileAt(8, 3, 10, 4), "I1");

    // The straight run: armed in room (8, 8), completed on cell 16 of room (8, 3).
    rig.walkAgainst(8, 8, cell(4, 6), Up);
    EXPECT_EQ(rig.state.northRunArmed, On);
    EXPECT_EQ(rig.tileAt(8, 8, 4, 5), "U0");
    // The hero is put straight into room (8, 3), so this checks the arming and the arrival only:
    // cell 27 and Up lead to 16. The rooms between are walked in the story walk.
    rig.walkAgainst(8, 3, cell(5, 3), Up);
    EXPECT_EQ(rig.story({"scene"}), Story{"scene 4"});
    EXPECT_EQ(rig.state.flags.item(5), 1);

    // The Water Token waits for Vuveda's rescue.
    rig.walkAgainst(7, 3, cell(3, 3), Up);
    // This step is repeated unchanged after the rescue, where it does give the token. The pair
    // shows that the rescue alone makes the difference.
    EXPECT_FALSE(holds(rig.state.inventory, "Water Token"));
    rig.walkAgainst(7, 3, cell(2, 8), Up);
    EXPECT_EQ(rig.story({"scene", "said"}), (Story{"scene 5", "Vy_Ex.bmp: You rescued Vuveda!"}));
    EXPECT_EQ(rig.state.messagePoints.text(13), "73P100");
    EXPECT_EQ(rig.state.messagePoints.text(20), "111210");
    rig.walkAgainst(7, 3, cell(3, 3), Up);
    EXPECT_TRUE(holds(rig.state.inventory, "Water Token"));
    EXPECT_EQ(rig.state.flags.item(7), 1);
}

TEST(OverworldEarlyStory, VuvedasSignAndTheLavaToken) {
    OverworldRig rig;
    rig.enterOverworld();
    const std::string sign =
        "Vy_Vuveda.bmp: Hey Tarq! I couldn't find you so I left you a sign. Anyway, I think that we are not alone. I "
        "believe that there are other people here with us. Listen, I found something else. I left it 4 steps south of "
        "the lone tree. I hope I find you soon. -Vuveda";
    // Before the Water Crystal neither is there.
    rig.walkAgainst(10, 4, cell(7, 9), Down);
    rig.walkAgainst(6, 8, cell(9, 7), Down);
    // The second step aims at cell 75 + 11 = 86. That is four rows below the lone tree's cell 42,
    // since 42 + 4 * 11 = 86, just as the sign says.
    EXPECT_EQ(rig.story(), Story{});

    rig.setFlag2(6);
    rig.walkAgainst(10, 4, cell(7, 9), Down);
    rig.standStill();
    // The sign can be read again at every key, whereas the token half below is found once even
    // though the hero also stands still there.
    EXPECT_EQ(rig.story(), (Story{sign, sign}));
    rig.walkAgainst(6, 8, cell(9, 7), Down);
    rig.standStill();
    EXPECT_EQ(rig.story(), Story{"Vy_Tarq.bmp: I've found half of the Lava Token!"});
    EXPECT_TRUE(holds(rig.state.inventory, "Lava Token Half A"));
    EXPECT_EQ(rig.state.flags.item(46), 1);
}

// --- Room (10, 1): its passages. ---

TEST(OverworldPassages, OpenWhenWalkedAgainstAndStayOpen) {
    // The two tiles lie one behind the other in the direction of the key. From cell(10, 6), Left
    // meets tile (9, 6) first and (8, 6) behind it, and one key has to open both.
    struct PassageCase {
        int fromCell, key;
        TileAt opens[2];
        int flag;
    };
    const std::vector<PassageCase> cases{
        {cell(10, 6), Left, {{10, 1, 9, 6}, {10, 1, 8, 6}}, 30},
        {cell(6, 2), Down, {{10, 1, 6, 3}, {10, 1, 6, 4}}, 78},
        {cell(2, 6), Right, {{10, 1, 3, 6}, {10, 1, 4, 6}}, 71},
        {cell(6, 10), Up, {{10, 1, 6, 9}, {10, 1, 6, 8}}, 33},
    };
    for (const PassageCase& c : cases) {
        OverworldRig rig;
        // Loading and drawing are separate here: the walls are put in between them, so that the
        // first drawing already shows the passage closed.
        rig.loadOverworld();
        for (const TileAt& t : c.opens)
            rig.frm.ChangePicture(t.xRoom, t.yRoom, t.xTile, t.yTile, "2", WallChange::Wall);
        rig.frm.DrawMap();
        rig.walkAgainst(10, 1, c.fromCell, c.key);
        for (const TileAt& t : c.opens) EXPECT_EQ(rig.tileAt(10, 1, t.xTile, t.yTile), "G0") << c.flag;
        EXPECT_EQ(rig.state.flags.item(c.flag), 1);
        // Drawn open: the hero now walks through.
        rig.press(c.key);
        // A blocked hero keeps his cell while the target moves ahead of him. Equal values
        // therefore mean that he stepped onto the opened tile.
        EXPECT_EQ(rig.state.targetCell, rig.state.index) << c.flag;
    }
}

TEST(OverworldPassages, TheLockedPassageNeedsTheWallKey) {
    OverworldRig rig;
    rig.loadOverworld();
    rig.frm.ChangePicture(10, 1, 1, 10, "2", WallChange::Wall);
    rig.frm.DrawMap();
    rig.walkAgainst(10, 1, cell(2, 10), Left);
    // A tile's text is its code followed by 1 for a wall or 0 for open floor. Code 2 placed as a
    // wall reads 21, so the passage is still closed; once open it reads G0.
    EXPECT_EQ(rig.tileAt(10, 1, 1, 10), "21");

    rig.walkAgainst(4, 7, cell(8, 9), Down);
    EXPECT_EQ(rig.story(), Story{"Vy_Tarq.bmp: I've found the Wall Key!"});
    rig.walkAgainst(4, 7, cell(8, 9), Down);
    EXPECT_EQ(rig.story(), Story{});
    EXPECT_TRUE(holds(rig.state.inventory, "Wall Key"));

    rig.walkAgainst(10, 1, cell(2, 10), Left);
    EXPECT_EQ(rig.tileAt(10, 1, 1, 10), "G0");
    EXPECT_EQ(rig.state.flags.item(34), 1);
}

// --- Room (6, 6): sockets and gates. ---

TEST(OverworldSockets, EachTakesOnlyItsOwnCrystal) {
    // The crystal is a number in the second flag list, while extra and filled are numbers in the
    // first. An extra of 0 means that the socket needs nothing besides its crystal.
    struct SocketCase {
        int crystal, extra, fromCell, key;
        TileAt socket;
        const char* code;
        int filled;
    };
    const std::vector<SocketCase> sockets{
        {6, 0, cell(4, 9), Up, {6, 6, 4, 8}, "T", 15},   {13, 28, cell(6, 8), Up, {6, 6, 6, 7}, "W", 29},
        {18, 42, cell(8, 9), Up, {6, 6, 8, 8}, "[", 43}, {19, 0, cell(10, 8), Up, {6, 6, 10, 7}, "]", 55},
        {23, 0, cell(4, 6), Up, {6, 6, 4, 5}, "^", 63},  {28, 0, cell(6, 5), Up, {6, 6, 6, 4}, "_", 70},
        {29, 0, cell(8, 6), Up, {6, 6, 8, 5}, "`", 77},  {30, 0, cell(10, 5), Up, {6, 6, 10, 4}, "c", 80},
    };
    for (const SocketCase& s : sockets) {
        OverworldRig rig;
        rig.enterOverworld();
        const std::string name = std::string("socket ") + s.code;
        // Without its crystal (or, for two, without the other world's flag) nothing happens.
        rig.walkAgainst(6, 6, s.fromCell, s.key);
        // Tries the crystal alone, which must not be enough for these two sockets. Setting the
        // same flag again further down changes nothing.
        if (s.extra != 0) {
            rig.setFlag2(s.crystal);
            rig.walkAgainst(6, 6, s.fromCell, s.key);
        }
        EXPECT_EQ(rig.story(), Story{}) << name;
        EXPECT_EQ(rig.state.flags.item(s.filled), 0) << name;

        rig.setFlag2(s.crystal);
        if (s.extra != 0) rig.setFlag(s.extra);
        rig.walkAgainst(6, 6, s.fromCell, s.key);
        rig.standStill();
        // The added standStill would repeat the scene and the words if the filled flag did not
        // hold them back, so the single pair also proves that a socket fills once.
        EXPECT_EQ(rig.story(), (Story{"scene 7", "Vy_Tarq.bmp: It Fits Perfectly!"})) << name;
        EXPECT_EQ(rig.tileAt(6, 6, s.socket.xTile, s.socket.yTile), std::string(s.code) + "0") << name;
        EXPECT_EQ(rig.state.flags.item(s.filled), 1) << name;
    }
}

TEST(OverworldGates, TheGateOfTwoOpensInThreeStagesOnce) {
    OverworldRig rig;
    rig.setFlag(15);
    rig.enterOverworld();
    rig.walkAgainst(6, 6, cell(2, 6), Left);
    EXPECT_EQ(rig.story(), Story{});

    rig.setFlag(29);
    rig.walkAgainst(6, 6, cell(2, 6), Left);
    // Each of the three stages draws the room before its sound, and the closing scene and words
    // come after the last stage. The filter includes the drawings because this order is the point
    // of the check.
    EXPECT_EQ(rig.story({"scene", "said", "draw"}),
              (Story{"draw 6,6", "scene 11", "draw 6,6", "scene 11", "draw 6,6", "scene 11", "scene 10",
                     "Vy_Tarq.bmp: The Gate of Two is open!"}));
    EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
    EXPECT_EQ(rig.state.flags.item(31), 1);
    // The first tile, (1, 6), is cell 56, the one walked against; the others lie around it. They
    // are read after the last stage, so this checks the final opening and not which stage opened
    // which tile.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 6}, {1, 7}, {1, 5}, {1, 4}, {2, 4}, {1, 8}, {2, 8}}) {
        EXPECT_EQ(rig.tileAt(6, 6, x, y), "80") << x << "," << y;
    }
    rig.walkAgainst(6, 6, cell(2, 6), Left);
    EXPECT_EQ(rig.story({"scene", "said"}), Story{});
}

TEST(OverworldGates, TheGateOfEightNeedsAllEightSockets) {
    const std::vector<int> sockets{15, 29, 43, 55, 63, 70, 77, 80};
    // The upper bound is inclusive on purpose. Values 0 to 7 each leave out one socket and must
    // keep the gate shut; with 8 no index matches, all sockets are filled and the gate opens.
    for (std::size_t missing = 0; missing <= sockets.size(); ++missing) {
        OverworldRig rig;
        for (std::size_t k = 0; k < sockets.size(); ++k) {
            if (k != missing) rig.setFlag(sockets[k]);
        }
        rig.enterOverworld();
        rig.walkAgainst(6, 6, cell(6, 2), Up);
        const bool opens = missing == sockets.size();
        EXPECT_EQ(rig.state.flags.item(81), opens ? 1 : 0) << missing;
        if (opens) {
            EXPECT_EQ(rig.story({"said"}), Story{"Vy_Tarq.bmp: The Gate of Eight is open! YEA! LET'S GO!"});
            EXPECT_EQ(rig.tileAt(6, 6, 8, 1), "80");
        }
    }
}

// --- The skull's eyes, in either order. ---

TEST(OverworldSkull, TheSecondEyeOpensTheNewPath) {
    const Story path{"scene 20", "Vy_Tarq.bmp: It looks like a new path has opened."};
    const Story lostEye{"scene 7", "Vy_Tarq.bmp: It Fits Perfectly into the eye!"};
    const Story turboEye{"scene 7", "Vy_Tarq.bmp: It Fits Perfectly!"};
    // Both crystals are held from the start, so only the order of the steps varies. Cell 92 leads
    // to the eye at 81 and cell 94 to the one at 83.
    for (bool lostFirst : {true, false}) {
        OverworldRig rig;
        rig.setFlags2({45, 46});
        rig.enterOverworld();
        const int first = lostFirst ? cell(4, 9) : cell(6, 9);
        const int second = lostFirst ? cell(6, 9) : cell(4, 9);
        rig.walkAgainst(2, 2, first, Up);
        EXPECT_EQ(rig.story(), lostFirst ? lostEye : turboEye);
        // One filled eye must leave the path's flag alone. If either eye set it by itself, the
        // path words would come too early in one of the two orders.
        EXPECT_EQ(rig.state.flags.item(85), 0);
        rig.walkAgainst(2, 2, second, Up);
        // The second eye's own words come first and the path follows in the same run, without
        // another key.
        EXPECT_EQ(rig.story(), joined({lostFirst ? turboEye : lostEye, path}));
        EXPECT_EQ(rig.tileAt(2, 2, 6, 11), "X0");
        EXPECT_EQ(rig.tileAt(2, 2, 4, 5), "e0");
        EXPECT_EQ(rig.tileAt(2, 2, 6, 5), "f0");
    }
}

// --- Room (7, 2): the laser, the Bend Block and Zuza's cage. ---

TEST(OverworldLaser, MissesUntilTheBendBlockIsSetIn) {
    OverworldRig rig;
    rig.enterOverworld();
    rig.walkAgainst(7, 2, cell(5, 4), Up);
    EXPECT_EQ(rig.story(), Story{"Vy_Tarq.bmp: Hey! It's another cage! There's someone inside, trying to get out!"});
    rig.walkAgainst(7, 2, cell(9, 10), Up);
    rig.standStill();
    // A miss leaves nothing behind, so the next key fires the laser again. The hit further down,
    // from the same cell 108, happens once.
    EXPECT_EQ(rig.story(),
              (Story{"scene 13", "Vy_Tarq.bmp: What? It missed?", "scene 13", "Vy_Tarq.bmp: What? It missed?"}));

    // The Bend Block, once.
    rig.walkAgainst(8, 10, cell(8, 4), Up);
    EXPECT_EQ(rig.story(), Story{"scene 7"});
    rig.walkAgainst(8, 10, cell(8, 4), Up);
    EXPECT_EQ(rig.story(), Story{});
    EXPECT_EQ(rig.state.flags2.item(17), 1);

    // Set in, it stays carried.
    rig.walkAgainst(7, 2, cell(5, 7), Up);
    EXPECT_EQ(rig.story(), (Story{"scene 7", "Vy_Tarq.bmp: It fits! How strange!"}));
    EXPECT_EQ(rig.state.flags2.item(17), 1);
    EXPECT_TRUE(holds(rig.state.inventory, "Bend Block"));

    rig.walkAgainst(7, 2, cell(9, 10), Up);
    EXPECT_EQ(rig.story(), (Story{"scene 14", "Vy_Ex.bmp: You Rescued Zuza!"}));
    rig.walkAgainst(7, 2, cell(9, 10), Up);
    EXPECT_EQ(rig.story(), Story{});
    // This is the flag from which RescueConversationIsNotFollowedByTheFarewell starts.
    EXPECT_EQ(rig.state.flags.item(52), 1);
}

// --- The gold orbs and the RED SWORD. ---

TEST(OverworldGoldOrbs, AreTakenOnlyInOrder) {
    struct Orb {
        int x, y, fromCell;
    };
    // The rows stand in the order of taking, because the loop uses the index plus one as the orb's
    // number.
    const std::vector<Orb> orbs{
        {9, 4, cell(5, 8)}, {10, 8, cell(6, 10)}, {7, 9, cell(6, 7)}, {6, 2, cell(2, 3)}, {1, 10, cell(2, 7)}};
    OverworldRig rig;
    // Flag 81 is set when the Gate of Eight opens; it is given here in place of the eight sockets.
    rig.setFlag(81);
    rig.enterOverworld();
    // Orb 3's place before orb 2 is taken: nothing there.
    rig.walkAgainst(orbs[2].x, orbs[2].y, orbs[2].fromCell, Up);
    EXPECT_EQ(rig.story(), Story{});
    for (std::size_t k = 0; k < orbs.size(); ++k) {
        rig.walkAgainst(orbs[k].x, orbs[k].y, orbs[k].fromCell, Up);
        EXPECT_EQ(rig.story(), (Story{"scene 7", "Vy_Tarq.bmp: I've found a golden orb!"})) << k + 1;
        // New items go to the end of the inventory, so the last entry must be the orb just taken,
        // with the number of its turn.
        EXPECT_EQ(rig.state.inventory.items().back(), "Gold Orb " + std::to_string(k + 1));
        // Repeats the step at once: an orb already taken must stay silent, even though the next
        // one is now available elsewhere.
        rig.walkAgainst(orbs[k].x, orbs[k].y, orbs[k].fromCell, Up);
        EXPECT_EQ(rig.story(), Story{}) << k + 1;
    }
    EXPECT_EQ(rig.tileAt(1, 10, 2, 6), "80");
}

// Nothing but its place and not having it yet: no other flag is set here.
TEST(OverworldRedSword, NeedsOnlyItsPlace) {
    OverworldRig rig;
    rig.enterOverworld();
    rig.walkAgainst(2, 3, cell(3, 10), Up);
    EXPECT_EQ(rig.story(),
              (Story{"scene 8", "Vy_ex.bmp: YES! It's... The RED SWORD! Now you are armed against the red beast!!"}));
    EXPECT_EQ(rig.state.inventory.items().back(), "RED SWORD");
    EXPECT_EQ(rig.tileAt(2, 3, 2, 10), "40");
    rig.traceLines.str("");
    rig.standStill();
    // The hero still stands before the sword's place, cell 91 above his 102. Silence at this key
    // shows that having the sword is enough to stop the trigger.
    EXPECT_EQ(rig.story(), Story{});
}

}  // namespace
}  // namespace vy::test
