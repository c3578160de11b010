#include "ui/rating_bar.h"

#include <algorithm>

namespace kestan2 {

Node addRatingBar(const Node& parent, Vec2 topLeft, SpecRating rating, const RatingBarStyle& style) {
    const auto length = [&style](int points) {
        return std::clamp(static_cast<float>(points) * style.pixelsPerPoint, 0.f, style.size.x);
    };
    const Node bar = parent.addGroup().moveTo(topLeft);
    const auto addSegment = [&](const char* id, float from, float to, Color color) {
        if (to > from) bar.addRect({{from, 0}, {to - from, style.size.y}}, color).setId(id);
    };
    // A figure above the cap on bonuses has a negative bonus, which takes nothing away.
    const float baseEnd = length(rating.base);
    const float bonusEnd = length(rating.base + std::max(rating.bonus, 0));
    addSegment("base", 0, baseEnd, colors::teal);
    addSegment("bonus", baseEnd, bonusEnd, colors::paleTeal);
    addSegment("rest", bonusEnd, style.size.x, style.rest);
    return bar;
}

}  // namespace kestan2
