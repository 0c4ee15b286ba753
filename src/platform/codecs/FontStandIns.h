#pragma once
// The free fonts that stand in for the game's font families when those are not installed, in order
// of preference, and the weight each stand-in is drawn in.
#include <string>
#include <string_view>
#include <vector>

namespace vy::platform {

enum class FontWeight { Regular, Bold };
// Whether a stand-in keeps the weight the game asked for or is always drawn bold (a heavy face
// standing in for a family that is heavy by design).
enum class StandInWeight { AsRequested, AlwaysBold };

struct FontStandIn {
    std::string family;
    StandInWeight weight = StandInWeight::AsRequested;
};

// The stand-ins for a family (matched without regard to letter case); families the table does not
// know get the plain sans-serif faces.
const std::vector<FontStandIn>& fontStandInsFor(std::string_view family);

}  // namespace vy::platform
