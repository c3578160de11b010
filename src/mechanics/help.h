#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// What stands between the gun and its next shot.
enum class When {
    // With a round chambered.
    halfCocked,
    uncocked,
    unlatched,
    // The safety is on, the slide is forward and there is a round in the gun.
    onSafe,
    // With rounds in the magazine and none in the chamber.
    chamberEmpty,
    heldOpen,
    // With rounds in the magazine and none in the chamber, the charging handle locked at the rear.
    handleLocked,
    // No round in the gun.
    empty,
    ready,
    // The breech is open and holds fired cases.
    casesInBreech,
    // The breech is open and holds no round, and there are rounds to load.
    breechToLoad,
    breechOpen,
};

// Where the help guide points: at the first row that fits, or nowhere.
struct Help {
    struct Row {
        When when;
        // Without a point, the guide stays where it is.
        std::optional<Vec2> at;
        Gesture gesture = Gesture::tap;
    };

    std::vector<Row> rows;
    Millis poll = 10ms;
};

void install(Gun& gun, const Help& help);

}  // namespace kestan2::mechanics
