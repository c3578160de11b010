#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A detachable magazine. One touch drops it and brings in the next, filled from the stock.
// A gun without a "magazine_ammo" image shows its "magazine" all the time.
struct BoxMagazine {
    // What happens as a leg begins. The new magazine is filled from the stock at `filled`, or else as it is
    // seated.
    enum class Mark { none, filled, newMagazine, seated };

    struct Leg {
        // From the seat.
        Vec2 to;
        // Its angle at the end of the leg, about the middle of the seated magazine or the point that it rocks
        // about, clockwise.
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
        // A paddle rocks by so many degrees about a point this far from its middle.
        float turn = 0;
        Vec2 rocksAbout;
    };

    Names releasedBy{"magazinecatch"};
    // The images that move with it, such as the rounds seen through its walls.
    Names carries;
    Press press;
    std::vector<Leg> legs;
    // Something else decides whether the falling magazine shows a round.
    bool keepsItsLook = false;
    // The point of the drawing that it rocks about as it turns, such as the lug at its front that hooks into
    // the receiver. Otherwise it turns about its middle.
    std::optional<Vec2> rocksAbout;
};

void install(Gun& gun, const BoxMagazine& magazine);

}  // namespace kestan2::mechanics
