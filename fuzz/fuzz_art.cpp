// Fuzz target: the art tool's sources. The input is an art source read with the shipped palette (and,
// when it holds a line "%%", the part before that line is read as a second palette file first);
// every picture is then drawn and encoded. Each step ends in pictures or a FileError.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "ArtBook.h"
#include "BmpWriter.h"
#include "Renderer.h"
#include "base/FileError.h"

namespace {

const std::string& shippedPalette() {
    static const std::string text = [] {
        std::ifstream in(VY_ART_DIR "/palettes.pal", std::ios::binary);
        std::ostringstream whole;
        whole << in.rdbuf();
        return whole.str();
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string source(reinterpret_cast<const char*>(data), size);
    std::string palette;
    if (auto split = source.find("\n%%\n"); split != std::string::npos) {
        palette = source.substr(0, split);
        source.erase(0, split + 4);
    }
    try {
        vy::artgen::ArtBook book;
        book.addPalette("palettes.pal", shippedPalette());
        if (!palette.empty()) book.addPalette("extra.pal", palette);
        book.addSource("fuzz.art", source);
        vy::artgen::Renderer renderer(book);
        for (const auto& picture : book.pictures()) (void)vy::artgen::encodeBmp(renderer.render(picture.name));
    } catch (const vy::FileError&) {
    }
    return 0;
}
