#include "screens/dot_animations.h"

namespace kestan2 {
namespace {

constexpr Millis stagger = 10ms;

}  // namespace

void levelDots(std::span<const Node> dots, Random& random) {
    const float height = DspH / 2 + static_cast<float>(random.between(-200, 200));
    Millis delay = 0ms;
    for (const Node& dot : dots) dot.to({.y = height, .time = 600ms, .delay = delay += stagger});
}

void sweepDots(std::span<const Node> dots, const Node& scanLine) {
    const auto cross = [](const Node& node) { node.setX(0).to({.x = DspW, .time = 14000ms}); };
    Millis delay = 0ms;
    for (const Node& dot : dots) dot.scope().after(delay += stagger, [cross, dot] { cross(dot); });
    cross(scanLine);
}

}  // namespace kestan2
