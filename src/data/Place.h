#pragma once
// A room of a world and a cell of its 11 x 11 view (cell = column + 11 x (row - 1)); cell 0 means the
// whole room. The worlds' tables name the places their scripts watch and send the hero to with it,
// and the validator checks the same places against the shipped maps; the walker and the walks of
// the tests find their ways between them.
#include <compare>

namespace vy {

struct Place {
    int x = 0, y = 0, cell = 0;
    auto operator<=>(const Place&) const = default;
};

}  // namespace vy
