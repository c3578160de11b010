#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A handgun's recoil: a kick, an overshoot, and a return to rest.
struct Recoil {
    // In automatic fire the muzzle climbs by the kick's rise until it is above it, and then dances.
    struct Automatic {
        Stance kick{5, 5};
        int dancesFrom = 3;
        int dancesTo = 7;
        Millis restsIn = 200ms;
    };

    // The kick drives the gun back from wherever it is.
    Stance kick{30, 5};
    // Otherwise the muzzle goes to the kick's rise, wherever it was.
    bool riseAddsUp = false;
    StanceLeg overshoot{{-5, -0.5f}, 200ms};
    Millis restsIn = 80ms;
    // The trigger cannot be pulled until the overshoot has ended.
    bool blocksTrigger = false;
    std::optional<Automatic> automatic;
};

void install(Gun& gun, const Recoil& recoil);

// A shouldered gun's recoil: a jolt, of which half is taken back at once. In automatic fire the rest adds up
// until the trigger is let go.
struct TickRecoil {
    Stance kick{4, 0.4f};
    Millis singleRestsIn = 70ms;
    Millis automaticRestsIn = 150ms;
    // A gun on a mount comes back to rest after every shot, in automatic fire too, in `singleRestsIn`.
    bool mounted = false;
};

void install(Gun& gun, const TickRecoil& recoil);

}  // namespace kestan2::mechanics
