#pragma once

#include "mechanics/ejector.h"
#include "mechanics/puff.h"

namespace kestan2::mechanics {

// A hand grenade. A release on its ring pulls the ring, and its pin after it; a release on its body throws
// it. The lever flies off, the body lands on a floor in front of the player, and the fuse sets off what it
// holds. A while later the pieces are back in the hand, and once the effect has passed it can be pulled
// again.
struct Grenade {
    // One push, in newtons, at a point so far from the middle of the piece.
    struct Push {
        Draw x;
        Draw y;
        Vec2 at;
    };

    // A part that comes off. It flies from where it is drawn, as a box around what it draws.
    struct Piece {
        std::string part;
        Push push;
        float friction = 0.3f;
    };

    // A white-out that blooms from where the grenade lies, then fades while the pieces are back.
    struct Flash {
        float radius = 15;
        float growsTo = 200;
        Millis blooms = 120ms;
        // The blast throws the grenade up.
        Push jump{{9000, 10000}, {-120000, -120000}, {20, 100}};
        // The ears ring after the bang.
        std::string ringing = "kin";
        Millis ringsAfter = 300ms;
    };

    Piece ring{"barrel", {{3000, 4000}, {0, 0}}};
    Piece pin{"safety", {{3300, 3500}, {-500, -500}, {50, 10}}};
    Millis pinAfter = 200ms;
    Piece lever{"trigger", {{-15000, -14000}, {-12000, -12000}}};
    Piece body{"grenade", {{9000, 10000}, {-12000, -12000}, {20, 100}}, 1};
    // Thrown together with the body.
    std::vector<Piece> alongside;
    // What the grenade lands on, in the gun box. It is not seen.
    Rect floor{{250, 380}, {300, 10}};
    // The lever is heard landing.
    Millis leverLandsAfter = 300ms;
    Millis fuse = 2000ms;
    // Heard as it goes off.
    Names bang{"fire", "fire2"};
    std::optional<Flash> flash;
    // Given off where the grenade lies as it goes off, from its vent: so far from the middle of the body as
    // it stands upright, turning with it.
    std::vector<Puff> cloud;
    Vec2 vent;
    // From going off until the pieces are back in the hand, and from then until it can be pulled again.
    Millis homeAfter = 1000ms;
    Millis readyAfter = 6000ms;
};

void install(Gun& gun, const Grenade& grenade);

}  // namespace kestan2::mechanics
