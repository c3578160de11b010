#pragma once

#include "mechanics/lockwork.h"

namespace kestan2::mechanics {

// A trigger that only releases what the slide or the thumb has cocked.
struct SingleAction {
    struct Trigger {
        // Which refused pulls go through silently instead of stopping short with a click.
        enum class Slack { never, onSafe, offSafe };

        TriggerBlade blade;
        float pulled = -20;
        float refused = -2;
        Slack slack = Slack::never;
        Millis springsBackIn = 0ms;
        // A striker pistol's trigger stays back until it is cocked.
        float uncockedRest = 0;
    };

    // Taps on the hammer take it to half cock, to full cock, and down again.
    struct Thumb {
        Millis lowersIn = 70ms;
        Easing easing = Easing::linear;
        // The trigger is held this far back meanwhile.
        float triggerTravel = 0;
    };

    // It gives way under the hand, and blocks nothing.
    struct GripSafety {
        Vec2 pivot;
        float angle = 3;
    };

    Hammer hammer;
    Trigger trigger;
    std::optional<Thumb> thumb;
    std::optional<GripSafety> gripSafety;
    // With the selector at full, a held trigger is looked at this often, and fires whenever the slide is
    // home.
    std::optional<Millis> automaticPoll;
};

void install(Gun& gun, const SingleAction& action);

}  // namespace kestan2::mechanics
