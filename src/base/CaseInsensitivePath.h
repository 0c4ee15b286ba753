#pragma once
// The game spells the same file in several ways ("VyOverWorld.Exi", "vyOverWorld.gab"); names are
// looked up without regard to letter case inside their folder.
#include <string>

namespace vy {

// The path of the existing file whose name matches the last component of path without regard to
// case, in the folder path names; the path itself when it exists as written or nothing matches.
std::string resolveCaseInsensitive(const std::string& path);

}  // namespace vy
