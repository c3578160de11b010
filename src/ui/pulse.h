#pragma once

#include "engine/node.h"

namespace kestan2 {

struct Pulse {
    float low = 0.2;
    // Of each fade, and of the rest before it.
    Millis time = 1000ms;
    Millis pause = 0ms;
    Easing easing = Easing::linear;
};

// Fades a node down and back up for as long as it lives.
void startPulse(const Node& node, const Pulse& pulse = {});
// The pulse of the marks that say that an item is new.
void pulseAsNew(const Node& mark);

}  // namespace kestan2
