#pragma once
// The four ways the hero walks, and what each means in the 11 x 11 view.
#include <optional>

namespace vy {

enum class Direction { Up, Down, Left, Right };

// How far a step moves the hero's cell number inside the view.
constexpr int cellStep(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return -11;
        case Direction::Down:
            return 11;
        case Direction::Left:
            return -1;
        case Direction::Right:
            return 1;
    }
    return 0;
}

constexpr bool vertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }

// The direction of an arrow key's virtual-key code; none for any other key.
std::optional<Direction> directionOfKey(int keyCode);

}  // namespace vy
