#pragma once

#include "catalogue/ratings.h"
#include "engine/node.h"

namespace kestan2 {

struct RatingBarStyle {
    Vec2 size{200, 14};
    float pixelsPerPoint = 2;
    Color rest{0, 60, 60};
};

// A gun's own figure, what its parts add, and the dark rest, side by side in a group. However high or low the
// rating, the bar keeps its length.
Node addRatingBar(const Node& parent, Vec2 topLeft, SpecRating rating, const RatingBarStyle& style = {});

}  // namespace kestan2
