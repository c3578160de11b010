#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A detachable magazine. One touch drops it and brings in the next, filled from the stock.
struct BoxMagazine {
    // What happens as a leg begins.
    enum class Mark { none, newMagazine, seated };

    struct Leg {
        // From the seat.
        Vec2 to;
        // Its angle at the end of the leg, about the middle of the seated magazine, clockwise.
        float turnedTo = 0;
        Millis time;
        Easing easing = Easing::inQuad;
        Mark mark = Mark::none;
        std::string sound;
    };

    // How the catch looks while it is pressed.
    struct Press {
        Vec2 shift{1, 1};
        float width = 1;
        float alpha = 1;
    };

    Names releasedBy{"magazinecatch"};
    Press press;
    std::vector<Leg> legs;
    // Something else decides whether the falling magazine shows a round.
    bool keepsItsLook = false;
};

void install(Gun& gun, const BoxMagazine& magazine);

}  // namespace kestan2::mechanics
