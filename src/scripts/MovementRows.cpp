#include "scripts/MovementRows.h"

#include <array>

namespace vy {

namespace {

// The World of Ice: three rooms of ice. In them a step down from cell 102 or 113 always succeeds,
// whatever stands there, so that the hero can leave a slide at the foot of the ice.
constexpr std::array iceSlides{RoomAt{1, 2}, RoomAt{1, 1}, RoomAt{3, 2}};
constexpr std::array iceStepDownCells{102, 113};

// The World of the Dead: the two rooms of ghostly mist, where the hero drifts on.
constexpr std::array deadSlides{RoomAt{1, 1}, RoomAt{4, 1}};

}  // namespace

// clang-format off
//                                   world     slide rooms  steps that always pass: direction, rooms, cells
const MovementRules iceMovement   {"VYICE",  iceSlides,   Direction::Down,                   iceSlides, iceStepDownCells};
const MovementRules deadMovement  {"VYDEAD", deadSlides,  Direction::Down,                   {},        {}};
// clang-format on

}  // namespace vy
