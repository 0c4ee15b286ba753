#pragma once
// The shortest way of arrow keys over the cells of a world that the hero may stand on, around the
// cells to avoid (those a trigger watches). A key at a room's edge leads into the next room, as the
// game's own walking does, and in a room where the world's rules make the hero slide, one key takes
// him on until something stops him.
#include <functional>
#include <optional>
#include <vector>

#include "app/Walkthrough.h"
#include "ui/VirtualKeys.h"

namespace vy {
struct MovementRules;
}

namespace vy::app {

class WayFinder {
public:
    // open: whether the hero may stand on a cell; the world is roomsX x roomsY rooms; rules: the
    // world's own rules for walking, or none.
    WayFinder(int roomsX, int roomsY, std::function<bool(const Place&)> open, const std::vector<Place>& avoid,
              const MovementRules* rules = nullptr);

    // Where one arrow key takes the hero from a cell, when it can (a slide that would cross an
    // avoided cell cannot).
    std::optional<Place> next(const Place& from, int key) const;

    // The keys of the shortest way from a cell to the nearest of the goals (a goal may be an avoided
    // cell); reached says which. Empty when there is none, or when from is a goal.
    std::vector<int> way(const Place& from, const std::vector<Place>& goals, Place* reached = nullptr);

    // How many cells the searches have looked at, for the figures.
    long searched() const { return searched_; }

private:
    bool inside(const Place& place) const;
    std::size_t slotOf(const Place& place) const;
    std::optional<Place> step(const Place& from, int key) const;
    bool slidesIn(const Place& place) const;
    bool freeStep(const Place& from, int key) const;

    int roomsX_, roomsY_;
    std::function<bool(const Place&)> open_;
    std::vector<bool> avoided_;
    std::vector<bool> goal_;
    const MovementRules* rules_;
    long searched_ = 0;
};

// The arrow keys, in the order the way finder tries them.
inline constexpr int ArrowKeys[] = {ui::vk::Up, ui::vk::Down, ui::vk::Left, ui::vk::Right};

}  // namespace vy::app
