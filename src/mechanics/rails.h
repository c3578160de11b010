#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// The sights, grips and lights that the player can slide along their rails while the overlay's move mode is
// on. Their places are stored when it is switched off.
struct Rails {
    // Where these items can stand: the first bounds that fit are taken. An item without bounds stays where
    // it is.
    struct Bounds {
        // Without any, every item of the slot.
        Names items;
        float least = 0;
        float most = 0;
        // Only while this is fitted too, such as the receiver that carries the rail.
        std::optional<Fitted> with;
    };

    // Another part, such as a longer handguard, carries the module a little way from where it is drawn.
    struct Shift {
        Fitted with;
        Vec2 by;
    };

    struct Module {
        std::string slot;
        // Its place as drawn.
        Vec2 home;
        std::vector<Bounds> bounds;
        Names carries;
        // The first that fits is taken.
        std::vector<Shift> shifts;
        // It stands at the height of its rail, which another part may set, whatever height was stored.
        bool keepsStoredHeight = true;
    };

    std::vector<Module> modules;
    Millis poll = 500ms;
};

void install(Gun& gun, const Rails& rails);

}  // namespace kestan2::mechanics
