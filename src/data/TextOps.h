#pragma once
// Small text operations the whole game uses.
#include <string>

namespace vy::data {

// The number of a tile code character: "0".."9" are 0..9, any other byte is its code minus 55 ("A"
// is 10); a string of several digits gives its decimal value; an empty string gives 0.
int TileCodeValue(const std::string& text);
// The part of a path after its last separator (backslash or slash); without keepExtension the last
// four characters are dropped too. A path without a separator gives an empty result.
std::string FileTitle(const std::string& path, bool keepExtension);
std::string upper(std::string text);

}  // namespace vy::data
