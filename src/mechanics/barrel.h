#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A short-recoil barrel, which goes back a little way with the slide.
struct Barrel {
    Names parts{"barrel", "muzzle", "muzzle_lightup"};
    float travel = 15;
    // A tilting barrel keeps up with the slide and then drops its breech, about this point. Any other inches
    // back in a straight line.
    std::optional<Vec2> tiltsAbout;
    Millis returnsIn = 30ms;
    // A heavy rifle's barrel, which only a shot drives back, and which comes home by itself at once.
    bool onlyRecoils = false;
};

void install(Gun& gun, const Barrel& barrel);

}  // namespace kestan2::mechanics
