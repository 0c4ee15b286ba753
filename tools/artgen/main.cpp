// artgen: renders the game's pictures from the art sources into 24-bit BMP files, and a contact
// sheet of them as a PNG.
//   artgen --art DIR --out DIR [--sheet FILE] [--only PREFIX,...] [--stamp FILE]
// A fault in a source stops the run with "FILE:LINE: message" before any file is written.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ArtBook.h"
#include "BmpWriter.h"
#include "ContactSheet.h"
#include "PngWriter.h"
#include "Renderer.h"
#include "base/FileError.h"

namespace fs = std::filesystem;
using namespace vy::artgen;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw vy::FileError(path.string(), 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the target and renames, so a failed write never leaves half a file.
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw vy::FileError(temporary.string(), 0, "cannot be written");
    }
    fs::rename(temporary, path);
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty()) items.push_back(item);
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path artFolder, outFolder, sheetFile, stampFile;
    std::vector<std::string> only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--art")
            artFolder = argv[i + 1];
        else if (option == "--out")
            outFolder = argv[i + 1];
        else if (option == "--sheet")
            sheetFile = argv[i + 1];
        else if (option == "--stamp")
            stampFile = argv[i + 1];
        else if (option == "--only")
            only = splitList(argv[i + 1]);
        else {
            std::cerr << "artgen: unknown option " << option << "\n";
            return 2;
        }
    }
    if (artFolder.empty() || outFolder.empty() || argc % 2 == 0) {
        std::cerr << "usage: artgen --art DIR --out DIR [--sheet FILE] [--only PREFIX,...] [--stamp FILE]\n";
        return 2;
    }
    try {
        ArtBook book;
        // The master palette first; a world may keep its own colours and subset in a palette file
        // of its own, read after it.
        book.addPalette((artFolder / "palettes.pal").string(), readFile(artFolder / "palettes.pal"));
        std::vector<fs::path> sources, palettes;
        for (const auto& entry : fs::directory_iterator(artFolder)) {
            if (entry.path().extension() == ".art") sources.push_back(entry.path());
            if (entry.path().extension() == ".pal" && entry.path().filename() != "palettes.pal")
                palettes.push_back(entry.path());
        }
        std::sort(sources.begin(), sources.end());
        std::sort(palettes.begin(), palettes.end());
        for (const auto& palette : palettes) book.addPalette(palette.string(), readFile(palette));
        for (const auto& source : sources) book.addSource(source.string(), readFile(source));

        Renderer renderer(book);
        std::vector<NamedImage> chosen;
        for (const auto& picture : book.pictures()) {
            const Image& image = renderer.render(picture.name);
            const bool wanted = only.empty() || std::any_of(only.begin(), only.end(), [&](const std::string& prefix) {
                                    return picture.name.rfind(prefix, 0) == 0;
                                });
            if (wanted && picture.name.front() != '_') chosen.push_back({picture.name, &image});
        }
        // The sheet shows the tiles first, then the portraits, then the screens and the rest.
        const auto rank = [](const NamedImage& p) {
            if (p.image->width == 33 && p.image->height == 33) return 0;
            if (p.image->width == 100 && p.image->height == 100) return 1;
            return 2;
        };
        std::stable_sort(chosen.begin(), chosen.end(),
                         [&](const NamedImage& a, const NamedImage& b) { return rank(a) < rank(b); });
        fs::create_directories(outFolder);
        for (const auto& picture : book.pictures())
            if (picture.name.front() != '_')  // names starting with "_" are drawing aids, not game pictures
                writeFile(outFolder / (picture.name + ".bmp"), encodeBmp(renderer.render(picture.name)));
        if (!sheetFile.empty()) {
            if (sheetFile.has_parent_path()) fs::create_directories(sheetFile.parent_path());
            writeFile(sheetFile, encodePng(contactSheet(chosen, book)));
        }
        if (!stampFile.empty()) writeFile(stampFile, {});
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
