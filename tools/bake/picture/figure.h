#pragma once

#include <string>

#include "bake/picture/image.h"

namespace kestan2::bake {

// SVG markup that refers to nothing outside itself. A `<text data-fit="W">` in it is shrunk about its
// anchor until it is no wider than W.
struct Figure {
    std::string markup;
    // What of it is seen, in its own units.
    Box view;

    // Changes whenever the rendered pixels may.
    std::string fingerprint() const;

    // The whole view at `scale` pixels to a unit, with its top-left corner as the origin.
    Image render(int scale) const;
    // Only the ink, placed where it lies in the figure's own coordinates times `scale`.
    Image renderInk(int scale) const;
    // This region of the figure's own coordinates, placed as `renderInk` places the ink.
    Image renderBox(const Box& region, int scale) const;
};

}  // namespace kestan2::bake
