#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A launcher that holds one projectile and loads the next by itself: the trigger is its only control. It
// starts cocked and loaded, and its stock only feeds the count. The projectile is the part "grenade"; it goes
// forward along the bore and does not come back, and after a wait the next one comes in and is pushed home.
// Its report, flash and blast are the muzzle's; here are the roar of its motor and the click of the hammer.
struct RocketLauncher {
    // One stretch of the next projectile's way in: to a place given from home, with the sound of its seating
    // heard so long after the stretch begins.
    struct Leg {
        Vec2 to;
        Millis time;
        std::optional<Millis> seatHeard;
    };

    // The trigger slides this far rearward while it is held.
    float triggerTravel = 5;
    // The hammer, which the trigger throws forward by `hammerSnap` and which turns back on its own.
    std::optional<Vec2> hammerPivot;
    float hammerSnap = -20;
    // How far forward the projectile flies out of sight.
    float flight = 1200;
    Millis flightTime = 100ms;
    // The next one shows this long after it has gone, so far from home and turned so far; it comes level
    // during the first leg.
    Millis waits = 1500ms;
    Vec2 appearsAt;
    float appearsTurned = 0;
    std::vector<Leg> legs;
};

void install(Gun& gun, const RocketLauncher& launcher);

}  // namespace kestan2::mechanics
