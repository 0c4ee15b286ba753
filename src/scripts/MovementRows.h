#pragma once
// The worlds' own rules for walking, one row per world that has any (see engine/MovementRules.h).
// Each row is defined in its world's own script unit; the dispatcher's table names it.
#include "engine/MovementRules.h"

namespace vy {

extern const MovementRules iceMovement;
extern const MovementRules deadMovement;

}  // namespace vy
