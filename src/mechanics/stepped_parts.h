#pragma once

#include "mechanics/gun.h"

// Parts that a tap moves from one pose to the next.
namespace kestan2::mechanics {

// Each tap pulls it out a step, and the last pushes it right in. It shows "stock_on" while it slides.
struct TelescopicStock {
    float step = 13;
    int positions = 6;
    // The stocks that do not slide: these items, and perhaps the gun's own.
    Names fixedItems;
    bool ownIsFixed = false;
};

void install(Gun& gun, const TelescopicStock& stock);

// A sight or a bipod. A tap on its first limb folds or unfolds it.
struct FoldingPart {
    struct Limb {
        std::string part;
        Vec2 pivot;
        float restAngle = 0;
        float turnedAngle = 0;
        // Seen from the side, a leg that splays looks shorter.
        float turnedLength = 1;
        // Its angle until it is first worked, where that differs from its rest.
        std::optional<float> packedAngle;
    };

    std::vector<Limb> limbs;
    Millis turnsIn = 400ms;
};

void install(Gun& gun, const FoldingPart& folding);

}  // namespace kestan2::mechanics
