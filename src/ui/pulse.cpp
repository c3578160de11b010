#include "ui/pulse.h"

namespace kestan2 {
namespace {

void swing(const Node& node, const Pulse& pulse, bool down) {
    node.to({.alpha = down ? pulse.low : 1,
             .time = pulse.time,
             .delay = pulse.pause,
             .easing = pulse.easing,
             .onComplete = [=] { swing(node, pulse, !down); }});
}

}  // namespace

void startPulse(const Node& node, const Pulse& pulse) {
    swing(node, pulse, true);
}

void pulseAsNew(const Node& mark) {
    mark.scope().after(900ms, [mark] { startPulse(mark, {.time = 900ms, .pause = 100ms}); });
}

}  // namespace kestan2
