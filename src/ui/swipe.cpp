#include "ui/swipe.h"

#include <cmath>

namespace kestan2 {

TouchIntent judgeTouch(const Touch& touch, const SwipeLimits& limits) {
    const Vec2 travel = touch.at - touch.start;
    if (!touch.isOver() || std::abs(travel.y) > limits.stray) return TouchIntent::none;
    if (travel.x > limits.swipe) return TouchIntent::previous;
    if (travel.x < -limits.swipe) return TouchIntent::next;
    return std::abs(travel.x) < limits.tap ? TouchIntent::tap : TouchIntent::none;
}

}  // namespace kestan2
