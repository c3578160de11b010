#pragma once

#include "mechanics/lockwork.h"

namespace kestan2::mechanics {

// A hammer that nothing cocks but the thumb, by dragging it rearward. A touch lowers it again, and the
// trigger drops it at once.
struct DraggedHammer {
    Vec2 pivot;
    float cockedAngle = 0;
    Millis turnsIn = 200ms;
    TriggerBlade blade;
    float pulled = 10;
    float refused = 2;
};

void install(Gun& gun, const DraggedHammer& hammer);

}  // namespace kestan2::mechanics
