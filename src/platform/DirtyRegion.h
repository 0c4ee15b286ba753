#pragma once
// The parts of a picture that changed since it was last shown. They are kept as a few rectangles, so
// that changes scattered over a picture (the water around an island) are repainted and shown as
// themselves and not as the one rectangle around them all.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Rect.h"

namespace vy::platform {

class DirtyRegion {
public:
    // More rectangles than this are joined, the pair that joins with the least extra area first:
    // each rectangle costs a pass over every control and a request to the display.
    static constexpr std::size_t MaxRects = 8;

    DirtyRegion() = default;
    explicit DirtyRegion(Rect area) { add(area); }

    void add(Rect area) {
        if (area.empty()) return;
        // A rectangle that joins another without covering anything that neither covers is joined
        // with it; the joined one may then join others in turn.
        for (std::size_t k = 0; k < rects_.size();) {
            if (extraArea(rects_[k], area) <= 0) {
                area = unite(rects_[k], area);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(k));
                k = 0;
            } else {
                ++k;
            }
        }
        rects_.push_back(area);
        if (rects_.size() > MaxRects) joinCheapestPair();
    }

    void clipTo(Rect bounds) {
        std::vector<Rect> clipped;
        for (Rect r : rects_) {
            if (Rect part = intersect(r, bounds); !part.empty()) clipped.push_back(part);
        }
        rects_ = std::move(clipped);
    }

    bool empty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    Rect bounds() const {
        Rect all;
        for (Rect r : rects_) all = unite(all, r);
        return all;
    }

private:
    // What joining the two would cover that neither covers (overlap counted once).
    static std::int64_t extraArea(Rect a, Rect b) {
        return pixelCount(unite(a, b)) - pixelCount(a) - pixelCount(b) + pixelCount(intersect(a, b));
    }

    void joinCheapestPair() {
        std::size_t first = 0, second = 1;
        std::int64_t cheapest = extraArea(rects_[0], rects_[1]);
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                if (std::int64_t extra = extraArea(rects_[i], rects_[j]); extra < cheapest) {
                    cheapest = extra;
                    first = i;
                    second = j;
                }
            }
        }
        const Rect joined = unite(rects_[first], rects_[second]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
        add(joined);
    }

    std::vector<Rect> rects_;
};

}  // namespace vy::platform
