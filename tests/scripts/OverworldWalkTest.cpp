// A walk through the overworld's own story on the shipped map, from the arrival on cell 98 of room
// (7, 7) to the RED SWORD, with the player's keys: the hero finds his way from room to room over the
// cells the map lets him walk on, and every trigger fires where and when the story says. What the
// other worlds would do (crystals, the Magic Water, the other half of the Lava Token) the test does
// at the moment the hero comes back from them, as their exits would.
#include "scripts/StoryWalkRig.h"

namespace vy::test {
namespace {

using Story = std::vector<std::string>;

// Where the hero must not step on his way, because walking onto or against it starts something:
// the cells that an overworld trigger watches. Passages, orbs and the sword are left out: they are
// walls until their trigger has fired, and floor that fires nothing afterwards.
const std::set<Place> overworldTriggerCells{
    {6, 4, 17},   {6, 7, 105},  {8, 8, 76},   {8, 3, 16},  {10, 3, 18},  {10, 10, 61}, {6, 8, 42},  {9, 3, 19},
    {8, 8, 48},   {7, 3, 68},   {7, 3, 14},   {10, 7, 63}, {10, 1, 65},  {2, 8, 60},   {10, 1, 57}, {4, 2, 43},
    {10, 1, 17},  {10, 4, 106}, {6, 8, 86},   {6, 6, 81},  {6, 6, 72},   {6, 6, 85},   {6, 6, 76},  {6, 6, 48},
    {6, 6, 39},   {6, 6, 52},   {6, 6, 43},   {2, 2, 83},  {2, 2, 81},   {6, 6, 56},   {6, 6, 6},   {10, 8, 19},
    {4, 7, 107},  {8, 9, 113},  {10, 1, 105}, {9, 1, 28},  {9, 9, 39},   {1, 3, 71},   {1, 3, 82},  {7, 2, 97},
    {8, 10, 101}, {7, 2, 27},   {7, 2, 28},   {7, 6, 64},  {10, 2, 109}, {8, 2, 40},   {7, 6, 61},  {7, 10, 28},
    {3, 10, 81},  {4, 1, 83},   {7, 2, 60},   {8, 10, 30}, {5, 10, 6},   {5, 10, 33},  {5, 10, 56}, {5, 10, 99},
};

// What a trigger did comes last: a message point of the map may speak first, as the hero walks
// against its cell.
::testing::AssertionResult endsWith(const Story& story, const Story& end) {
    if (story.size() >= end.size() &&
        std::equal(end.begin(), end.end(), story.end() - static_cast<std::ptrdiff_t>(end.size()))) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "the story was:";
    for (const std::string& line : story) failure << "\n  " << line;
    return failure;
}

TEST(OverworldStoryWalk, EveryTriggerFiresInItsOrder) {
    StoryWalkRig rig;
    rig.avoid = overworldTriggerCells;
    ASSERT_TRUE(rig.frm.AtPosition(7, 7, 98));
    auto story = [&rig] { return rig.story({"scene", "said", "box", "world"}); };

    // The trap closes behind the hero.
    ASSERT_TRUE(rig.touch(6, 7, 105));
    ASSERT_FALSE(story().empty());
    EXPECT_EQ(story().front(), "scene 1");
    EXPECT_EQ(rig.state.flags.item(1), 1);

    // The lone tree's leaf opens the east side of room (8, 8).
    ASSERT_TRUE(rig.touch(6, 8, 42));
    EXPECT_TRUE(rig.state.flags2.item(1) == 1);
    ASSERT_TRUE(rig.touch(8, 8, 76));
    EXPECT_TRUE(endsWith(story(), Story{"scene 2"}));

    // The switch of room (9, 3), then the straight run north from room (8, 8).
    ASSERT_TRUE(rig.touch(9, 3, 19));
    EXPECT_TRUE(endsWith(story(), Story{"scene 3"}));
    ASSERT_TRUE(rig.touch(8, 8, 48));
    EXPECT_EQ(rig.state.northRunArmed, On);
    // To the path of tile column 5 within room (8, 8), then nothing but Up.
    ASSERT_TRUE(rig.walkTo({8, 8, 60}));
    while (rig.state.mapPosY > 3 || rig.state.index != 16) {
        const int before = rig.state.index;
        rig.press(Up);
        ASSERT_NE(rig.state.index, before) << "the straight run is blocked in room (8, " << rig.state.mapPosY << ")";
        if (rig.state.mapPosY == 3 && rig.state.index == 16) break;
    }
    EXPECT_EQ(rig.state.flags.item(5), 1);

    // Vuveda, and the Water Token she guarded.
    ASSERT_TRUE(rig.touch(7, 3, 68));
    EXPECT_TRUE(endsWith(story(), Story{"scene 5", "Vy_Ex.bmp: You rescued Vuveda!"}));
    ASSERT_TRUE(rig.touch(7, 3, 14));
    EXPECT_EQ(rig.state.flags.item(7), 1);

    // The World of Water, and back with its crystal.
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(10, 3, 18));
    EXPECT_TRUE(endsWith(story(), Story{"world VYWATER", "box The World of Water"}));
    rig.setFlag2(6);
    rig.comeBack(18, 10, 3, "dq2world2.mid");

