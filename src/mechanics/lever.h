#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A safety, a fire selector, or both in one. It starts at its first position. A push button is a lever whose
// positions differ in their shift alone. A gun may have two, one for the safety and one for the fire mode,
// each of which leaves the other's state alone.
struct Lever {
    // What a position leaves out, it leaves as it is.
    struct Position {
        float angle = 0;
        std::optional<SafetyMode> safety;
        std::optional<SelectorMode> selector;
        // Where it stands, from where it is drawn.
        Vec2 shift;
        // Its width as a share of the drawn one, about the pivot: a lever that swings out towards the eye
        // looks wider.
        float width = 1;
    };
    enum class Moment { never, start, end };
    enum class Needs { nothing, slideReady, slideForward, slideAtRest };

    std::string part = "safety";
    Vec2 pivot;
    // A selector that does not turn: one image for each position, in their order, of which only that of the
    // present position shows. A touch on any of them works it, in place of `part`.
    Names images;
    std::vector<Position> positions;
    // A drag `up` or `down` leads to the next position and the opposite drag back. A `tap` walks from end to
    // end and back.
    Gesture advancedBy = Gesture::up;
    Millis turnsIn = 30ms;
    Moment clicksAt = Moment::never;
    Moment actsAt = Moment::end;
    Needs needs = Needs::nothing;
    bool oncePerTouch = false;
    // It goes to safe only with the hammer fully cocked and the slide forward.
    bool locksOnlyWhenCocked = false;
    // Going to safe drops the hammer after this long, and so does a slide that closes on safe.
    std::optional<Millis> decocksAfter;
    // Dragged backwards from its first position, it swings to this angle, drops the hammer and springs back.
    std::optional<float> decockStroke;
    // Fitting parts brings it back to its first position. A safety that stands apart from the selector, and
    // writes nothing but the safety, thus comes back off.
    bool restsOnRebuild = false;
};

void install(Gun& gun, const Lever& lever);

}  // namespace kestan2::mechanics
