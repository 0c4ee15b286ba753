#pragma once
// Encodes a picture as an 8-bit RGB PNG with uncompressed ("stored") deflate blocks: larger than
// a compressed file, but it needs no library and every viewer reads it.
#include <cstdint>
#include <span>
#include <vector>

#include "Image.h"

namespace vy::artgen {

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t adler32(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace vy::artgen
