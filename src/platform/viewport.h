#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace kestan2::platform {

// Shows a region of the content in an area of pixels.
struct Viewport {
    Rect region = screenArea;
    Rect area = screenArea;

    // The whole content, as large as fits, in the middle and on whole pixels.
    static Viewport letterboxed(Vec2 output) {
        const float scale = std::min(output.x / DspW, output.y / DspH);
        const Vec2 size{std::max(std::round(DspW * scale), 1.f), std::max(std::round(DspH * scale), 1.f)};
        return {.area = {{std::floor((output.x - size.x) / 2), std::floor((output.y - size.y) / 2)}, size}};
    }

    // Pixels to a content unit.
    float scale() const { return area.size.x / region.size.x; }

    Transform toPixels() const {
        const Vec2 stretch{scale(), area.size.y / region.size.y};
        return {.a = stretch.x, .d = stretch.y, .shift = area.topLeft - region.topLeft * stretch};
    }
};

}  // namespace kestan2::platform
