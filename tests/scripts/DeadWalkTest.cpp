// A walk through the World of the Dead on the shipped maps with the player's keys, sliding where the
// mist makes him slide: down the tomb door of overworld room (7, 10), over the first slide to the
// hall of levers, the west gate to both teeth, the east gate to the blue skull and its plate, the
// west passage to the red skull and its plate, the Death Crystal behind the passage that plate opens,
// with the Lens the hidden way over the second slide to the Second Death Crystal, and up the stairs.
#include <algorithm>

#include "scripts/MovementRows.h"
#include "scripts/StoryWalkRig.h"

namespace vy::test {
namespace {

using Story = std::vector<std::string>;

// The cells that a trigger of the Dead watches: levers, teeth, skulls, plates, crystals, the stairs.
const std::set<Place> deadTriggerCells{
    {3, 2, 59},  {3, 2, 64}, {3, 4, 97}, {3, 5, 31}, {5, 2, 53}, {2, 4, 116},
    {5, 2, 101}, {2, 5, 20}, {5, 4, 42}, {2, 1, 39}, {4, 2, 31},
};

TEST(DeadStoryWalk, FromTheTombDoorToBothCrystalsAndBackUp) {
    StoryWalkRig rig;
    rig.avoid = deadTriggerCells;
    rig.slides = [&rig](int x, int y) {
        const auto& rooms = deadMovement.slideRooms;
        return rig.state.worldName == "VYDEAD" &&
               std::any_of(rooms.begin(), rooms.end(), [x, y](RoomAt r) { return r.x == x && r.y == y; });
    };
    auto last = [&rig] { return rig.said.empty() ? std::string{} : rig.said.back().second; };

    rig.standAt(7, 10, 39);
    rig.answerBoxes(1);
    ASSERT_TRUE(rig.touch(7, 10, 28));
    ASSERT_EQ(rig.state.worldName, "VYDEAD");
    EXPECT_TRUE(rig.frm.AtPosition(4, 2, 61));
    EXPECT_EQ(rig.story({"box"}), Story{"box The World of The Dead"});

    // The west gate, and the teeth among the graves beyond it.
    ASSERT_TRUE(rig.touch(3, 2, 59));
    ASSERT_TRUE(rig.walkTo({3, 4, 97}));
    EXPECT_EQ(last(), "I've found a blue tooth on the ground.");
    ASSERT_TRUE(rig.walkTo({3, 5, 31}));
    EXPECT_EQ(last(), "I've found a red tooth on the ground.");

    // The east gate, the blue skull and the plate behind it.
    ASSERT_TRUE(rig.touch(3, 2, 64));
    ASSERT_TRUE(rig.touch(5, 2, 53));
    EXPECT_EQ(last(), "It exploded!");
    rig.avoid.erase({5, 2, 53});
    ASSERT_TRUE(rig.walkTo({5, 2, 101}));
    EXPECT_EQ(rig.state.flags.item(66), 1);

    // Through the west passage of the hall of levers to the red skull and its plate.
    ASSERT_TRUE(rig.touch(2, 4, 116));
    EXPECT_EQ(last(), "It exploded!");
    rig.avoid.erase({2, 4, 116});
    ASSERT_TRUE(rig.walkTo({2, 5, 20}));
    EXPECT_EQ(rig.state.flags.item(68), 1);

    // The west gate again, the graves and the passage the red plate opened, the Death Crystal.
    ASSERT_TRUE(rig.touch(3, 2, 59));
    ASSERT_TRUE(rig.touch(5, 4, 42));
    EXPECT_EQ(rig.state.flags2.item(28), 1);

    // The Lens of Truth, as the World of Shadows would hand it over; the next drawing opens the way.
    rig.setFlag(82);
    rig.press(ui::vk::Enter);
    ASSERT_TRUE(rig.touch(2, 1, 39));
    EXPECT_EQ(rig.state.flags2.item(42), 1);
    EXPECT_EQ(rig.state.inventory.items(),
              (std::vector<Value>{"Blue Tooth", "Red Tooth", "DEATH CRYSTAL", "2ND DEATH CRYSTAL"}));

    ASSERT_TRUE(rig.touch(4, 2, 31));
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(7, 10, 28));
    EXPECT_EQ(rig.musicPlaying(), "A-Tomb.mid");

    // Everything he was told on the way, in order: nothing fired that the walk did not look for (a
    // skull that a room change brings him up against, a crystal given twice).
    std::vector<std::string> told;
    for (const auto& [portrait, text] : rig.said) told.push_back(text);
    const std::string gate =
        "The levers of the hall beyond the misty room open and shut the two gates of this crossing, one at a time.";
    EXPECT_EQ(
        told,
        (std::vector<std::string>{
            "The floor is slick with a ghostly mist. Once I start moving I cannot stop until something stops me!",
            "Two old levers. The one I pull last decides which side of the crossing below the entrance stands open.",
            gate,
            "I've found a blue tooth on the ground.",
            "I've found a red tooth on the ground.",
            gate,
            "It exploded!",
            "It exploded!",
            "You got the Death Crystal! GOOD JOB!",
            "Cold air seeps through this wall, as if a way lay behind it. The Lens of Truth shows such ways.",
            "More of that ghostly mist. I will have to let the coffins and the graves stop me.",
            "You got the Second Death Crystal! GOOD JOB!",
        }));
    RecordProperty("keys", rig.keysPressed);
    RecordProperty("virtualMs", static_cast<int>(rig.platform.nowMs()));
}

}  // namespace
}  // namespace vy::test
