// Start-up time and idle cost of a desktop window: opens a 363 x 363 window the way the game opens
// its game window, presents one frame, then waits for input for a while, as the game's loop does
// when nothing is due. Prints the time from process start to the first frame on screen, the CPU used
// while idle (user and system, as a share of one core) and the peak memory.
//   present_idle [--seconds N] [--scale N]        (N defaults: 20 seconds, the screen's scale)
// Without a desktop, run it on a virtual display:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/present_idle
//
// The same figures for the whole game, from a shell (kernel CPU ticks are 1/100 s):
//   build/game/veyrune & pid=$!; sleep 2
//   t0=$(awk '{print $14+$15}' /proc/$pid/stat); sleep 20; t1=$(awk '{print $14+$15}' /proc/$pid/stat)
//   echo "$((t1 - t0)) ticks in 20 s"; grep VmHWM /proc/$pid/status; kill $pid
// and the time to its first window:
//   start=$(date +%s%N); build/game/veyrune & pid=$!
//   until xdotool search --onlyvisible --class veyrune >/dev/null 2>&1; do sleep 0.01; done
//   echo "$(( ($(date +%s%N) - start) / 1000000 )) ms"; kill $pid
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/SdlPlatform.h"

namespace {

using namespace vy::platform;

// Milliseconds since the process started, from /proc (the kernel's start time of this process).
double millisecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) startTicks = std::stoll(field);
    }
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    return (uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 20;
    int scale = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--scale") == 0) scale = std::atoi(argv[i + 1]);
    }
    SdlPlatformOptions options;
    options.scale = scale;
    SdlPlatform platform(options);
    WindowId window = platform.createWindow({"Veyrune 2½", 363, 363, WindowBorder::Fixed, true});
    platform.setWindowVisible(window, true);
    platform.present(window, PixelImage(363, 363, rgb(40, 90, 40)), {0, 0, 363, 363});
    double firstFrame = millisecondsSinceProcessStart();
    std::printf("first frame on screen %.0f ms after the process started (driver %s, scale %d)\n", firstFrame,
                platform.videoDriver().c_str(), platform.scale());
    std::fflush(stdout);

    double cpuBefore = cpuSeconds();
    auto wallBefore = std::chrono::steady_clock::now();
    std::int64_t until = platform.nowMs() + seconds * 1000LL;
    int events = 0;
    while (platform.nowMs() < until) {
        if (auto event = platform.waitEvent(until, {})) {
            ++events;
            if (event->kind == EventKind::QuitRequested) break;
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    double cpu = cpuSeconds() - cpuBefore;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("idle for %.1f s: %.3f s of CPU, %.2f%% of one core; %d input events; peak memory %.1f MB\n", wall, cpu,
                wall > 0 ? 100.0 * cpu / wall : 0.0, events, static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
