#pragma once

#include "mechanics/lockwork.h"

namespace kestan2::mechanics {

// A long gun's firing: the trigger starts a run of the bolt, which fires when it arrives. With the selector
// at full, each shot starts the next run for as long as the trigger is held; at burst, until the burst is
// complete, even when the trigger is let go sooner.
struct BoltRun {
    TriggerBlade blade;
    float pulled = -6;
    // With the safety on, the trigger only gets this far, where that is shorter.
    std::optional<float> pulledOnSafe;
    // The time of one run, and so the period of automatic fire.
    Millis cycleTime = 50ms;
    // The shots of one pull with the selector at burst.
    int burstLength = 3;
    // The charging handle cocks the gun once it is this far back. A shorter pull may still chamber a round.
    float cocksAt = 0;
    // With the bolt held open, the trigger still lets the hammer down, silently, and leaves the gun uncocked.
    bool tripsWhileHeldOpen = false;
};

void install(Gun& gun, const BoltRun& bolt);

}  // namespace kestan2::mechanics
