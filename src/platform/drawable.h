#pragma once

#include <algorithm>
#include <cmath>

#include "engine/graphics.h"

namespace kestan2::platform {

class Display;

// What a picture needs to know of the frame that it is drawn in.
struct Canvas {
    Display& display;
    // Pixels to a content unit.
    float scale = 1;
    // A saved frame waits for the best version of each picture; the window makes do with what is at hand.
    bool exact = false;
};

// A picture that makes its own textures when it is drawn, to suit the size it is drawn at.
class Drawable : public Picture {
public:
    // The quad's transform leads to pixels.
    virtual void draw(const Canvas& canvas, const Quad& quad) const = 0;
};

// The map from units of the picture to wherever the quad leads.
inline Transform placement(const Quad& quad) {
    const Vec2 stretch{quad.place.size.x / quad.region.size.x, quad.place.size.y / quad.region.size.y};
    return quad.transform * Transform{.a = stretch.x,
                                      .d = stretch.y,
                                      .shift = quad.place.topLeft - quad.region.topLeft * stretch};
}

// By how much the map enlarges, along the axis that it enlarges most.
inline float magnification(const Transform& map) {
    return std::sqrt(std::max(map.a * map.a + map.b * map.b, map.c * map.c + map.d * map.d));
}

inline Rect scaled(const Rect& rect, float factor) {
    return {rect.topLeft * factor, rect.size * factor};
}

}  // namespace kestan2::platform