    // Vuveda's sign, and half of the Lava Token where she left it.
    ASSERT_TRUE(rig.touch(10, 4, 106));
    ASSERT_EQ(story().size(), 1u);
    EXPECT_TRUE(story().front().starts_with("Vy_Vuveda.bmp: Hey Tarq!"));
    ASSERT_TRUE(rig.touch(6, 8, 86));
    EXPECT_TRUE(endsWith(story(), Story{"Vy_Tarq.bmp: I've found half of the Lava Token!"}));

    // The World of Electricity, and back with its crystal and the other half of the token.
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(10, 10, 61));
    EXPECT_TRUE(endsWith(story(), Story{"world VYELECTRIC", "box The World of Electricity"}));
    rig.setFlags({28});
    rig.setFlags2({12, 13});
    rig.comeBack(61, 10, 10, "SMB2.mid");

    // Vuveda's hint at her second sign, then the two sockets and the Gate of Two.
    ASSERT_TRUE(rig.touch(10, 8, 19));
    ASSERT_EQ(story().size(), 1u);
    EXPECT_TRUE(story().front().starts_with("Vy_Vuveda.bmp: Hey There!"));
    ASSERT_TRUE(rig.touch(6, 6, 81));
    EXPECT_TRUE(endsWith(story(), Story{"scene 7", "Vy_Tarq.bmp: It Fits Perfectly!"}));
    ASSERT_TRUE(rig.touch(6, 6, 72));
    EXPECT_TRUE(endsWith(story(), Story{"scene 7", "Vy_Tarq.bmp: It Fits Perfectly!"}));
    ASSERT_TRUE(rig.touch(6, 6, 56));
    // (The hall's own message point speaks first.)
    EXPECT_TRUE(endsWith(
        story(), Story{"scene 11", "scene 11", "scene 11", "scene 10", "Vy_Tarq.bmp: The Gate of Two is open!"}));
    EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");

    // The lava bridge to the warp, and passage A of room (10, 1) behind it.
    ASSERT_TRUE(rig.touch(10, 7, 63));
    EXPECT_TRUE(rig.frm.AtPosition(10, 1, 65));
    ASSERT_TRUE(rig.touch(10, 1, 64));
    EXPECT_EQ(rig.state.flags.item(30), 1);
    ASSERT_TRUE(rig.touch(10, 1, 65));
    EXPECT_TRUE(rig.frm.AtPosition(10, 7, 63));

