#pragma once

#include <vector>

#include "bake/picture/image.h"

namespace kestan2::bake {

struct Framing {
    // The share of the frame's width and height that the subject may take.
    double fill = 0.86;
    // The most that the subject's pixels are enlarged.
    double maxScale = 1;
    // Whether a long, thin subject is turned towards the diagonal, where it has more room.
    bool mayTilt = false;
};

// The images laid over one another, each in its place, and cut down to their ink.
Image flattened(const std::vector<Image>& images);

// A copy of the backdrop with the subject and its shadow in the middle.
Image portrait(const Image& subject, const Image& backdrop, const Framing& framing);

Image resized(const Image& image, int width, int height);

}  // namespace kestan2::bake
