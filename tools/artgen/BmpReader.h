#pragma once
// Reads the game's pictures back: uncompressed 24- and 32-bit BMP files, bottom-up or top-down.
#include <cstdint>
#include <span>
#include <string>

#include "Image.h"

namespace vy::artgen {

// Throws FileError naming `file` when the bytes are not such a picture.
Image decodeBmp(std::span<const std::uint8_t> bytes, const std::string& file);

}  // namespace vy::artgen
