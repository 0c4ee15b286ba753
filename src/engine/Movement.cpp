/*
 * Turns one arrow press into a step inside the 11 by 11 view or a change of room at its edge, then
 * repeats the press while the room makes the hero slide. Cells are numbered 1 to 121, row by row,
 * and the index in the game state has to agree with where the hero's shape stands, so a step moves
 * both. Messages and scripts met on the way can unload the window, which is why that is tested
 * again before shapes or cells are touched.
 */
#include "engine/Movement.h"

#include <algorithm>

#include "data/TextOps.h"
#include "engine/FrmGame.h"

namespace vy {

namespace {

constexpr int Cells = 121;
constexpr int CellSize = 33;

bool holds(std::span<const RoomAt> rooms, const FrmGame& window) {
    return std::any_of(rooms.begin(), rooms.end(),
                       [&window](const RoomAt& room) { return window.AtPosition(room.x, room.y, 0); });
}

}  // namespace

const MovementRules* Movement::rules() const {
    const Game& game = window_.game();
    // The name is upper-cased because the rules are keyed that way. Without a wired lookup the
    // result is null, which callers take as plain walking.
    return game.movementRules ? game.movementRules(data::upper(game.state.worldName)) : nullptr;
}

bool Movement::slides() const {
    const MovementRules* own = rules();
    return own && holds(own->slideRooms, window_);
}

// The left edge is 1, 12 and so on to 111, the right edge 11, 22 and so on to 121. From cell 23 a
// step left leaves the view, since 22 % 11 is 0; a step right does not, since 23 % 11 is 1.
bool Movement::willGoOffTheMap(Direction direction) const {
    const int i = window_.state().index;
    switch (direction) {
        case Direction::Up:
            return i >= 1 && i <= 11;
        case Direction::Down:
            return i >= 111 && i <= 121;
        case Direction::Left:
            return i >= 1 && i <= 111 && (i - 1) % 11 == 0;
        case Direction::Right:
            return i >= 11 && i <= 121 && i % 11 == 0;
    }
    return false;
}

bool Movement::okToMove(Direction direction) {
    GameState& s = window_.state();
    if (s.movementAllowed != On) return false;
    // This stands before CheckCharacter, or a free step would still show the target's messages.
    if (const MovementRules* own = rules(); own && direction == own->freeStep && holds(own->freeStepRooms, window_)) {
        const std::span<const int> cells = own->freeStepCells;
        if (std::find(cells.begin(), cells.end(), s.index) != cells.end()) return true;
    }
    const int target = s.index + cellStep(direction);
    // Above the top row or below the bottom one there is no cell (a slide asks this on those edges).
    if (target < 1 || target > Cells) return false;
    window_.CheckCharacter(target);
    // A message shown by CheckCharacter can outlive the window; its cells are not read after that.
    if (window_.unloaded) return false;
    return window_.Map(target).tag() == "0";
}

void Movement::putInPlace(Direction direction) {
    GameState& s = window_.state();
    // The shift spans ten rows or ten columns: going up from cell 5 arrives at 5 + 110 = 115,
    // going left from cell 12 at 12 + 10 = 22.
    int shift = 0;
    switch (direction) {
        case Direction::Up:
            shift = 110;
            break;
        case Direction::Down:
            shift = -110;
            break;
        case Direction::Left:
            shift = 10;
            break;
        case Direction::Right:
            shift = -10;
            break;
    }
    const int cell = s.index + shift;
    if (!window_.unloaded) {
        if (vertical(direction))
            window_.imgHero.setTop(FrmGame::cellTop(cell));
        else
            window_.imgHero.setLeft(FrmGame::cellLeft(cell));
    }
    s.index = static_cast<std::int16_t>(cell);
}

void Movement::arrowKey(int keyCode, Direction direction) {
    GameState& s = window_.state();
    ui::Shape& hero = window_.imgHero;
    if (!willGoOffTheMap(direction)) {
        if (okToMove(direction) && !window_.unloaded) {
            if (vertical(direction))
                hero.setTop(hero.top() + (direction == Direction::Up ? -CellSize : CellSize));
            else
                hero.setLeft(hero.left() + (direction == Direction::Left ? -CellSize : CellSize));
            s.index = static_cast<std::int16_t>(s.index + cellStep(direction));
        }
    } else {
        int x = s.mapPosX, y = s.mapPosY;
        switch (direction) {
            case Direction::Up:
                --y;
                break;
            case Direction::Down:
                ++y;
                break;
            case Direction::Left:
                --x;
                break;
            case Direction::Right:
                ++x;
                break;
        }
        // A room the world's rows do not hold cannot be entered: the hero stays where he is.
        if (window_.roomExists(x, y)) {
            s.mapPosX = static_cast<std::int16_t>(x);
            s.mapPosY = static_cast<std::int16_t>(y);
            // DrawMap reads the room from mapPosX and mapPosY, so both are set first. The index
            // still names the old cell while the room is drawn.
            window_.DrawMap();
            putInPlace(direction);
        }
    }

    if (!slides()) return;
    // The slide goes through the window's key handler instead of moving the hero here, so its
    // steps are handled like presses. It ends at a blocked cell, at an edge or when the window is
    // unloaded.
    while (!window_.unloaded) {
        const bool ok = okToMove(direction);
        const bool off = willGoOffTheMap(direction);
        if (!ok || off || window_.unloaded) break;
        window_.onKeyDown(keyCode, 0);
    }
}

}  // namespace vy
