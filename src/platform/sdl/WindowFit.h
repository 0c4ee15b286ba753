#pragma once
// How large the game's windows can be drawn on a screen: the usable area (the screen without panels
// and docks) must hold the largest window of ordinary play and its title bar.

namespace vy::platform {

// The usable part of a screen, in pixels.
struct ScreenArea {
    int width = 0;
    int height = 0;
};

// Room that a window manager's title bar and frame take around a window's client area.
constexpr int titleBarHeight = 32;
constexpr int frameWidth = 8;

// The largest whole factor, at most wanted, at which a window of this client size fits the area
// with its frame; at least 1, even when nothing fits.
int fittingScale(ScreenArea area, int width, int height, int wanted = 16);

}  // namespace vy::platform
