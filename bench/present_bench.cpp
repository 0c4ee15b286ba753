// How long the desktop takes to show a changed 363 x 363 framebuffer (the game window's view):
// copying it into the window's kept frame, scaling it into the window surface and handing that to
// the display. Runs on the X display when there is one, else on SDL's offscreen driver (which
// measures the copying and scaling without a display server).
//   present_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/SdlPlatform.h"

namespace {

using namespace vy::platform;

constexpr int viewSize = 363;

PixelImage pattern(int phase) {
    PixelImage frame(viewSize, viewSize);
    for (int y = 0; y < viewSize; ++y) {
        for (int x = 0; x < viewSize; ++x) frame.at(x, y) = rgb(x + phase, y * 3 + phase, (x ^ y) + phase);
    }
    return frame;
}

void presentFullFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    SdlPlatformOptions options;
    options.scale = static_cast<int>(state.range(0));
    options.layout = state.range(1) == 0 ? WindowLayout::Separate : WindowLayout::Composed;
    std::unique_ptr<SdlPlatform> platform;
    try {
        platform = std::make_unique<SdlPlatform>(options);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    WindowId window = platform->createWindow({"Veyrune 2½", viewSize, viewSize, WindowBorder::Fixed, true});
    platform->setWindowVisible(window, true);
    PixelImage frames[2] = {pattern(0), pattern(1)};
    platform->present(window, frames[0], {0, 0, viewSize, viewSize});
    while (platform->pollEvent({})) {
    }
    int phase = 0;
    for (auto _ : state) {
        phase ^= 1;
        platform->present(window, frames[phase], {0, 0, viewSize, viewSize});
    }
    state.SetLabel(platform->videoDriver() + (options.layout == WindowLayout::Composed ? ", composed" : ", separate"));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(presentFullFrame)
    ->ArgNames({"scale", "composed"})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
