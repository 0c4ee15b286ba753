// The way finder over a small world of two rooms side by side: plain steps and room edges, the
// cells it goes around, and the world's own rules for walking (a room of ice that slides the hero
// on, and a step that always passes).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/WayFinder.h"
#include "engine/MovementRules.h"

namespace vy::app {
namespace {

using ui::vk::Down;
using ui::vk::Left;
using ui::vk::Right;
using ui::vk::Up;

// Two rooms of 11 x 11 cells, "#" a wall; room (1, 1) on the left.
struct TwoRooms {
    std::array<std::string, 11> rows;

    bool open(const Place& p) const {
        const std::size_t column = static_cast<std::size_t>((p.x - 1) * 11 + (p.cell - 1) % 11);
        return rows[static_cast<std::size_t>((p.cell - 1) / 11)][column] != '#';
    }
    WayFinder finder(const std::vector<Place>& avoid = {}, const MovementRules* rules = nullptr) const {
        return WayFinder(
            2, 1, [this](const Place& p) { return open(p); }, avoid, rules);
    }
};

const TwoRooms world{{
    "###########"
    "###########",
    "#.........#"
    "#.........#",
    "#.........#"
    "#.........#",
    "#.........#"
    "#.........#",
    "#.........#"
    "#.........#",
    "#.........."
    "..........#",
    "#.........#"
    "#.........#",
    "#.........#"
    "#.........#",
    "#.........#"
    "#.........#",
    "#.........#"
    "#.........#",
    "###########"
    "###########",
}};

TEST(WayFinder, TakesTheShortestWayIntoTheNextRoomAroundTheCellsToAvoid) {
    WayFinder plain = world.finder();
    Place reached;
    // From the middle of room (1, 1) east through the gap at cell 66 into room (2, 1).
    EXPECT_EQ(plain.way({1, 1, 61}, {{2, 1, 57}}, &reached), std::vector<int>(7, Right));
    EXPECT_EQ(reached, (Place{2, 1, 57}));
    EXPECT_GT(plain.searched(), 0);
    EXPECT_TRUE(plain.way({1, 1, 61}, {{1, 1, 61}}).empty()) << "already there";
    EXPECT_TRUE(plain.way({1, 1, 61}, {{1, 1, 1}}).empty()) << "a wall";
    EXPECT_EQ(plain.next({1, 1, 66}, Right), (Place{2, 1, 56})) << "over the room's edge";
    EXPECT_FALSE(plain.next({1, 1, 13}, Up));

    // The gap itself is watched: with no other way through, there is none, unless it is the goal.
    WayFinder around = world.finder({{1, 1, 66}});
    EXPECT_TRUE(around.way({1, 1, 61}, {{2, 1, 57}}).empty());
    EXPECT_EQ(around.way({1, 1, 61}, {{1, 1, 66}}).size(), 5u);
    // A watched cell inside a room is gone around, at the cost of two steps.
    WayFinder detour = world.finder({{1, 1, 63}});
    EXPECT_EQ(detour.way({1, 1, 61}, {{1, 1, 65}}).size(), 6u);
}

TEST(WayFinder, OnIceOneKeySlidesTheHeroOnUntilAWallOrTheEdgeStopsHim) {
    constexpr std::array iceRooms{RoomAt{1, 1}};
    constexpr std::array passDownFrom{101};
    const MovementRules ice{"TEST", iceRooms, Direction::Down, iceRooms, passDownFrom};
    WayFinder sliding = world.finder({}, &ice);
    EXPECT_EQ(sliding.next({1, 1, 61}, Up), (Place{1, 1, 17}));
    EXPECT_EQ(sliding.next({1, 1, 61}, Right), (Place{1, 1, 66})) << "stopped on the view's edge";
    EXPECT_EQ(sliding.next({1, 1, 101}, Down), (Place{1, 1, 112})) << "the step that always passes";
    EXPECT_FALSE(sliding.next({1, 1, 102}, Down)) << "only from the cells the rules name";
    // The middle of the room cannot be stood on: nothing stops the hero there.
    EXPECT_TRUE(sliding.way({1, 1, 17}, {{1, 1, 61}}).empty());
    EXPECT_EQ(sliding.way({1, 1, 61}, {{1, 1, 105}}), (std::vector<int>{Down}));
    // Down from cell 13 the slide goes on through the step that always passes, to the bottom row,
    // where nothing leads east; so the way goes east first.
    EXPECT_EQ(sliding.next({1, 1, 13}, Down), (Place{1, 1, 112}));
    EXPECT_EQ(sliding.way({1, 1, 13}, {{1, 1, 109}}), (std::vector<int>{Right, Down}));
    // A slide that would cross a watched cell is no way.
    WayFinder watched = world.finder({{1, 1, 83}}, &ice);
    EXPECT_FALSE(watched.next({1, 1, 61}, Down));
    // Room (2, 1) is plain ground again.
    EXPECT_EQ(sliding.next({2, 1, 61}, Up), (Place{2, 1, 50}));
}

}  // namespace
}  // namespace vy::app
