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

    // A rifle's trigger, which cocks nothing: it only lets go of a hammer that the action has cocked. While
    // it is held, each poll that finds the gun ready lets the hammer fall, once a pull or, at full, again
    // after every return of the action. Each pull clicks once, whether it fires or not.
    struct Release {
        // Angles, which go below 0 as it is pulled, and the pause between the poll and the fall.
        float pulled = -6;
        Millis fallsAfter = 10ms;
    };

    Hammer hammer;
    Trigger trigger;
    // The shots of one pull with the selector at burst.
    int burstLength = 3;
    // In place of the long pull. Then the hammer cannot be held either, and only the slide cocks it.
    std::optional<Release> release;
};

void install(Gun& gun, const DoubleAction& action);

}  // namespace kestan2::mechanics
