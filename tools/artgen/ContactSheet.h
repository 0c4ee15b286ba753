#pragma once
// Lays out pictures on one sheet for looking at them together: tiles three times enlarged,
// everything else at its own size, each with its name underneath in the book's font.
#include <string>
#include <vector>

#include "ArtBook.h"

namespace vy::artgen {

struct NamedImage {
    std::string name;
    const Image* image;
};

Image contactSheet(const std::vector<NamedImage>& pictures, const ArtBook& book);

}  // namespace vy::artgen
