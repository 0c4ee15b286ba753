#pragma once
// The worlds' own rules for walking, one row per world that has any (see engine/MovementRules.h).
// The dispatcher's table names each world's row; a world's unit may take its row over.
#include "engine/MovementRules.h"

namespace vy {

extern const MovementRules iceMovement;
extern const MovementRules deadMovement;

}  // namespace vy
