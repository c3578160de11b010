#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// Rounds pushed into a fixed magazine one at a time. A tap on the control starts it: an action that must
// stand open for it opens itself first, and then the rounds go in one after another until the magazine is
// full or the stock has no more, those in the gun counted. Meanwhile the action's own control, the trigger,
// the control and the guide wait for the last round; the gun's other controls stay free.
struct HandLoading {
    // Where the round seen going in starts, from its place as drawn, which is just above where it goes in.
    struct Station {
        Vec2 shift;
        float angle = 0;
    };

    std::string control = "magazinecatch";
    // Drawn as it hangs over the opening.
    std::string round = "loading_round";
    Station from{{0, -257}, -40};
    Station into{{0, 13}, 0};
    Millis comesIn = 700ms;
    Millis dropsIn = 100ms;
    // One round each so often.
    Millis every = 900ms;
    // How long the action takes to open before the first round.
    Millis opensIn = 400ms;
    // Only an empty gun with its action closed is loaded, and it is filled in one go. Otherwise it is topped
    // up.
    bool onlyWhenEmpty = true;
    std::string sound = "insert_ammo";
};

void install(Gun& gun, const HandLoading& loading);

}  // namespace kestan2::mechanics
