#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// What stands between the gun and its next shot.
enum class When {
    // With a round chambered.
    halfCocked,
    uncocked,
    unlatched,
    // The safety is on, the slide is forward or held back by the safety (or a bolt worked by hand stands
    // drawn, which the safety leaves free), and there is a round in the gun.
    onSafe,
    // The same with the fire selector at safe, where it stands apart from a safety that is off.
    selectorOnSafe,
    // With rounds in the magazine and none in the chamber.
    chamberEmpty,
    heldOpen,
    // With rounds in the magazine and none in the chamber, the charging handle locked at the rear.
    handleLocked,
    // No round in the gun, no case in its chamber, and the breech shut: an action that reloads itself while
    // open
    // needs nothing meanwhile.
    empty,
    ready,
    // The breech is open and holds fired cases.
    casesInBreech,
    // The breech is open and holds no round, and there are rounds to load.
    breechToLoad,
    breechOpen,
    // A bolt worked by hand stands behind home.
    boltDrawn,
    // It must be drawn, for a fired case, for the next round or to cock: with its handle down, and with its
    // handle up.
    boltToLift,
    boltToDraw,
    // Its handle is part of the way up, and it must be drawn.
    boltToRaise,
    // Its handle is up, or part of the way, and there is nothing to draw it for.
    boltToClose,
    // It stands at the end of its travel, with a round to chamber on its way home.
    boltBack,
    // The chamber holds a round or a fired case, and the action is not cocked: it must be worked by hand.
    toCycle,
    // A grenade in the hand, with its ring in, and with its ring pulled.
    ringIn,
    ringOut,
};

// Where the help guide points: at the first row that fits, or nowhere. It rests while rounds are loaded by
// hand. Where a part fitted over the control covers a row's point, it points beside it, where a finger works
// the control.
struct Help {
    struct Row {
        When when;
        // The part that the point lies on, by the name of its image; a part drawn in frames answers to the
        // name of its first.
        std::string control;
        // Without a point, the guide stays where it is.
        std::optional<Vec2> at;
        Gesture gesture = Gesture::tap;
        // The point moves with a bolt worked by hand, as its handle does.
        bool ridesWithBolt = false;
        // The point is the middle of a bolt's handle, however far it is turned.
        bool onHandle = false;
    };

    std::vector<Row> rows;
    Millis poll = 10ms;
};

void install(Gun& gun, const Help& help);

}  // namespace kestan2::mechanics
