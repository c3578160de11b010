#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A weapon light. A tap switches its beam, the part "flashlight", and a drag up or down widens or narrows it.
struct Light {
    // A receiver with a rail carries the light at another height.
    struct Mount {
        Fitted when;
        Vec2 beamShift;
    };

    std::string slot = "undermodule";
    // The items of the slot that are lights, where not all are.
    Names items;
    // It can be worked here even when no light is fitted.
    std::optional<Rect> zone;
    float brightness = 1;
    // It lights up a fitted muzzle part from below, by the part "muzzle_lightup".
    bool glowsOnMuzzle = true;
    std::optional<Mount> mount;
};

void install(Gun& gun, const Light& light);

}  // namespace kestan2::mechanics
