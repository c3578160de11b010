#pragma once

#include "mechanics/lockwork.h"

namespace kestan2::mechanics {

// A trigger that has to be held until it breaks. A long pull cocks the hammer on the way; a short one drops a
// hammer that is already cocked. The hammer can be drawn by holding it, and settles into a notch when let go.
struct DoubleAction {
    // Angles, which go below 0 as it is pulled.
    struct Trigger {
        Vec2 pivot;
        float restAtHalfCock = -20;
        float restAtFullCock = -40;
        // Where it is kept while the slide is not home.
        float blockedAt = -45;
        float breaksAt = -50;
        float end = -60;
        Millis restsIn = 20ms;
        // After a decock it stays back, and snaps forward when the safety is taken off.
        bool staysBackWhenDecocked = false;
    };

    Hammer hammer;
    Trigger trigger;
    // The shots of one pull with the selector at burst.
    int burstLength = 3;
};

void install(Gun& gun, const DoubleAction& action);

}  // namespace kestan2::mechanics
