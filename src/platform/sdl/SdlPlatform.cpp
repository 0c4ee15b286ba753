// The desktop platform on SDL's plain window surfaces. Framebuffers are kept per window, so that a
// window the desktop uncovers, a fullscreen switch or a change of layout is drawn again without
// asking the forms.
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/Codecs.h"
#include "platform/sdl/Gamepads.h"
#include "platform/sdl/KeyBindings.h"
#include "platform/sdl/Screenshots.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/VirtualKeys.h"
#include "platform/sdl/WindowFit.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the address sanitizer through __has_feature and GCC through the macro tested
// below; either one turns on the suppressions.
#define VY_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VY_LEAK_CHECKED 1
#endif

#ifdef VY_LEAK_CHECKED
// The desktop-bus library SDL's video start-up uses keeps a read buffer it never frees, even after
// SDL_Quit; the leak checker is told so, rather than every program that opens a window failing.
// Fontconfig likewise keeps a little of its configuration when its folder's path is long.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
#endif

namespace vy::platform {

namespace {

constexpr Pixel screenBackground = rgb(16, 16, 16);
constexpr const char* windowClass = "veyrune";

// SDL falls back to drivers that show nothing when it finds no display; a game on them would run
// unseen for ever. They count only when SDL_VIDEODRIVER asks for them (as tests do).
bool showsNothingUnasked(const std::string& driver) {
    if (driver != "offscreen" && driver != "dummy") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    std::string list = asked ? asked : "";
    // Walks the comma-separated list. For "x11,dummy" the first turn compares "x11" (0 to 3) and
    // the second "dummy" (4 to 9). The last entry has no comma after it, so find gives npos, which
    // min cuts back to the list's length.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (list.compare(start, end - start, driver) == 0) return false;
        start = end + 1;
    }
    return true;
}

// Where a picture of sourceWidth x sourceHeight sits on a window surface: the largest whole factor
// that fits (at least 1), centred.
struct Placement {
    int factor = 1;
    int offsetX = 0;
    int offsetY = 0;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    // The sizes take part in the comparison, so a resized surface counts as a change even when the
    // factor stays the same. A default Placement has zero sizes and so differs from that of any
    // real surface, which the code below uses to force a full redraw.
    bool operator==(const Placement&) const = default;
};

// A 320 x 200 picture on a 1000 x 700 surface gets factor 3 (960 x 600) and offsets 20 and 50. On
// a surface smaller than the picture the factor stays 1 and the offsets turn negative, which
// blitScaled clips. An empty picture returns early, before the divisions by its size.
Placement placementFor(int surfaceWidth, int surfaceHeight, int sourceWidth, int sourceHeight) {
    Placement p;
    p.surfaceWidth = surfaceWidth;
    p.surfaceHeight = surfaceHeight;
    p.sourceWidth = sourceWidth;
    p.sourceHeight = sourceHeight;
    if (sourceWidth <= 0 || sourceHeight <= 0) return p;
    p.factor = std::max(1, std::min(surfaceWidth / sourceWidth, surfaceHeight / sourceHeight));
    p.offsetX = (surfaceWidth - sourceWidth * p.factor) / 2;
    p.offsetY = (surfaceHeight - sourceHeight * p.factor) / 2;
    return p;
}

// The pixels lie row after row without gaps. Nothing is checked here, so callers clip x and y to
// the image first.
const Pixel* pixelAt(const PixelImage& image, int x, int y) {
    return image.pixels.data() + static_cast<std::size_t>(y) * image.width + x;
}

// In these two formats red, green and blue sit in the same bits as in a Pixel, so blitScaled can
// copy values as they are instead of mapping each one.
bool directFormat(const SDL_Surface* surface) {
    return surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

// Copies part of a picture onto a window surface, each pixel as a factor x factor block; returns
// the part of the surface it drew on.
SDL_Rect blitScaled(SDL_Surface* surface, const PixelImage& source, Rect area, const Placement& placement,
                    std::vector<Uint32>& line) {
    // Clipping to the picture comes first, since the surface edges below are worked out from the
    // clipped area and the reads through pixelAt rely on it.
    area = intersect(area, {0, 0, source.width, source.height});
    const int factor = placement.factor;
    int left = placement.offsetX + area.x * factor;
    int right = left + area.width * factor;
    int top = placement.offsetY + area.y * factor;
    int bottom = top + area.height * factor;
    // The second clip is against the surface: with a window smaller than the picture the offsets
    // are negative and part of the area falls outside.
    int clippedLeft = std::max(left, 0);
    int clippedRight = std::min(right, surface->w);
    int clippedTop = std::max(top, 0);
    int clippedBottom = std::min(bottom, surface->h);
    // A width of 0 tells the callers that nothing was drawn, and they leave such a rectangle out
    // of the update.
    if (area.empty() || clippedRight <= clippedLeft || clippedBottom <= clippedTop) return {0, 0, 0, 0};

    const bool direct = directFormat(surface);
    const int bytesPerPixel = surface->format->BytesPerPixel;
    // Holds one source row widened by the factor. The caller keeps the buffer between calls, so
    // that it need not be allocated for every area.
    line.resize(static_cast<std::size_t>(area.width) * factor);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Pixel* from = pixelAt(source, area.x, y);
        Uint32* to = line.data();
        if (factor == 1) {
            if (direct) {
                std::memcpy(to, from, static_cast<std::size_t>(area.width) * 4);
            } else {
                for (int x = 0; x < area.width; ++x) {
                    to[x] = SDL_MapRGB(surface->format, (from[x] >> 16) & 255, (from[x] >> 8) & 255, from[x] & 255);
                }
            }
        } else {
            // Each source pixel is converted once and then repeated, so the cost of SDL_MapRGB
            // does not grow with the factor.
            for (int x = 0; x < area.width; ++x) {
                Uint32 value =
                    direct ? from[x]
                           : SDL_MapRGB(surface->format, (from[x] >> 16) & 255, (from[x] >> 8) & 255, from[x] & 255);
                for (int k = 0; k < factor; ++k) *to++ = value;
            }
        }
        int rowTop = placement.offsetY + y * factor;
        // The widened row is copied to as many as factor surface rows; the bounds drop those above
        // or below the surface.
        for (int row = std::max(rowTop, clippedTop); row < std::min(rowTop + factor, clippedBottom); ++row) {
            unsigned char* target = pixels + static_cast<std::ptrdiff_t>(row) * surface->pitch +
                                    static_cast<std::ptrdiff_t>(clippedLeft) * bytesPerPixel;
            // Skips the pixels cut off at the left: if the area begins at -5, copying starts at
            // the sixth entry of the line.
            const Uint32* start = line.data() + (clippedLeft - left);
            int count = clippedRight - clippedLeft;
            if (bytesPerPixel == 4) {
                std::memcpy(target, start, static_cast<std::size_t>(count) * 4);
            } else {
                for (int x = 0; x < count; ++x)
                    std::memcpy(target + static_cast<std::ptrdiff_t>(x) * bytesPerPixel, &start[x], bytesPerPixel);
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return {clippedLeft, clippedTop, clippedRight - clippedLeft, clippedBottom - clippedTop};
}

void fillSurface(SDL_Surface* surface, Pixel colour) {
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGB(surface->format, (colour >> 16) & 255, (colour >> 8) & 255, colour & 255));
}

bool isFullscreen(SDL_Window* window) {
    // SDL's desktop-fullscreen flag is made of several bits and shares one with plain fullscreen,
    // so the whole mask is compared rather than tested for being non-zero.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace

struct SdlPlatform::State {
    struct Window {
        // The size and title the game asked for, at scale 1. In the composed layout these alone
        // give the window its place, since it has no desktop window there.
        WindowSpec design;
        WindowId owner = 0;  // the window it belongs to, which the desktop keeps below it
        bool visible = false;
        // The last picture presented, at scale 1. Uncovering, resizing and layout switches are
        // painted from this copy.
        PixelImage frame;
        // Null while composing, when the window is only a part of screenImage.
        SDL_Window* os = nullptr;
        // Where the frame was last drawn. Clicks are turned back into picture positions with it,
        // and presentSeparate compares it to notice a resize.
        Placement placement;
    };

    SdlPlatformOptions options;
    int scale = 1;
    WindowLayout layout = WindowLayout::Separate;
    ScreenMode screen = ScreenMode::Windowed;
    std::map<WindowId, Window> windows;  // ordered by id, which is creation order
    WindowId nextId = 1;
    // Starts at a value the tick count does not reach, so the first poll asks the display.
    std::uint64_t lastPumpMs = ~std::uint64_t{0};
    // The one desktop window of the composed and fullscreen modes. It stays null until a form is
    // shown or fullscreen is entered.
    SDL_Window* screenWindow = nullptr;
    // The virtual screen at scale 1, on which the visible windows' frames are laid over each
    // other.
    PixelImage screenImage;
    Placement screenPlacement;
    std::string screenTitle;
    std::set<int> swallowedKeys;  // scancodes of the fullscreen toggles, whose releases the game never sees
    std::optional<PixelImage> icon;
    std::vector<Uint32> line;
    std::vector<SDL_Rect> drawnRects;  // the parts of a surface drawn for one present
    std::unique_ptr<SdlSound> sound;   // started when first asked for, so that it never holds up the first window
    int musicVolume = 100;
    int soundVolume = 100;
    bool muted = false;
    std::map<int, int> boundKeys;  // keys the player bound to the game's keys
    std::unique_ptr<Gamepads> pads;
    std::deque<Event> pendingEvents;  // a pad's stick can press one key and let go of another at once
    // Set when the only open window is closed, and used up by the quit event that SDL sends after
    // it.
    bool quitFollowsClose = false;

    int openSdlWindows() const {
        int count = screenWindow != nullptr ? 1 : 0;
        for (const auto& [id, window] : windows) count += window.os != nullptr ? 1 : 0;
        return count;
    }

    // The clock stands still while the game is paused for want of focus.
    std::set<Uint32> focusedWindows;
    std::uint64_t pauseDueMs = 0;  // when the last focus went: the pause begins a moment later
    bool paused = false;
    std::uint64_t pausedSinceMs = 0;
    std::uint64_t pausedTotalMs = 0;

    // If the pause begins at tick 5000 after earlier pauses of 1200 ms, the clock stands at 3800.
    // On resuming at tick 9000 the total becomes 5200, and the clock goes on from 3800 without a
    // jump.
    std::int64_t clockMs() const {
        const std::uint64_t now = paused ? pausedSinceMs : SDL_GetTicks64();
        return static_cast<std::int64_t>(now - pausedTotalMs);
    }

    // A focus moving between two of the game's windows leaves them both unfocused for a moment, and a
    // closed dialogue hands the focus back only when the window manager gets to it: the pause waits
    // that long before it begins.
    static constexpr std::uint64_t pauseDelayMs = 150;

    // A gain acts at once: it cancels a pause still waiting and lifts one that has begun. A loss
    // only sets the time at which startDuePause may begin one. Focus is kept as a set, so the gain
    // of a new window may arrive before the loss of the old one.
    void focusChanged(Uint32 sdlWindowId, bool gained) {
        if (gained) {
            focusedWindows.insert(sdlWindowId);
            pauseDueMs = 0;
            setPaused(false);
        } else {
            focusedWindows.erase(sdlWindowId);
            if (focusedWindows.empty() && options.pauseWhenUnfocused) pauseDueMs = SDL_GetTicks64() + pauseDelayMs;
        }
    }

    // Called from pollEvent once the queue is drained, so a focus gain still waiting there cancels
    // the pause first. A due time of 0 means that no pause is waiting.
    void startDuePause() {
        if (pauseDueMs == 0 || SDL_GetTicks64() < pauseDueMs) return;
        pauseDueMs = 0;
        if (focusedWindows.empty()) setPaused(true);
    }

    void setPaused(bool pause) {
        // Without this, a second pause would move pausedSinceMs forward and the clock would jump,
        // and a second resume would add the same pause to the total again.
        if (pause == paused) return;
        if (pause) {
            pausedSinceMs = SDL_GetTicks64();
        } else {
            pausedTotalMs += SDL_GetTicks64() - pausedSinceMs;
        }
        paused = pause;
        if (sound) sound->setPaused(pause);
    }

    void applyVolumes() {
        // Muting sends zeros but leaves the stored volumes alone, so unmuting brings them back.
        // Before the sound has started there is nothing to tell; soundOutput calls this again when
        // it starts.
        if (sound) sound->setVolumes(muted ? 0 : musicVolume, muted ? 0 : soundVolume);
    }

    // The factor asked for, or the largest that fits the screen's usable area; a factor asked for that
    // does not fit is lowered, and the player is told.
    int chooseScale() const {
        // With no scale asked for, 16 is passed on as the factor wanted.
        const int wanted = options.scale > 0 ? options.scale : 16;
        SDL_Rect usable;
        // When SDL cannot tell the usable area there is nothing to fit to: the factor asked for is
        // taken unchecked, or 1 if there was none.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return options.scale > 0 ? options.scale : 1;
        const ScreenArea area{usable.w, usable.h};
        const int fitting = fittingScale(area, options.yardstickWidth, options.yardstickHeight, wanted);
        if (options.scale > 0 && fitting < options.scale) {
            std::cerr << "veyrune: scale " << options.scale << " does not fit the screen's " << area.width << " x "
                      << area.height << " usable pixels; using " << fitting << "\n";
        }
        return fitting;
    }

    // Volume changes and pauses that came before the sound existed reached nothing, so the present
    // state of both is applied as soon as it is created.
    SdlSound& soundOutput() {
        if (!sound) {
            sound = std::make_unique<SdlSound>(options.soundFont, options.verbose);
            applyVolumes();
            if (paused) sound->setPaused(true);
        }
        return *sound;
    }

    // Fullscreen composes even when the chosen layout is Separate, so code must ask this rather
    // than look at layout alone.
    bool composing() const { return layout == WindowLayout::Composed || screen == ScreenMode::Fullscreen; }

    ~State() {
        for (auto& [id, window] : windows) {
            if (window.os) SDL_DestroyWindow(window.os);
        }
        if (screenWindow) SDL_DestroyWindow(screenWindow);
    }

    void applyIcon(SDL_Window* os) {
        if (!icon || os == nullptr) return;
        // The surface borrows the icon's pixels instead of copying them. SDL_SetWindowIcon makes
        // its own copy, so the surface can be freed straight after.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                                  icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) return;
        SDL_SetWindowIcon(os, surface);
        SDL_FreeSurface(surface);
    }

    // Separate layout ------------------------------------------------------------------------------

    void openOsWindow(Window& window) {
        // The window is created hidden so that its smallest size, icon and owner are in place
        // before it appears. It is shown below only if the game has made it visible.
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
        if (window.design.border == WindowBorder::None) flags |= SDL_WINDOW_BORDERLESS;
        if (!window.design.showInTaskbar) flags |= SDL_WINDOW_SKIP_TASKBAR;
        window.os = SDL_CreateWindow(window.design.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, window.design.width * scale),
                                     std::max(1, window.design.height * scale), flags);
        if (window.os == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(window.os, std::max(1, window.design.width), std::max(1, window.design.height));
        applyIcon(window.os);
        applyOwner(window);
        window.placement = {};
        if (window.visible) {
            SDL_ShowWindow(window.os);
            redrawWindow(window);
        }
    }

    void applyOwner(const Window& window) {
        // Does something only when both windows have a desktop window. While composing, the owner
        // is merely remembered; leaveComposed then opens the windows in creation order, so an
        // owner created earlier is already there when its window opens.
        auto owner = windows.find(window.owner);
        if (window.os && owner != windows.end() && owner->second.os) SDL_SetWindowModalFor(window.os, owner->second.os);
    }

    void redrawWindow(Window& window) {
        if (window.os == nullptr || !window.visible) return;
        // The surface is fetched anew for each drawing, because SDL invalidates the old one when
        // the window is resized.
        SDL_Surface* surface = SDL_GetWindowSurface(window.os);
        if (surface == nullptr) return;
        window.placement = placementFor(surface->w, surface->h, window.design.width, window.design.height);
        // The margins around the centred picture have to be painted too, since the picture may
        // have covered them at its previous factor or offset.
        fillSurface(surface, screenBackground);
        if (!window.frame.pixels.empty()) {
            blitScaled(surface, window.frame, {0, 0, window.frame.width, window.frame.height}, window.placement, line);
        }
        SDL_UpdateWindowSurface(window.os);
    }

    void presentSeparate(Window& window, const DirtyRegion& dirty) {
        if (window.os == nullptr || !window.visible) return;
        SDL_Surface* surface = SDL_GetWindowSurface(window.os);
        if (surface == nullptr) return;
        // After a resize the dirty parts alone would land beside a picture drawn at the old
        // factor, so everything is drawn again at the new placement.
        if (placementFor(surface->w, surface->h, window.design.width, window.design.height) != window.placement) {
            redrawWindow(window);
            return;
        }
        drawnRects.clear();
        for (Rect area : dirty.rects()) {
            SDL_Rect drawn = blitScaled(surface, window.frame, area, window.placement, line);
            if (drawn.w > 0) drawnRects.push_back(drawn);
        }
        updateSurfaceRects(window.os);
    }

    // Hands every part drawn on a window's surface to the display in one request.
    void updateSurfaceRects(SDL_Window* os) {
        if (!drawnRects.empty())
            SDL_UpdateWindowSurfaceRects(os, drawnRects.data(), static_cast<int>(drawnRects.size()));
    }

    // Composed layout ------------------------------------------------------------------------------

    Rect placeOnScreen(const Window& window) const {
        // Windows are centred: one of 320 x 200 on a virtual screen of 640 x 480 sits at 160, 140.
        // Drawing, clicks and repaints all take the place from here, so they agree.
        return {(screenImage.width - window.design.width) / 2, (screenImage.height - window.design.height) / 2,
                window.design.width, window.design.height};
    }

    // Grows the virtual screen to hold the largest window; true when it grew.
    bool fitScreenToWindows() {
        // Starts from the present size, so the screen does not shrink when a large window goes
        // away.
        int width = std::max(1, screenImage.width);
        int height = std::max(1, screenImage.height);
        for (const auto& [id, window] : windows) {
            width = std::max(width, window.design.width);
            height = std::max(height, window.design.height);
        }
        if (width == screenImage.width && height == screenImage.height) return false;
        // The new image holds only background. Whoever calls this must compose the whole screen
        // again when it returns true, as createWindow does through redrawScreen; openScreenWindow
        // composes it whole in either case.
        screenImage = PixelImage(width, height, screenBackground);
        if (screenWindow) SDL_SetWindowMinimumSize(screenWindow, width, height);
        // A fullscreen window keeps the size of the display; setScreenMode applies the grown size
        // on the way back.
        if (screenWindow && !isFullscreen(screenWindow)) {
            SDL_SetWindowSize(screenWindow, width * scale, height * scale);
            SDL_SetWindowPosition(screenWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        return true;
    }

    // The single window carries the caption of the topmost visible form that has one (the last
    // caption stays while only untitled forms show).
    void updateScreenTitle() {
        std::string title = screenTitle;
        for (const auto& [id, window] : windows) {
            // The map runs in creation order, so the last match is the topmost window's title.
            if (window.visible && !window.design.title.empty()) title = window.design.title;
        }
        if (title == screenTitle) return;
        screenTitle = title;
        if (screenWindow) SDL_SetWindowTitle(screenWindow, screenTitle.c_str());
    }

    void openScreenWindow() {
        if (screenWindow) return;
        // Must come before the window is created, because the window's size is taken from
        // screenImage.
        fitScreenToWindows();
        Uint32 flags = SDL_WINDOW_RESIZABLE | (screen == ScreenMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        updateScreenTitle();
        screenWindow = SDL_CreateWindow(screenTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        screenImage.width * scale, screenImage.height * scale, flags);
        if (screenWindow == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(screenWindow, screenImage.width, screenImage.height);
        applyIcon(screenWindow);
        // An empty placement differs from the real one, so the recompose below paints the whole
        // surface, margins included.
        screenPlacement = {};
        recompose({0, 0, screenImage.width, screenImage.height});
    }

    // Draws the part of the virtual screen that area covers: the background, then every visible
    // window in creation order.
    void composeArea(Rect area) {
        // Callers may pass a window's whole place or a dirty area shifted onto the screen. The
        // clip keeps the writes into screenImage within its bounds.
        area = intersect(area, {0, 0, screenImage.width, screenImage.height});
        if (area.empty()) return;
        for (int y = area.y; y < area.y + area.height; ++y) {
            std::fill_n(&screenImage.at(area.x, y), area.width, screenBackground);
        }
        for (const auto& [id, window] : windows) {
            if (!window.visible || window.frame.pixels.empty()) continue;
            Rect place = placeOnScreen(window);
            // The frame presented last need not have the size of the design; taking the smaller of
            // the two keeps the copy inside the frame.
            place.width = std::min(place.width, window.frame.width);
            place.height = std::min(place.height, window.frame.height);
            Rect part = intersect(area, place);
            for (int y = part.y; y < part.y + part.height; ++y) {
                // part is in screen coordinates, so subtracting the window's place gives the
                // position within its frame.
                const Pixel* from = pixelAt(window.frame, part.x - place.x, y - place.y);
                std::copy_n(from, part.width, &screenImage.at(part.x, y));
            }
        }
    }

    // Areas are in virtual-screen coordinates. They are composed into screenImage first and then
    // blitted to the window, so overlapping windows come out right even when only the lower one
    // changed.
    void recompose(const DirtyRegion& areas) {
        if (screenWindow == nullptr) return;
        for (Rect area : areas.rects()) composeArea(area);
        SDL_Surface* surface = SDL_GetWindowSurface(screenWindow);
        if (surface == nullptr) return;
        Placement placement = placementFor(surface->w, surface->h, screenImage.width, screenImage.height);
        // The window was resized, or redrawScreen cleared the placement. Either way the areas
        // given are not enough, and the whole screen is composed and drawn with its margins.
        if (placement != screenPlacement) {
            screenPlacement = placement;
            composeArea({0, 0, screenImage.width, screenImage.height});
            fillSurface(surface, screenBackground);
            blitScaled(surface, screenImage, {0, 0, screenImage.width, screenImage.height}, screenPlacement, line);
            SDL_UpdateWindowSurface(screenWindow);
            return;
        }
        drawnRects.clear();
        for (Rect area : areas.rects()) {
            SDL_Rect drawn = blitScaled(surface, screenImage, area, screenPlacement, line);
            if (drawn.w > 0) drawnRects.push_back(drawn);
        }
        updateSurfaceRects(screenWindow);
    }
    void recompose(Rect area) { recompose(DirtyRegion(area)); }

    void redrawScreen() {
        // Clearing the placement makes the comparison in recompose fail, which forces the path
        // that also fills the margins.
        screenPlacement = {};
        recompose({0, 0, screenImage.width, screenImage.height});
    }

    // Switching -------------------------------------------------------------------------------------

    void enterComposed() {
        // Only the desktop windows go. Each Window keeps its id, frame and visibility, and the
        // screen window is painted from those without asking the forms.
        for (auto& [id, window] : windows) {
            if (window.os) SDL_DestroyWindow(window.os);
            window.os = nullptr;
        }
        bool anyVisible = std::any_of(windows.begin(), windows.end(), [](const auto& w) { return w.second.visible; });
        // In windowed mode with no form visible, nothing is opened yet; setWindowVisible opens the
        // screen window when the first form is shown.
        if (anyVisible || screen == ScreenMode::Fullscreen) openScreenWindow();
        focus(screenWindow);
    }

    static void focus(SDL_Window* os) {
        if (os == nullptr) return;
        SDL_RaiseWindow(os);
        SDL_SetWindowInputFocus(os);
    }

    void leaveComposed() {
        if (screenWindow) SDL_DestroyWindow(screenWindow);
        screenWindow = nullptr;
        screenPlacement = {};
        // Each window is opened again at the current scale, and the visible ones are painted from
        // their stored frames.
        for (auto& [id, window] : windows) openOsWindow(window);
        auto top = windows.find(topVisibleWindow());
        if (top != windows.end()) focus(top->second.os);
    }

    void tellSettingChanged(const std::string& key, const std::string& value) const {
        if (options.settingChanged) options.settingChanged(key, value);
    }

    void setScreenMode(ScreenMode mode) {
        if (mode == screen) return;
        // Read before screen changes, because composing() depends on it.
        bool wasComposing = composing();
        screen = mode;
        // Told before the windows are switched, for Alt+Enter and F11 as well as for a call from
        // the game.
        tellSettingChanged("fullscreen", mode == ScreenMode::Fullscreen ? "true" : "false");
        if (layout == WindowLayout::Composed || (wasComposing && composing())) {
            // In the composed layout no form may have been shown yet. The window then opens
            // directly in the new mode and needs no switch.
            if (screenWindow == nullptr) {
                openScreenWindow();
                return;
            }
            SDL_SetWindowFullscreen(screenWindow, mode == ScreenMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            if (mode == ScreenMode::Windowed) {
                // The size is set from screenImage and scale because the virtual screen may have
                // grown during fullscreen, when fitScreenToWindows leaves the window's size alone.
                SDL_SetWindowSize(screenWindow, screenImage.width * scale, screenImage.height * scale);
                SDL_SetWindowPosition(screenWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
            redrawScreen();
        } else if (composing()) {
            // Here the layout is Separate: going fullscreen gathers the windows onto one screen,
            // and the other branch gives each its own desktop window again.
            enterComposed();
        } else {
            leaveComposed();
        }
    }

    // Events ----------------------------------------------------------------------------------------

    Window* windowOf(Uint32 sdlWindowId) {
        for (auto& [id, window] : windows) {
            if (window.os && SDL_GetWindowID(window.os) == sdlWindowId) return &window;
        }
        return nullptr;
    }

    WindowId idOf(const Window* window) const {
        for (const auto& [id, candidate] : windows) {
            // Compared by address, so the pointer must be one into the map, as windowOf returns.
            // Null matches nothing and gives 0, which is no window's id because ids start at 1.
            if (&candidate == window) return id;
        }
        return 0;
    }

    WindowId topVisibleWindow() const {
        WindowId top = 0;
        for (const auto& [id, window] : windows) {
            // The last visible window in creation order is the topmost, the same order in which
            // composeArea paints. The result is 0 when none is visible.
            if (window.visible) top = id;
        }
        return top;
    }

    bool isScreenWindow(Uint32 sdlWindowId) const {
        return screenWindow && SDL_GetWindowID(screenWindow) == sdlWindowId;
    }

    WindowId keyWindow(Uint32 sdlWindowId) {
        // While composing, SDL knows just the one window, so keys go to the topmost visible form.
        // Otherwise they go to the window SDL names, and an unknown id, such as 0 when nothing has
        // the focus, falls back to the topmost.
        if (composing()) return topVisibleWindow();
        if (Window* window = windowOf(sdlWindowId)) return idOf(window);
        return topVisibleWindow();
    }

    std::optional<Event> click(const SDL_MouseButtonEvent& button) {
        if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
        auto toSource = [](const Placement& p, int x, int y, int& sx, int& sy) {
            // Tested before dividing, because whole-number division rounds towards zero: a point
            // one pixel left of the picture would otherwise come out as column 0 and count as a
            // hit. With offset 20 and factor 3, x = 85 becomes column 21.
            if (x < p.offsetX || y < p.offsetY) return false;
            sx = (x - p.offsetX) / p.factor;
            sy = (y - p.offsetY) / p.factor;
            return sx < p.sourceWidth && sy < p.sourceHeight;
        };
        Event event;
        event.kind = EventKind::MouseDown;
        int sx = 0;
        int sy = 0;
        if (isScreenWindow(button.windowID)) {
            if (!toSource(screenPlacement, button.x, button.y, sx, sy)) return std::nullopt;
            // Backwards through creation order, so the topmost visible window under the pointer
            // gets the click. A click on bare background yields no event.
            for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
                if (!it->second.visible) continue;
                Rect place = placeOnScreen(it->second);
                if (sx >= place.x && sy >= place.y && sx < place.x + place.width && sy < place.y + place.height) {
                    event.window = it->first;
                    event.x = sx - place.x;
                    event.y = sy - place.y;
                    return event;
                }
            }
            return std::nullopt;
        }
        Window* window = windowOf(button.windowID);
        // A window that has not been drawn yet has an empty placement, whose zero source size
        // makes toSource refuse the click.
        if (window == nullptr || !toSource(window->placement, button.x, button.y, sx, sy)) return std::nullopt;
        event.window = idOf(window);
        event.x = sx;
        event.y = sy;
        return event;
    }

    // What a window shows, at scale 1, and the factor it is drawn at.
    std::pair<const PixelImage*, int> shownPicture(Uint32 sdlWindowId) const {
        // While composing, a screenshot takes the whole virtual screen, background included, and
        // not just one form.
        if (composing()) return {&screenImage, screenPlacement.factor};
        const Window* window = nullptr;
        for (const auto& [id, candidate] : windows) {
            if (candidate.os && SDL_GetWindowID(candidate.os) == sdlWindowId) window = &candidate;
        }
        if (window == nullptr) {
            auto top = windows.find(topVisibleWindow());
            if (top != windows.end()) window = &top->second;
        }
        if (window == nullptr) return {nullptr, 1};
        return {&window->frame, window->placement.factor};
    }

    void takeScreenshot(Uint32 sdlWindowId) {
        auto [picture, factor] = shownPicture(sdlWindowId);
        // A window to which nothing has been presented has no picture to save, and the key then
        // does nothing.
        if (picture == nullptr || picture->pixels.empty()) return;
        if (options.screenshotFolder.empty()) {
            std::cerr << "veyrune: no folder for screenshots\n";
            return;
        }
        std::vector<std::string> saved;
        std::string error;
        // When the factor is above 1 the loop runs twice, for the plain and the enlarged file. A
        // failed write ends it with a message, and a file already written stays.
        for (const ScreenshotFile& file : screenshotFiles(options.screenshotFolder, factor)) {
            const PixelImage image = file.factor == 1 ? *picture : scaledUp(*picture, file.factor);
            if (!writePngFile(file.path, image, error)) {
                std::cerr << "veyrune: " << file.path << ": cannot save the screenshot: " << error << "\n";
                return;
            }
            saved.push_back(file.path);
        }
        std::cerr << "veyrune: screenshot saved as " << saved.front();
        if (saved.size() > 1) std::cerr << " and " << saved.back();
        std::cerr << "\n";
    }

    // The keys that work the game's window rather than the game: mute, music volume, screenshot.
    bool playerControl(const SDL_KeyboardEvent& key) {
        // Returns true when the key was used here; key() then keeps both the press and its release
        // from the game.
        const SDL_Keycode sym = key.keysym.sym;
        const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
        const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
        if (ctrl && sym == SDLK_u) {
            muted = !muted;
            applyVolumes();
            return true;
        }
        const bool louder = sym == SDLK_PLUS || sym == SDLK_KP_PLUS || sym == SDLK_EQUALS;
        const bool softer = sym == SDLK_MINUS || sym == SDLK_KP_MINUS;
        // With Ctrl or Alt held these keys are not volume keys and may reach the game.
        if ((louder || softer) && !ctrl && !alt) {
            // Steps of 10 held between 0 and 100, so 95 goes to 100. Changing the volume also ends
            // muting, and only the volume is reported as a setting.
            musicVolume = std::clamp(musicVolume + (louder ? 10 : -10), 0, 100);
            muted = false;
            applyVolumes();
            tellSettingChanged("music-volume", std::to_string(musicVolume));
            return true;
        }
        if ((alt && sym == SDLK_s) || sym == SDLK_PRINTSCREEN) {
            takeScreenshot(key.windowID);
            return true;
        }
        return false;
    }

    std::optional<Event> key(const SDL_KeyboardEvent& key) {
        const int scancode = key.keysym.scancode;
        // erase reports whether the press was swallowed. If so the release is dropped too, and the
        // key is free to act again at its next press.
        if (key.type == SDL_KEYUP && swallowedKeys.erase(scancode) > 0) return std::nullopt;
        if (key.type == SDL_KEYDOWN) {
            // A held key sends further presses. Without this check, holding F11 would keep
            // switching between fullscreen and window.
            if (swallowedKeys.count(scancode)) return std::nullopt;
            bool altEnter =
                (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
            if (altEnter || key.keysym.sym == SDLK_F11) {
                swallowedKeys.insert(scancode);
                setScreenMode(screen == ScreenMode::Fullscreen ? ScreenMode::Windowed : ScreenMode::Fullscreen);
                return std::nullopt;
            }
            if (playerControl(key)) {
                swallowedKeys.insert(scancode);
                return std::nullopt;
            }
        }
        // A key the player bound wins over the standard table. A result of 0 means the game has no
        // such key, and the event is dropped.
        auto bound = boundKeys.find(key.keysym.sym);
        int virtualKey = bound != boundKeys.end() ? bound->second : virtualKeyFor(key.keysym.sym, scancode);
        if (virtualKey == 0) return std::nullopt;
        Event event;
        event.kind = key.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
        event.window = keyWindow(key.windowID);
        event.virtualKey = virtualKey;
        event.repeat = key.repeat != 0;
        event.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
        return event;
    }

    // A window the player resized to another whole factor sets the factor of the windows that open
    // later, and of the next run.
    void keepScale(int factor) {
        // An unchanged factor is not reported, so the size changes that follow from the program's
        // own resizing at the current scale leave the setting alone.
        if (factor < 1 || factor == scale) return;
        scale = factor;
        tellSettingChanged("scale", std::to_string(factor));
    }

    std::optional<Event> windowEvent(const SDL_WindowEvent& change) {
        switch (change.event) {
            case SDL_WINDOWEVENT_CLOSE: {
                // SDL follows the close of its only window with a quit event of its own.
                quitFollowsClose = openSdlWindows() == 1;
                Event event;
                event.kind = EventKind::QuitRequested;
                // While composing, closing the one window asks the topmost form to quit. In the
                // separate layout the request goes to the window that was closed.
                event.window = isScreenWindow(change.windowID) ? topVisibleWindow() : idOf(windowOf(change.windowID));
                return event;
            }
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focusChanged(change.windowID, change.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                return std::nullopt;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (isScreenWindow(change.windowID)) {
                    // The redraw comes first because it works out the placement whose factor
                    // keepScale reads.
                    redrawScreen();
                    // The factor that fills a fullscreen display is not one the player chose for
                    // windows, so it is not kept.
                    if (change.event == SDL_WINDOWEVENT_SIZE_CHANGED && screen == ScreenMode::Windowed) {
                        keepScale(screenPlacement.factor);
                    }
                } else if (Window* window = windowOf(change.windowID)) {
                    redrawWindow(*window);
                    if (change.event == SDL_WINDOWEVENT_SIZE_CHANGED) keepScale(window->placement.factor);
                }
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }

    // A pad's keys go to the window that has the keyboard's focus; its A button is Enter there when
    // that window is a dialogue of another.
    std::optional<Event> padKeys(const std::vector<PadKey>& keys) {
        SDL_Window* focused = SDL_GetKeyboardFocus();
        // With no window focused the id is 0, which keyWindow answers with the topmost visible
        // form.
        const WindowId target = keyWindow(focused ? SDL_GetWindowID(focused) : 0);
        for (const PadKey& key : keys) {
            Event event;
            event.kind = key.down ? EventKind::KeyDown : EventKind::KeyUp;
            event.window = target;
            event.virtualKey = key.virtualKey;
            event.repeat = key.repeat;
            // One pad movement can yield several keys. They are queued, the first is returned now,
            // and later polls take the rest before reading anything newer from SDL, so presses and
            // releases keep their order.
            pendingEvents.push_back(event);
        }
        return nextPending();
    }

    std::optional<Event> nextPending() {
        if (pendingEvents.empty()) return std::nullopt;
        Event event = pendingEvents.front();
        pendingEvents.pop_front();
        return event;
    }

    bool inDialogue() {
        SDL_Window* focused = SDL_GetKeyboardFocus();
        auto found = windows.find(keyWindow(focused ? SDL_GetWindowID(focused) : 0));
        // An owner other than 0 is what marks a window as a dialogue.
        return found != windows.end() && found->second.owner != 0;
    }

    // An empty result means that the event was dealt with here or is of no interest; callers then
    // go on to the next one.
    std::optional<Event> translate(const SDL_Event& sdlEvent) {
        switch (sdlEvent.type) {
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION:
                // Pad events are passed on with the dialogue state and SDL's own ticks. Those
                // ticks run on during a pause, unlike clockMs, so repeat times have to be compared
                // with SDL_GetTicks64.
                if (!pads) return std::nullopt;
                return padKeys(pads->translate(sdlEvent, inDialogue(), SDL_GetTicks64()));
            case SDL_QUIT: {
                // After the close of the last window this is that close again; otherwise a signal
                // (SIGTERM, Ctrl+C) asked the program to end, and nobody is there to answer a question.
                if (quitFollowsClose) {
                    quitFollowsClose = false;
                    return std::nullopt;
                }
                Event event;
                event.kind = EventKind::Terminate;
                return event;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return key(sdlEvent.key);
            case SDL_MOUSEBUTTONDOWN:
                return click(sdlEvent.button);
            case SDL_WINDOWEVENT:
                return windowEvent(sdlEvent.window);
            default:
                return std::nullopt;
        }
    }
};

SdlPlatform::SdlPlatform(SdlPlatformOptions options) : state_(std::make_unique<State>()) {
    // The plain window surface; a renderer would bring a software GL stack on machines without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Veyrune 2½");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window class names the game for desktops (its icon and name in task lists); a value the
    // user set wins.
    ::setenv("SDL_VIDEO_X11_WMCLASS", windowClass, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass, 0);
    // The hints and window class names above have to be set by now, as SDL reads them while
    // starting the video.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
    if (const std::string driver = videoDriver(); showsNothingUnasked(driver)) {
        // The destructor does not run when the constructor throws, so the video is shut down by
        // hand. The driver's name was copied into a string beforehand and can still be used in the
        // message.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one; SDL offers only its " +
                                 driver + " driver, which shows nothing)");
    }
    // Key presses are read as key events here and text events are ignored, while SDL 2 can have
    // text input switched on from the start.
    SDL_StopTextInput();

    State& s = *state_;
    s.options = std::move(options);
    s.layout = s.options.layout;
    // Wayland overrides the layout asked for: a program there cannot place its own windows on the
    // screen.
    if (videoDriver() == "wayland") s.layout = WindowLayout::Composed;
    s.screen = s.options.screen;
    // Needs the options stored above and a running display, since it measures the usable area.
    s.scale = s.chooseScale();
    s.musicVolume = std::clamp(s.options.musicVolume, 0, 100);
    s.soundVolume = std::clamp(s.options.soundVolume, 0, 100);
    s.boundKeys = boundKeysFor(s.options.keyBindings, std::cerr);
    s.pads = std::make_unique<Gamepads>(s.options.controllerMappings);
}

SdlPlatform::~SdlPlatform() {
    // State's destructor destroys the SDL windows, so it has to run while the video is still up.
    state_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last user of SDL shuts it down whole, which also closes its desktop-bus connection.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::int64_t SdlPlatform::nowMs() { return state_->clockMs(); }

std::optional<Event> SdlPlatform::pollEvent(WaitContext) {
    // Asking the display for news costs a round of system calls, and code that lets events run many
    // times in a row (an animation pass after every cell) would ask hundreds of times a second: the
    // display is asked at most once a millisecond, what it already told is read in between.
    if (const std::uint64_t now = SDL_GetTicks64(); now != state_->lastPumpMs) {
        SDL_PumpEvents();
        state_->lastPumpMs = now;
    }
    State& s = *state_;
    // Keys left over from an earlier pad event come before anything newer.
    if (auto event = s.nextPending()) return event;
    // A held pad direction does not repeat during a pause.
    if (s.pads && !s.paused) {
        if (auto event = s.padKeys(s.pads->dueRepeats(SDL_GetTicks64()))) return event;
    }
    SDL_Event sdlEvent;
    // SDL_PeepEvents only reads the queue, whereas SDL_PollEvent would also ask the display and
    // defeat the limit above. The loop goes on past events that translate used up itself.
    while (SDL_PeepEvents(&sdlEvent, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (auto event = s.translate(sdlEvent)) return event;
    }
    s.startDuePause();
    return std::nullopt;
}

std::optional<Event> SdlPlatform::waitEvent(std::int64_t deadlineMs, WaitContext context) {
    for (;;) {
        // Polling comes before the deadline test, so a waiting event is delivered even when the
        // deadline has already passed.
        if (auto event = pollEvent(context)) return event;
        State& s = *state_;
        std::int64_t now = nowMs();
        if (now >= deadlineMs) return std::nullopt;
        // While paused the clock stands, so no deadline comes: only the display's news wakes the game.
        int timeout =
            deadlineMs == Never || s.paused ? -1 : static_cast<int>(std::min<std::int64_t>(deadlineMs - now, INT_MAX));
        // The display's own clock wakes the pause as it begins and a held pad direction as it repeats.
        std::optional<std::uint64_t> wake;
        // With a deadline 400 ms away and a pause due in 150, the wait lasts 150 ms. It ends
        // without an event, and the next turn's pollEvent begins the pause.
        if (s.pauseDueMs != 0) wake = s.pauseDueMs;
        if (auto repeat = s.pads ? s.pads->nextRepeatMs() : std::nullopt; repeat && !s.paused) {
            wake = wake ? std::min(*wake, *repeat) : *repeat;
        }
        if (wake) {
            // Subtracted as signed numbers, because a wake time already past would wrap round to a
            // huge unsigned wait. An overdue one becomes 0, which does not wait at all.
            const auto until = std::max<std::int64_t>(
                0, static_cast<std::int64_t>(*wake) - static_cast<std::int64_t>(SDL_GetTicks64()));
            // A negative timeout means waiting without end and would win a plain min, so it is
            // replaced by the wake time instead of compared with it.
            timeout = timeout < 0 ? static_cast<int>(std::min<std::int64_t>(until, INT_MAX))
                                  : static_cast<int>(std::min<std::int64_t>(until, timeout));
        }
        SDL_Event sdlEvent;
        // When the time runs out, or translate keeps the event to itself, the loop starts over and
        // works out the next wait afresh.
        if (SDL_WaitEventTimeout(&sdlEvent, timeout)) {
            if (auto event = state_->translate(sdlEvent)) return event;
        }
    }
}

WindowId SdlPlatform::createWindow(const WindowSpec& design) {
    State& s = *state_;
    // Ids count upwards and are not reused, which is what lets the map's order stand for creation
    // order and stacking.
    WindowId id = s.nextId++;
    auto& window = s.windows[id];
    window.design = design;
    if (s.composing()) {
        // Growing the virtual screen blanks its image, so the whole of it is composed again. If it
        // did not grow there is nothing to draw, since the new window is still hidden and has no
        // frame.
        if (s.fitScreenToWindows()) s.redrawScreen();
    } else {
        s.openOsWindow(window);
    }
    return id;
}

void SdlPlatform::destroyWindow(WindowId id) {
    State& s = *state_;
    auto found = s.windows.find(id);
    if (found == s.windows.end()) return;
    if (found->second.os) SDL_DestroyWindow(found->second.os);
    // Place and visibility are taken before the entry is erased, and the area is recomposed
    // afterwards so that whatever lay below the window shows again.
    Rect place = s.placeOnScreen(found->second);
    bool wasVisible = found->second.visible;
    s.windows.erase(found);
    if (s.composing() && wasVisible) {
        s.updateScreenTitle();
        s.recompose(place);
    }
}

void SdlPlatform::setWindowVisible(WindowId id, bool visible) {
    State& s = *state_;
    auto found = s.windows.find(id);
    if (found == s.windows.end() || found->second.visible == visible) return;
    auto& window = found->second;
    // Set before any drawing, since redrawWindow, composeArea and the title search all look at it.
    window.visible = visible;
    if (s.composing()) {
        if (visible && s.screenWindow == nullptr) {
            // The first form to be shown opens the screen window, which composes everything.
            // Afterwards showing or hiding a form repaints only the part of the screen it covers.
            s.openScreenWindow();
        } else {
            s.updateScreenTitle();
            s.recompose(s.placeOnScreen(window));
        }
        return;
    }
    if (visible) {
        SDL_ShowWindow(window.os);
        // Painted from the stored frame, which presentChanges keeps up to date even while the
        // window is hidden.
        s.redrawWindow(window);
    } else {
        SDL_HideWindow(window.os);
    }
}

void SdlPlatform::setWindowTitle(WindowId id, const std::string& title) {
    State& s = *state_;
    auto found = s.windows.find(id);
    if (found == s.windows.end()) return;
    // Kept in the design too, so that a window opened again after a layout switch carries the new
    // title.
    found->second.design.title = title;
    if (found->second.os) SDL_SetWindowTitle(found->second.os, title.c_str());
    if (s.composing()) s.updateScreenTitle();
}

void SdlPlatform::raiseWindow(WindowId id) {
    State& s = *state_;
    auto found = s.windows.find(id);
    // While composing, the one window is raised whatever the id; the stacking of the forms inside
    // it stays in creation order.
    SDL_Window* os = s.composing() ? s.screenWindow : (found != s.windows.end() ? found->second.os : nullptr);
    State::focus(os);
}

void SdlPlatform::setWindowOwner(WindowId id, WindowId owner) {
    State& s = *state_;
    auto found = s.windows.find(id);
    // A window cannot own itself. The owner's id is not looked up here; applyOwner does nothing
    // when there is no such window.
    if (found == s.windows.end() || id == owner) return;
    found->second.owner = owner;
    s.applyOwner(found->second);
}

// Brings the stored copy of the frame up to date first, then draws the same areas if the window
// can be seen. Callers must report each changed area: at an unchanged size, pixels outside them
// are not copied.
void SdlPlatform::presentChanges(WindowId id, const PixelImage& frame, const DirtyRegion& changes) {
    State& s = *state_;
    auto found = s.windows.find(id);
    if (found == s.windows.end() || frame.width <= 0 || frame.height <= 0) return;
    auto& window = found->second;
    const Rect whole{0, 0, frame.width, frame.height};
    DirtyRegion dirty = changes;
    // The first frame and one of another size replace the copy whole, and the whole of it counts
    // as changed.
    if (window.frame.width != frame.width || window.frame.height != frame.height) {
        window.frame = frame;
        dirty = DirtyRegion(whole);
    } else {
        // Clipped to the frame, because the row copies below do not check their bounds.
        dirty.clipTo(whole);
        for (Rect area : dirty.rects()) {
            for (int y = area.y; y < area.y + area.height; ++y) {
                std::copy_n(pixelAt(frame, area.x, y), area.width, &window.frame.at(area.x, y));
            }
        }
    }
    // A hidden window keeps its new pixels for when it is shown.
    if (dirty.empty() || !window.visible) return;
    if (s.composing()) {
        const Rect place = s.placeOnScreen(window);
        DirtyRegion onScreen;
        // Shifted from window to screen coordinates: in a window at 160, 140, an area at 10, 5
        // becomes one at 170, 145.
        for (Rect area : dirty.rects()) onScreen.add({place.x + area.x, place.y + area.y, area.width, area.height});
        s.recompose(onScreen);
    } else {
        s.presentSeparate(window, dirty);
    }
}

void SdlPlatform::beep() { state_->soundOutput().beep(); }

SoundOutput& SdlPlatform::sound() { return state_->soundOutput(); }

void SdlPlatform::setIcon(const PixelImage& icon) {
    State& s = *state_;
    if (icon.width <= 0 || icon.height <= 0) return;
    // Kept so that windows opened later get it as well, through openOsWindow and openScreenWindow.
    s.icon = icon;
    for (auto& [id, window] : s.windows) s.applyIcon(window.os);
    s.applyIcon(s.screenWindow);
}

int SdlPlatform::scale() const { return state_->scale; }

WindowLayout SdlPlatform::layout() const { return state_->layout; }

ScreenMode SdlPlatform::screenMode() const { return state_->screen; }

void SdlPlatform::setScreenMode(ScreenMode mode) { state_->setScreenMode(mode); }

bool SdlPlatform::paused() const { return state_->paused; }

// Reads 0 while muted, although the stored volume is kept for unmuting.
int SdlPlatform::musicVolume() const { return state_->muted ? 0 : state_->musicVolume; }

std::string SdlPlatform::videoDriver() const {
    // SDL returns null when no video driver is running; callers get an empty string.
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

}  // namespace vy::platform
