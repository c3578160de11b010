#pragma once

#include "mechanics/lockwork.h"

namespace kestan2::mechanics {

// A fore-end that the hand drags back along the magazine tube and pushes home again; no spring moves it.
// Drawn back, it throws out what the chamber holds, a live shell or a fired hull, and cocks the action at
// the end of its travel; pushed home, it chambers the next shell from the tube. A shot leaves its hull in the
// chamber, and the trigger lets the hammer fall only with the fore-end home. Distances count rearward from
// home.
struct PumpAction {
    // A trigger that stands a little back while the action is cocked.
    struct Trigger {
        TriggerBlade blade;
        float cocked = -15;
        // Further, from where it stands.
        float pulled = -10;
        float refused = -2;
    };

    // A switch on the fore-end that lets the shot cycle the action, throwing the hull out and chambering
    // the next shell, while the fore-end stays where it is. Set so, the fore-end stands a little ahead of
    // home, and counts as home there too.
    struct SelfLoading {
        // The switch as it stands for pumping, and for self-loading. Both ride with the fore-end; only one
        // shows.
        std::string pumpImage = "selector_pump";
        std::string selfImage = "selector_semi";
        float home = -5;
        Millis shiftsIn = 100ms;
    };

    // A part that each shot jolts, and that springs back at once.
    struct Jolt {
        std::string part = "barrel";
        Vec2 shift;
        float angle = 0;
        Vec2 pivot;
        Millis time = 30ms;
    };

    // The images that ride with the fore-end.
    Names foreEnd{"slide"};
    // Those that its bars drive back, and that stay home when the fore-end stands ahead of it.
    Names bolt;
    float travel = 86;
    // Behind this the extractor lets go of the shell, and the ejector throws it out.
    float extractsAt = 78;
    // "slide_pull1" as it passes the first, once each touch; "slide_pull2" past the second, and then
    // "slide_push1" back home, once each stroke.
    float firstSoundAt = 8;
    float secondSoundAt = 73;
    Trigger trigger;
    // From the pull to the hammer's blow.
    Millis fallsIn = 10ms;
    std::optional<SelfLoading> selfLoading;
    std::optional<Jolt> jolt;
};

void install(Gun& gun, const PumpAction& pump);

}  // namespace kestan2::mechanics
