/*
 * Maps the four arrow key codes to walking directions and gives no value for other codes, which
 * FrmGame::onKeyDown then handles as hot keys.
 */
#include "engine/Direction.h"

#include "ui/VirtualKeys.h"

namespace vy {

std::optional<Direction> directionOfKey(int keyCode) {
    switch (keyCode) {
        case ui::vk::Left:
            return Direction::Left;
        case ui::vk::Up:
            return Direction::Up;
        case ui::vk::Right:
            return Direction::Right;
        case ui::vk::Down:
            return Direction::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace vy
