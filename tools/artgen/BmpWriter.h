#pragma once
// Encodes a picture as an uncompressed 24-bit Windows bitmap (bottom-up rows padded to 4 bytes).
#include <cstdint>
#include <vector>

#include "Image.h"

namespace vy::artgen {

std::vector<std::uint8_t> encodeBmp(const Image& image);

}  // namespace vy::artgen
