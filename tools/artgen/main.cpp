// artgen: renders the game's pictures from the art sources into 24-bit BMP files, and a contact
// sheet of them as a PNG.
//   artgen --art DIR --out DIR [--sheet FILE] [--worlds DIR] [--only PREFIX,...] [--icons DIR]
//          [--stamp FILE]
// With --worlds (the worlds' data files) the sheet opens with every tile of every world as it stands
// in play: the first place in the world's map where it stands, with its eight neighbours.
// With --icons the desktop's icons of the game are drawn from its window icon into an icon theme's
// folders there: <size>x<size>/apps/veyrune.png at every size the desktop asks for, and
// scalable/apps/veyrune.svg.
// A fault in a source stops the run with "FILE:LINE: message" before any file is written.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "ArtBook.h"
#include "BmpWriter.h"
#include "ContactSheet.h"
#include "IconSet.h"
#include "PngWriter.h"
#include "Renderer.h"
#include "TileContrast.h"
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

std::string withoutBmp(std::string file) {
    if (file.size() > 4 && (file.substr(file.size() - 4) == ".bmp" || file.substr(file.size() - 4) == ".BMP"))
        file.resize(file.size() - 4);
    return file;
}

// Every picture of every world, drawn with the eight tiles around the first place where it stands.
// A full-width strip named after the world starts each world's row.
std::vector<Image> tilesInPlay(const fs::path& worldFolder, Renderer& renderer, std::vector<std::string>& names) {
    std::vector<Image> images;
    for (const std::string& base : worldsIn(worldFolder)) {
        const WorldMap map = readWorldMap(worldFolder, base);
        images.emplace_back(12 * 112 - 8, 1, 0x3A3A44);
        names.push_back(base);
        std::vector<int> shown;
        for (std::size_t row = 0; row < map.tiles.size(); ++row) {
            for (std::size_t column = 0; column < map.tiles[row].size(); ++column) {
                const int picture = tileCodeValue(map.tiles[row][column]);
                if (picture == 0 || std::find(shown.begin(), shown.end(), picture) != shown.end()) continue;
                shown.push_back(picture);
                Image place(99, 99, 0x3A3A44);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const long r = long(row) + dy, c = long(column) + dx;
                        if (r < 0 || c < 0 || r >= long(map.tiles.size()) ||
                            c >= long(map.tiles[std::size_t(r)].size()))
                            continue;
                        const auto name = map.pictures.find(tileCodeValue(map.tiles[std::size_t(r)][std::size_t(c)]));
                        if (name == map.pictures.end()) continue;
                        const Image& tile = renderer.render(withoutBmp(name->second));
                        for (int y = 0; y < 33 && y < tile.height; ++y)
                            for (int x = 0; x < 33 && x < tile.width; ++x)
                                place.at((dx + 1) * 33 + x, (dy + 1) * 33 + y) = tile.at(x, y);
                    }
                }
                images.push_back(std::move(place));
                names.push_back(withoutBmp(map.pictures.at(picture)));
            }
        }
    }
    return images;
}

void writeIcons(const fs::path& folder, const Image& icon) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        fs::create_directories(folder / name / "apps");
        writeFile(folder / name / "apps" / "veyrune.png", encodePng(resizedIcon(icon, size)));
    }
    fs::create_directories(folder / "scalable" / "apps");
    const std::string svg = svgIcon(icon);
    writeFile(folder / "scalable" / "apps" / "veyrune.svg", std::vector<std::uint8_t>(svg.begin(), svg.end()));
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
    fs::path artFolder, outFolder, sheetFile, stampFile, worldFolder, iconFolder;
    std::vector<std::string> only;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--art")
            artFolder = argv[i + 1];
        else if (option == "--out")
            outFolder = argv[i + 1];
        else if (option == "--sheet")
            sheetFile = argv[i + 1];
        else if (option == "--worlds")
            worldFolder = argv[i + 1];
        else if (option == "--stamp")
            stampFile = argv[i + 1];
        else if (option == "--icons")
            iconFolder = argv[i + 1];
        else if (option == "--only")
            only = splitList(argv[i + 1]);
        else {
            std::cerr << "artgen: unknown option " << option << "\n";
            return 2;
        }
    }
    if (artFolder.empty() || outFolder.empty() || argc % 2 == 0) {
        std::cerr << "usage: artgen --art DIR --out DIR [--sheet FILE] [--worlds DIR] [--only PREFIX,...] [--icons DIR]"
                     " [--stamp FILE]\n";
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
        std::vector<std::string> playNames;
        const std::vector<Image> inPlay =
            worldFolder.empty() ? std::vector<Image>{} : tilesInPlay(worldFolder, renderer, playNames);
        std::vector<NamedImage> sheet;
        for (std::size_t i = 0; i < inPlay.size(); ++i) sheet.push_back({playNames[i], &inPlay[i]});
        if (!inPlay.empty()) sheet.push_back({"All pictures", &inPlay.front()});
        sheet.insert(sheet.end(), chosen.begin(), chosen.end());
        fs::create_directories(outFolder);
        std::set<fs::path> written;
        for (const auto& picture : book.pictures()) {
            if (picture.name.front() == '_') continue;  // names starting with "_" are drawing aids
            written.insert(outFolder / (picture.name + ".bmp"));
            writeFile(outFolder / (picture.name + ".bmp"), encodeBmp(renderer.render(picture.name)));
        }
        // A picture whose source is gone must not linger in the folder and be installed with the game.
        for (const auto& entry : fs::directory_iterator(outFolder)) {
            if (entry.path().extension() == ".bmp" && !written.count(entry.path())) fs::remove(entry.path());
        }
        if (!sheetFile.empty()) {
            if (sheetFile.has_parent_path()) fs::create_directories(sheetFile.parent_path());
            writeFile(sheetFile, encodePng(contactSheet(sheet, book)));
        }
        if (!iconFolder.empty()) writeIcons(iconFolder, renderer.render("Vy_Icon"));
        if (!stampFile.empty()) writeFile(stampFile, {});
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