    // The Wall Key in the west, and the locked passage it opens.
    ASSERT_TRUE(rig.touch(4, 7, 107));
    EXPECT_TRUE(endsWith(story(), Story{"Vy_Tarq.bmp: I've found the Wall Key!"}));
    ASSERT_TRUE(rig.touch(2, 8, 60));
    EXPECT_TRUE(rig.frm.AtPosition(10, 1, 57));
    ASSERT_TRUE(rig.touch(10, 1, 58));
    EXPECT_EQ(rig.state.flags.item(71), 1);
    ASSERT_TRUE(rig.touch(10, 1, 57));
    EXPECT_TRUE(rig.frm.AtPosition(2, 8, 60));
    ASSERT_TRUE(rig.touch(8, 9, 113));
    EXPECT_TRUE(rig.frm.AtPosition(10, 1, 105));
    ASSERT_TRUE(rig.touch(10, 1, 94));
    EXPECT_EQ(rig.state.flags.item(33), 1);
    ASSERT_TRUE(rig.touch(10, 1, 100));
    EXPECT_EQ(rig.state.flags.item(34), 1);

    // The World of Ice, left by its second exit in the north-west; the warp of room (4, 2) and
    // passage B.
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(9, 1, 28));
    EXPECT_TRUE(endsWith(story(), Story{"world VYICE", "box The World of Ice"}));
    rig.setFlag(42);
    rig.setFlag2(18);
    rig.comeBack(52, 3, 3, "Divazudorev.mid");
    ASSERT_TRUE(rig.touch(4, 2, 43));
    EXPECT_TRUE(rig.frm.AtPosition(10, 1, 17));
    ASSERT_TRUE(rig.touch(10, 1, 28));
    EXPECT_EQ(rig.state.flags.item(78), 1);
    ASSERT_TRUE(rig.touch(10, 1, 65));
    EXPECT_TRUE(rig.frm.AtPosition(10, 7, 63));
    ASSERT_TRUE(rig.touch(6, 6, 85));
    EXPECT_EQ(rig.state.flags.item(43), 1);

    // Zuza: the laser misses, the Bend Block, the cage, the conversation.
    ASSERT_TRUE(rig.touch(7, 2, 27));
    EXPECT_TRUE(
        endsWith(story(), Story{"Vy_Tarq.bmp: Hey! It's another cage! There's someone inside, trying to get out!"}));
    ASSERT_TRUE(rig.touch(7, 2, 97));
    EXPECT_TRUE(endsWith(story(), Story{"scene 13", "Vy_Tarq.bmp: What? It missed?"}));
    ASSERT_TRUE(rig.touch(8, 10, 101));
    EXPECT_TRUE(endsWith(story(), Story{"Vy_Tarq.bmp: I think that it would not be wise to enter here quite yet."}));
    ASSERT_TRUE(rig.touch(8, 10, 30));
    EXPECT_TRUE(endsWith(story(), Story{"scene 7"}));
    ASSERT_TRUE(rig.touch(7, 2, 60));
    EXPECT_TRUE(endsWith(story(), Story{"scene 7", "Vy_Tarq.bmp: It fits! How strange!"}));
    ASSERT_TRUE(rig.touch(7, 2, 97));
    EXPECT_TRUE(endsWith(story(), Story{"scene 14", "Vy_Ex.bmp: You Rescued Zuza!"}));
    ASSERT_TRUE(rig.touch(7, 2, 28));
    EXPECT_TRUE(endsWith(story(), Story{"Vy_Zuza.bmp: It was a pleasure. I shall see you later then. Above all, "
                                        "remember this: Be brave. Never fear anything."}));
    EXPECT_EQ(rig.state.flags2.item(20), 1);
    rig.standStill();
    EXPECT_EQ(rig.said.back().second, "Above all, remember this: Be brave. Never fear anything.");

    // The volcano, down to the World of Fire and back.
    ASSERT_TRUE(rig.touch(8, 10, 101));
    EXPECT_TRUE(rig.frm.AtPosition(10, 2, 109));
    EXPECT_EQ(rig.musicPlaying(), "Volcano.mid");
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(8, 2, 40));
    EXPECT_TRUE(endsWith(story(), Story{"world VYFIRE", "box The World of Fire"}));
    rig.setFlag2(19);
    rig.comeBack(40, 8, 2, "Volcano.mid");
    ASSERT_TRUE(rig.touch(10, 2, 109));
    EXPECT_TRUE(rig.frm.AtPosition(8, 10, 101));
    ASSERT_TRUE(rig.touch(6, 6, 76));
    EXPECT_EQ(rig.state.flags.item(55), 1);

    // Zuza at the vine: the Looking Glass, the Magic Water, the sprout, the World of the Sky.
    ASSERT_TRUE(rig.touch(7, 6, 64));
    EXPECT_TRUE(endsWith(story(), Story{"Vy_Ex.bmp: You got the Looking Glass!",
                                        "Vy_Zuza.bmp: Now, venture on into the world of water. I wish good fortune "
                                        "upon you."}));
    rig.setFlag2(25);
    ASSERT_TRUE(rig.touch(7, 6, 64));
    EXPECT_TRUE(endsWith(story(), Story{"Vy_Tarq.bmp: Um... No. I still see a sprout.",
                                        "Vy_Zuza.bmp: Ahahaha! Of corse you still se a sprout. You cannot physically "
                                        "climb to the sky world, only your spirit goes there. If you step on it, it "
                                        "will take you there.",
                                        "Vy_Zuza.bmp: Be on with your journey. I wish good fortune upon you always."}));
    EXPECT_EQ(rig.state.flags.item(62), 1);
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(7, 6, 61));
    EXPECT_TRUE(endsWith(story(), Story{"world VYSKY", "box The World of The Sky"}));
    rig.setFlag2(23);
    rig.comeBack(61, 7, 6, "Divazudorev.mid");
    ASSERT_TRUE(rig.touch(6, 6, 48));
    EXPECT_EQ(rig.state.flags.item(63), 1);

    // The picture puzzle, solved by the eight turns, walking in its room; it opens the way east to
    // the World of the Dead.
    for (int lever : {6, 6, 33, 99, 6, 56, 6, 33}) ASSERT_TRUE(rig.touch(5, 10, lever)) << lever;
    EXPECT_EQ(rig.state.flags.item(64), 1);

    // The worlds of the Dead, Storms and Shadows, each with its crystal for its socket. The World of
    // Shadows lies in the north-west, which only the warp of room (10, 1) reaches.
    struct Far {
        int x, y, cell;
        const char* world;
        const char* title;
        int crystal, socket;
        const char* music;
        std::vector<Place> warpsThere, warpsBack;
    };
    const std::vector<Far> farWorlds{
        {7, 10, 28, "VYDEAD", "The World of The Dead", 28, 39, "A-Tomb.mid", {}, {}},
        {3, 10, 81, "VYSTORM", "The World of Storms", 29, 52, "Divazudorev.mid", {}, {}},
        {4,
         1,
         83,
         "VYSHADOW",
         "The World of Shadows",
         30,
         43,
         "A-Btower.mid",
         {{10, 7, 63}, {10, 1, 17}},
         {{4, 2, 43}, {10, 1, 65}}},
    };
    for (const Far& far : farWorlds) {
        for (const Place& warp : far.warpsThere) ASSERT_TRUE(rig.touch(warp.x, warp.y, warp.cell)) << far.world;
        rig.answerBoxes(1);
        ASSERT_TRUE(rig.touch(far.x, far.y, far.cell)) << far.world;
        EXPECT_TRUE(endsWith(story(), Story{std::string("world ") + far.world, std::string("box ") + far.title}));
        rig.setFlag2(far.crystal);
        rig.state.screenFlashing = Off;
        rig.comeBack(far.cell, far.x, far.y, far.music);
        for (const Place& warp : far.warpsBack) ASSERT_TRUE(rig.touch(warp.x, warp.y, warp.cell)) << far.world;
        ASSERT_TRUE(rig.touch(6, 6, far.socket)) << far.world;
        EXPECT_TRUE(endsWith(story(), Story{"scene 7", "Vy_Tarq.bmp: It Fits Perfectly!"})) << far.world;
    }

    // The Gate of Eight, and the gold orbs it lets out, one after the other.
    ASSERT_TRUE(rig.touch(6, 6, 6));
    EXPECT_EQ(story().back(), "Vy_Tarq.bmp: The Gate of Eight is open! YEA! LET'S GO!");
    for (const Place& orb : {Place{9, 4, 71}, Place{10, 8, 94}, Place{7, 9, 61}, Place{6, 2, 13}, Place{1, 10, 57}}) {
        ASSERT_TRUE(rig.touch(orb.x, orb.y, orb.cell)) << orb.x << "," << orb.y;
        EXPECT_TRUE(endsWith(story(), Story{"scene 7", "Vy_Tarq.bmp: I've found a golden orb!"}))
            << orb.x << "," << orb.y;
    }
    EXPECT_EQ(rig.state.flags2.item(35), 1);

    // With the eight second crystals (the test gives them as their worlds would), the Turbo Level's
    // door on the mountain, and back with its crystal.
    for (int k = 37; k <= 44; ++k) rig.setFlag2(k);
    ASSERT_TRUE(rig.touch(1, 3, 82));
    EXPECT_TRUE(endsWith(story(), Story{"scene 7"}));
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(1, 3, 71));
    EXPECT_TRUE(endsWith(story(), Story{"world VYLOST2", "box The Turbo Level"}));
    rig.setFlag2(46);
    rig.comeBack(98, 7, 7, "faxtown.mid");
    rig.frm.Teleport(1, 3, 82);

    // The bomb shelter's trick: saved in room (9, 10) and loaded again, the trees part to the north
    // and the way east closes. From here on every flag is text.
    ASSERT_TRUE(rig.walkTo({9, 10, 61}));
    rig.answerBoxes(1);
    rig.press('1');
    rig.state.inventory.clear();  // as in the fresh window that the title menu opens to load
    rig.frm.LoadGame(1);
    rig.frm.DrawMap();
    EXPECT_TRUE(rig.state.flags2.item(46).isText());
    EXPECT_EQ(rig.tileAt(9, 10, 6, 1), "G0");

    // The Lost Level, and back into the hall of the gates with its crystal.
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(9, 9, 39));
    EXPECT_TRUE(endsWith(story(), Story{"world VYLOST1", "box The Lost Level"}));
    EXPECT_EQ(rig.state.lensOfTruth, Off);
    rig.setFlag2(45, "1");
    rig.comeBack(6, 6, 6, "Divazudorev.mid");

    // The skull's eyes, with the crystals of the lost levels, and the way it opens.
    ASSERT_TRUE(rig.touch(2, 2, 81));
    EXPECT_TRUE(endsWith(story(), Story{"scene 7", "Vy_Tarq.bmp: It Fits Perfectly into the eye!"}));
    ASSERT_TRUE(rig.touch(2, 2, 83));
    EXPECT_TRUE(endsWith(story(), Story{"scene 7", "Vy_Tarq.bmp: It Fits Perfectly!", "scene 20",
                                        "Vy_Tarq.bmp: It looks like a new path has opened."}));

    // The RED SWORD.
    ASSERT_TRUE(rig.touch(2, 3, 91));
    EXPECT_TRUE(endsWith(
        story(), Story{"scene 8", "Vy_ex.bmp: YES! It's... The RED SWORD! Now you are armed against the red beast!!"}));
    EXPECT_EQ(rig.state.inventory.items().back(), "RED SWORD");

    // Last, the crystal display behind the Gate of Eight holds all eight, and its seals let the hero
    // through to the Final puzzle.
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(6, 4, 17));
    EXPECT_TRUE(endsWith(story(), Story{"world VYFINAL", "box The Final puzzle"}));
}

}  // namespace
}  // namespace vy::test
