#pragma once

#include "engine/input.h"

namespace kestan2 {

// What a finger meant on a row of pages. A swipe to the right asks for the previous page.
enum class TouchIntent { none, tap, previous, next };

struct SwipeLimits {
    // Sideways travel below this is a tap, and above `swipe` a swipe. What lies between means nothing.
    float tap = 50;
    float swipe = 100;
    // So does a touch that strays further up or down than this.
    float stray = 100;
};

// Judges a touch by the way from its start to its end. It means nothing until it is over.
TouchIntent judgeTouch(const Touch& touch, const SwipeLimits& limits = {});

}  // namespace kestan2
