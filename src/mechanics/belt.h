#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A belt of linked rounds that comes from outside the gun and never runs out. Each round that the action
// strips from it draws the rest one link further in, and a new link takes the last one's place.
struct Belt {
    std::string part = "magazine";
    // From one round to the next, the way that the belt goes into the gun.
    Vec2 pitch;
    Millis drawnIn = 60ms;
};

void install(Gun& gun, const Belt& belt);

}  // namespace kestan2::mechanics
