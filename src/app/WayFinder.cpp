/*
 * Searches breadth-first over key presses, so a slide across many cells costs as much as a single
 * step. way() marks the goals and expands cells from a queue through next(), which takes one cell
 * from step() and repeats it where the room makes the hero slide. avoided_, goal_ and the search's
 * own tables share one flat index from slotOf(), valid only for places that passed inside().
 * next() reads goal_ too, so between searches it goes by the goals of the last one.
 */
#include "app/WayFinder.h"

#include <algorithm>
#include <deque>

#include "engine/MovementRules.h"
#include "ui/VirtualKeys.h"

namespace vy::app {

namespace {

// Cells count from 1, row by row, on a view of 11 by 11: cell 13 is column 1, row 1, both counted
// from 0.
bool onEdge(int cell, int key) {
    const int column = (cell - 1) % 11, row = (cell - 1) / 11;
    return (key == ui::vk::Up && row == 0) || (key == ui::vk::Down && row == 10) ||
           (key == ui::vk::Left && column == 0) || (key == ui::vk::Right && column == 10);
}

bool among(std::span<const RoomAt> rooms, const Place& place) {
    return std::any_of(rooms.begin(), rooms.end(),
                       [&place](const RoomAt& r) { return r.x == place.x && r.y == place.y; });
}

int keyOf(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return ui::vk::Up;
        case Direction::Down:
            return ui::vk::Down;
        case Direction::Left:
            return ui::vk::Left;
        case Direction::Right:
            return ui::vk::Right;
    }
    return 0;
}

}  // namespace

// goal_ takes its size from avoided_, which works because the class declares avoided_ first. A
// negative room count becomes 0, which leaves the tables empty and makes inside() refuse every
// place. The rules are kept as a pointer, so they must outlive the finder.
WayFinder::WayFinder(int roomsX, int roomsY, std::function<bool(const Place&)> open, const std::vector<Place>& avoid,
                     const MovementRules* rules)
    : roomsX_(std::max(roomsX, 0)),
      roomsY_(std::max(roomsY, 0)),
      open_(std::move(open)),
      avoided_(static_cast<std::size_t>(roomsX_ * roomsY_ * 121), false),
      goal_(avoided_.size(), false),
      rules_(rules) {
    for (const Place& place : avoid) {
        if (inside(place)) avoided_[slotOf(place)] = true;
    }
}

bool WayFinder::inside(const Place& place) const {
    return place.x >= 1 && place.x <= roomsX_ && place.y >= 1 && place.y <= roomsY_ && place.cell >= 1 &&
           place.cell <= 121;
}

std::size_t WayFinder::slotOf(const Place& place) const {
    // With three rooms across, cell 5 of room (2, 2) gets (1 * 3 + 2 - 1) * 121 + 5 - 1 = 488.
    return static_cast<std::size_t>(((place.y - 1) * roomsX_ + place.x - 1) * 121 + place.cell - 1);
}

bool WayFinder::slidesIn(const Place& place) const { return rules_ && among(rules_->slideRooms, place); }

// A step the world's rules let through whatever stands in its way.
bool WayFinder::freeStep(const Place& from, int key) const {
    if (!rules_ || key != keyOf(rules_->freeStep) || !among(rules_->freeStepRooms, from)) return false;
    const auto cells = rules_->freeStepCells;
    return std::find(cells.begin(), cells.end(), from.cell) != cells.end();
}

// One cell on, or off the view's edge into the next room.
std::optional<Place> WayFinder::step(const Place& from, int key) const {
    Place to = from;
    const int column = (from.cell - 1) % 11, row = (from.cell - 1) / 11;
    // Leaving through an edge lands on the opposite edge of the neighbouring room: up from cell 5
    // gives cell 115, right from cell 22 gives cell 12.
    if (key == ui::vk::Up) row == 0 ? (--to.y, to.cell += 110) : to.cell -= 11;
    if (key == ui::vk::Down) row == 10 ? (++to.y, to.cell -= 110) : to.cell += 11;
    if (key == ui::vk::Left) column == 0 ? (--to.x, to.cell += 10) : to.cell -= 1;
    if (key == ui::vk::Right) column == 10 ? (++to.x, to.cell -= 10) : to.cell += 1;
    // This comes before open_, which is thus asked only about places within the world.
    if (!inside(to)) return std::nullopt;
    const bool sameRoom = to.x == from.x && to.y == from.y;
    // A free step skips the question to open_ only inside one room; a step into another room has
    // to be open.
    if (!(sameRoom && freeStep(from, key)) && !open_(to)) return std::nullopt;
    return to;
}

std::optional<Place> WayFinder::next(const Place& from, int key) const {
    std::optional<Place> to = step(from, key);
    // The room arrived in decides, so a key that leads from an ordinary room into a sliding one
    // carries on there.
    if (!to || !slidesIn(*to)) return to;
    // The slide goes on inside the room until a cell blocks or the hero stands on the view's edge.
    while (!onEdge(to->cell, key)) {
        const std::optional<Place> further = step(*to, key);
        if (!further) break;
        // Only cells the slide passes over are tested here; the cell it stops on is left to way().
        // A goal lifts the ban but does not stop the slide.
        const std::size_t slot = slotOf(*to);
        if (avoided_[slot] && !goal_[slot]) return std::nullopt;
        to = further;
    }
    return to;
}

std::vector<int> WayFinder::way(const Place& from, const std::vector<Place>& goals, Place* reached) {
    if (!inside(from)) return {};
    std::fill(goal_.begin(), goal_.end(), false);
    for (const Place& goal : goals) {
        if (inside(goal)) goal_[slotOf(goal)] = true;
    }
    if (goal_[slotOf(from)]) return {};
    // For each cell seen: the key that led there (0: not seen).
    std::vector<int> keyInto(avoided_.size(), 0);
    std::vector<Place> cameFrom(avoided_.size());
    // Any value but 0 marks the start as seen; -1 never reaches the result, because the walk back
    // ends at the start.
    keyInto[slotOf(from)] = -1;
    std::deque<Place> queue{from};
    while (!queue.empty()) {
        const Place here = queue.front();
        queue.pop_front();
        ++searched_;
        for (int key : ArrowKeys) {
            const std::optional<Place> to = next(here, key);
            if (!to) continue;
            const std::size_t slot = slotOf(*to);
            // Cells are marked when queued, not when taken out, so each is queued at most once and
            // keeps the first, shortest way into it.
            if (keyInto[slot] != 0 || (avoided_[slot] && !goal_[slot])) continue;
            keyInto[slot] = key;
            cameFrom[slot] = here;
            if (goal_[slot]) {
                if (reached) *reached = *to;
                std::vector<int> keys;
                // Follows cameFrom back to the start, which yields the keys last to first; a slide
                // adds one key.
                for (Place at = *to; !(at == from); at = cameFrom[slotOf(at)]) keys.push_back(keyInto[slotOf(at)]);
                std::reverse(keys.begin(), keys.end());
                return keys;
            }
            queue.push_back(*to);
        }
    }
    return {};
}

}  // namespace vy::app
