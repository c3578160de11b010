#pragma once

namespace kestan2 {

// Robert Penner's easing curves.
// clang-format off
enum class Easing {
    linear,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inQuart, outQuart, inOutQuart,
    inQuint, outQuint, inOutQuint,
    inSine, outSine, inOutSine,
    inExpo, outExpo, inOutExpo,
    inCirc, outCirc, inOutCirc,
    inElastic, outElastic, inOutElastic,
    inBack, outBack, inOutBack,
    inBounce, outBounce, inOutBounce,
};
// clang-format on

// How much of the change is made when `progress` of the time has passed: exactly 0 at 0 and 1 at 1.
float ease(Easing easing, float progress);

}  // namespace kestan2
