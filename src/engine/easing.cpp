#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace kestan2 {
namespace {

// In the order of `Easing`, which has an in, an out and an in-out curve for each.
enum class Family { quad, cubic, quart, quint, sine, expo, circ, elastic, back, bounce };

constexpr float pi = std::numbers::pi_v<float>;

float bounceOut(float t) {
    const auto arc = [t](float centre, float height) {
        return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + height;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The other two curves of a family are made of mirrored copies of this one.
float easeIn(Family family, float t, bool halfOfInOut) {
    switch (family) {
    case Family::quad: return t * t;
    case Family::cubic: return t * t * t;
    case Family::quart: return t * t * t * t;
    case Family::quint: return t * t * t * t * t;
    case Family::sine: return 1 - std::cos(t * pi / 2);
    case Family::expo: return std::exp2(10 * (t - 1));
    case Family::circ: return 1 - std::sqrt(1 - t * t);
    case Family::elastic: {
        const float period = halfOfInOut ? 0.45f : 0.3f;
        return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
    }
    case Family::back: {
        const float overshoot = 1.70158f * (halfOfInOut ? 1.525f : 1);
        return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::bounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

}  // namespace

float ease(Easing easing, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (easing == Easing::linear) return progress;

    const int index = static_cast<int>(easing) - static_cast<int>(Easing::inQuad);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return easeIn(family, progress, false);
    if (index % 3 == 1) return 1 - easeIn(family, 1 - progress, false);
    return progress < 0.5f ? easeIn(family, 2 * progress, true) / 2
                           : 1 - easeIn(family, 2 - 2 * progress, true) / 2;
}

}  // namespace kestan2
