// How long the game window takes to redraw a room of 121 visible cells (with the world's entry
// script), beside a redraw that decodes every cell's picture from its file again; and one tile
// animation pass over that room.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "platform/Codecs.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scripts/RunWorldScript.h"
#include "state/GameState.h"
#include "support/Bitmaps.h"
#include "ui/Application.h"
#include "ui/Picture.h"

namespace {

using namespace vy;

// A picture with a gentle pattern, so that no two of the room's pictures are alike.
std::string bmp(int width, int height, int shade) {
    return test::bmpBytes(width, height, [shade](int x, int y) {
        const auto level = [&](int channel) {
            return static_cast<std::uint8_t>((shade * 23 + x * 3 + channel + y) & 0xFF);
        };
        return test::Rgb{level(2), level(1), level(0)};
    });
}

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A one-room starting world whose 121 cells all show one of eight pictures, four of them animated
// (1 with 2, 3 with 4, ...), in a program folder of its own.
struct Room {
    std::filesystem::path folder;
    platform::HeadlessPlatform platform;
    ui::Application app{platform};
    GameState state;
    Game game{app, state};
    FrmGame frm{game};

    Room() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vy-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        for (const char* sub : {"Data", "Graphics", "Music", "Savegames"})
            std::filesystem::create_directory(folder / sub);
        std::string rows, walls, pictures;
        for (int r = 0; r < 11; ++r) {
            for (int c = 0; c < 11; ++c) rows.push_back(static_cast<char>('1' + (r * 11 + c) % 8));
            rows += "\r\n";
            walls += "00000000000\r\n";
        }
        for (int p = 1; p <= 8; ++p) {
            const std::string name = "Tile" + std::to_string(p) + ".bmp";
            pictures += std::to_string(p) + ",\"" + name + "\"\r\n";
            write(folder / "Graphics" / name, bmp(33, 33, p));
        }
        write(folder / "Data/Darkness.bgx", rows);
        write(folder / "Data/Darkness.bbi", walls);
        write(folder / "Data/NoANM.anm", "12\r\n34\r\n56\r\n78\r\n");
        write(folder / "Data/Darkness.Exi", "\"None.mid\",61,1,1\r\n");
        write(folder / "Data/Darkness.bid", pictures);
        write(folder / "Data/Darkness.gab", "\"Hello\"\r\n");
        write(folder / "Data/Darkness.gai", "11u110\r\n");
        write(folder / "Data/Scripts.aid", "Tile1.bmp\r\n");
        state.programFolder = folder.string();
        game.frmGame = &frm;
        wireWorldScripts(game);
        frm.load();
        frm.show();
    }
    ~Room() {
        frm.unload();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_DrawMap(benchmark::State& bench) {
    Room room;
    for (auto _ : bench) room.frm.DrawMap();
    bench.SetItemsProcessed(bench.iterations() * 121);
}
BENCHMARK(BM_DrawMap)->Unit(benchmark::kMicrosecond);

// The same redraw, but every cell's picture is decoded from its file again.
void BM_DrawMapDecodingEveryPicture(benchmark::State& bench) {
    Room room;
    GameState& s = room.state;
    for (auto _ : bench) {
        room.frm.StopAnimation();
        for (int n = 1; n <= 121; ++n) {
            const int row = (n - 1) / 11 + 1;
            const int column = (n - 1) % 11 + 1;
            const int picture = s.tileRows.text(row)[static_cast<std::size_t>(column - 1)] - '0';
            const std::string path = s.folders.graphicsPath + s.pictureNames.text(picture);
            std::string error;
            auto pixels = platform::decodeImageFile(path, error);
            if (!pixels) std::abort();
            ui::ImageCell& cell = room.frm.Map(n);
            cell.setVisible(true);
            cell.setPicture(ui::PictureLibrary::fromPixels(std::move(*pixels), path));
            s.cellPictures.replaceItem(n, path);
            cell.setTag(std::string(1, s.wallRows.text(row)[static_cast<std::size_t>(column - 1)]));
        }
        room.frm.StartAnimation();
        room.game.runWorldScript(ScriptMode::Entry);
    }
    bench.SetItemsProcessed(bench.iterations() * 121);
}
BENCHMARK(BM_DrawMapDecodingEveryPicture)->Unit(benchmark::kMicrosecond);

// One animation pass: four entries, each compared against the 121 cells, with pending events let
// run after every cell; the passes alternate A to B and B to A.
void BM_AnimationPass(benchmark::State& bench) {
    Room room;
    bool forth = true;
    for (auto _ : bench) {
        if (forth)
            room.frm.Timer1.onTick();
        else
            room.frm.Timer2.onTick();
        forth = !forth;
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_AnimationPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
