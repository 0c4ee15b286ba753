// Reading a walkthrough: the goals and what must hold after them, the lines of one ending only, the
// cells to go around, and a clear FILE:LINE fault for every malformed line.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "app/Walkthrough.h"
#include "base/FileError.h"

namespace vy::app {
namespace {

// Gives parseWalkthrough whole walkthroughs as text and checks the goals, conditions and places to
// avoid that come out, or the FileError for a bad line. One text is read twice, once for each
// ending, to show which lines are kept. readWalkthrough is tried as well, for a file that cannot
// be read and for one without goals.
TEST(Walkthrough, ReadsGoalsWithTheirOutcomesAndKeepsOnlyTheLinesOfItsEnding) {
    const std::string text =
        "# the start\n"
        "avoid vyice 5 2 97, 4 3 40\n"
        "avoid VYICE 5 2 15 until flag 38\n"
        "click Form2.Label1 -> world darkness, at 1 1 57\n"
        "touch 6 7 105 -> flag 1, flag2 6, item WATER CRYSTAL, room 6 7, form Form4\n"
        "  walk 4 5 37   # the portal\n"
        "repeat Up -> flag 5\n"
        "sword: save 3\n"
        "rescue: restart\n"
        "expect flag2 47\n";
    const Walkthrough sword = parseWalkthrough(text, "walk.txt", Ending::Sword);
    // Of the ten lines, the comment, the two avoid lines and the rescue line give no goal here,
    // which leaves six.
    ASSERT_EQ(sword.goals.size(), 6u);
    const Goal& click = sword.goals[0];
    EXPECT_EQ(click.kind, GoalKind::Input);
    EXPECT_EQ(click.input.target, "Form2.Label1");
    // Comments and avoid lines count towards line numbers although they make no goals.
    EXPECT_EQ(click.line, 4);
    ASSERT_EQ(click.conditions.size(), 2u);
    EXPECT_EQ(click.conditions[0].kind, Condition::Kind::World);
    // World names are turned to capitals, so "darkness" in the text matches DARKNESS.
    EXPECT_EQ(click.conditions[0].name, "DARKNESS");
    EXPECT_EQ(click.conditions[1].place, (Place{1, 1, 57}));

    const Goal& touch = sword.goals[1];
    EXPECT_EQ(touch.kind, GoalKind::Touch);
    EXPECT_EQ(touch.place, (Place{6, 7, 105}));
    // Commas part the conditions, not spaces, which lets the item name WATER CRYSTAL stay whole.
    ASSERT_EQ(touch.conditions.size(), 5u);
    EXPECT_EQ(touch.conditions[1].kind, Condition::Kind::Flag2);
    EXPECT_EQ(touch.conditions[1].position, 6);
    EXPECT_EQ(touch.conditions[2].name, "WATER CRYSTAL");
    EXPECT_EQ(touch.conditions[3].kind, Condition::Kind::Room);
    // A form's name keeps its spelling, unlike a world's.
    EXPECT_EQ(touch.conditions[4].name, "Form4");

    EXPECT_EQ(sword.goals[2].kind, GoalKind::Walk);
    // The text kept for a goal loses its indentation and its trailing comment.
    EXPECT_EQ(sword.goals[2].text, "walk 4 5 37");
    EXPECT_EQ(sword.goals[3].kind, GoalKind::Repeat);
    EXPECT_EQ(sword.goals[3].input.virtualKey, 38);
    EXPECT_EQ(sword.goals[4].kind, GoalKind::Save);
    EXPECT_EQ(sword.goals[4].slot, 3);
    EXPECT_EQ(sword.goals[5].kind, GoalKind::Expect);

    const Walkthrough rescue = parseWalkthrough(text, "walk.txt", Ending::Rescue);
    ASSERT_EQ(rescue.goals.size(), 6u);
    // The restart takes the place the save has in the other ending: the lines common to both keep
    // their order around it.
    EXPECT_EQ(rescue.goals[4].kind, GoalKind::Restart);

    // "vyice" and "VYICE" are one key, so the two places of the first avoid line and the one of
    // the second add up to three, in file order.
    const auto& ice = sword.avoid.at("VYICE");
    ASSERT_EQ(ice.size(), 3u);
    EXPECT_EQ(ice[1].place, (Place{4, 3, 40}));
    // An "until" belongs to the places of its own line; those from the earlier line have none.
    EXPECT_FALSE(ice[1].until);
    ASSERT_TRUE(ice[2].until);
    EXPECT_EQ(ice[2].until->position, 38);
}

TEST(Walkthrough, MalformedLinesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"walk 1 1", "bad.txt:1: a place is written X Y CELL"},
        {"walk 1 1 122", "bad.txt:1: the cell \"122\" is not a whole number from 1 to 121"},
        {"touch 0 1 5", "bad.txt:1: the room column \"0\""},
        {"stroll 1 1 5", "bad.txt:1: unknown goal \"stroll\""},
        {"walk 1 1 5 -> flag", "bad.txt:1: \"flag\" takes a list position"},
        {"walk 1 1 5 -> flag 101", "bad.txt:1: the list position \"101\""},
        {"walk 1 1 5 -> shine 3", "bad.txt:1: unknown condition \"shine\""},
        {"walk 1 1 5 -> item", "bad.txt:1: \"item\" takes a name"},
        {"walk 1 1 5 -> flag 1,", "bad.txt:1: an empty condition"},
        {"repeat Up", "bad.txt:1: \"repeat KEY -> WHAT\" needs its end"},
        {"repeat Sideways -> flag 5", "bad.txt:1: unknown key \"Sideways\""},
        {"save 4", "bad.txt:1: the slot \"4\""},
        {"restart now", "bad.txt:1: \"restart\" takes nothing"},
        {"grant flag 28", "bad.txt:1: unknown goal \"grant\""},
        {"expect flag 2 -> flag 3", "bad.txt:1: \"expect\" lists what it means without \"->\""},
        {"avoid", "bad.txt:1: \"avoid\" takes a world and its places"},
        {"avoid VYICE 1 2", "bad.txt:1: a place is written X Y CELL"},
        {"avoid VYICE 1 2 3 until", "bad.txt:1: an empty condition"},
        {"-> flag 1", "bad.txt:1: \"->\" follows no goal"},
    };
    for (const auto& [line, message] : cases) {
        try {
            parseWalkthrough(line, "bad.txt", Ending::Sword);
            ADD_FAILURE() << "no fault for \"" << line << "\"";
        } catch (const FileError& fault) {
            EXPECT_EQ(std::string(fault.what()).rfind(message, 0), 0u) << line << " gave: " << fault.what();
        }
    }
    try {
        parseWalkthrough("walk 1 1 5\n\n# fine\nsword: walk 1 1\n", "walk.txt", Ending::Sword);
        ADD_FAILURE();
    } catch (const FileError& fault) {
        EXPECT_EQ(fault.line(), 4);
    }
    // A file that cannot be opened is reported as the same exception type as a malformed line.
    EXPECT_THROW(readWalkthrough("/nonexistent/walk.txt", Ending::Sword), FileError);
    // A walkthrough cut to nothing, or to its comments, would play no game at all.
    const std::string empty = ::testing::TempDir() + "empty-walk.txt";
    std::ofstream(empty) << "# only a comment\n";
    try {
        readWalkthrough(empty, Ending::Sword);
        ADD_FAILURE();
    } catch (const FileError& fault) {
        EXPECT_EQ(std::string(fault.what()), empty + ":1: the walkthrough holds no goals");
    }
    // Failed EXPECT checks do not leave the test, so the file is removed after those too.
    std::remove(empty.c_str());
}

}  // namespace
}  // namespace vy::app
