#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// Barrels that each hold a round and are fired in turn. Dragging the latch down tips them open and reloads
// them; it has to be dragged home again before the gun fires.
struct BreakOpen {
    struct Chamber {
        // It shows the parts `name`_live and `name`_spent.
        std::string name;
        Vec2 at;
        // From the first barrel's bore to this one's.
        Vec2 boreShift;
        // What is in it tumbles out about this point, so far and so much, and the next round comes as fast.
        Vec2 pivot;
        float throwsBack = 0;
        float tumbles = 0;
        Millis time;
    };

    // In the order that they are loaded and fired. The last is the slowest.
    std::vector<Chamber> chambers;
    Vec2 hinge;
    float opensBy = 0;
    // The whole gun is tipped meanwhile.
    Vec2 tipsAbout;
    float tipsBy = 0;

    Vec2 latchPivot;
    float latchClosed = 0;
    float latchOpen = 0;
};

void install(Gun& gun, const BreakOpen& action);

}  // namespace kestan2::mechanics
