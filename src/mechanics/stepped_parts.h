#pragma once

#include "mechanics/gun.h"

// Parts that a tap moves from one pose to the next.
namespace kestan2::mechanics {

// Each tap pulls it out a step, and the last pushes it right in. A gun that has a "stock_on" image shows that
// while the stock slides.
struct TelescopicStock {
    // A cheek rest that rides on the stock. Each tap on it raises it a step, and the last drops it right
    // down. While either slides, neither answers.
    struct Riser {
        // The images that rise with it.
        Names carries;
        // Those of them that take the touch.
        Names touchedBy;
        float step = 3;
        // Counted from 1, right down.
        int startsAt = 1;
    };

    float step = 13;
    // Each step also lowers it by so much, for a butt that slides out along a slope.
    float drop = 0;
    int positions = 6;
    // Where it stands when the gun is picked up, counted from 1, right in. A stock that does not slide stands
    // right in all the same.
    int startsAt = 1;
    // The stocks that do not slide: these items, and perhaps the gun's own.
    Names fixedItems;
    bool ownIsFixed = false;
    // The images that slide with it.
    Names carries;
    // The images that take a touch to slide it. Without any, the stock and all that it carries.
    Names touchedBy;
    Millis stepsIn = 200ms;
    Millis closesIn = 400ms;
    // Heard as each step starts.
    std::string sound = "stock";
    // Fitting parts pushes it right in.
    bool closesOnRebuild = false;
    std::optional<Riser> riser;
};

void install(Gun& gun, const TelescopicStock& stock);

// A sight, a bipod or a foregrip. A tap on its first limb, or on its button, folds or unfolds it.
struct FoldingPart {
    struct Limb {
        std::string part;
        Vec2 pivot;
        float restAngle = 0;
        float turnedAngle = 0;
        // Seen from the side, a leg that splays looks shorter, and a cover that swings out looks lower.
        float turnedLength = 1;
        float turnedHeight = 1;
        // Its angle until it is first worked, where that differs from its rest.
        std::optional<float> packedAngle;
    };

    // A catch that turns with the first limb. It is pressed along that limb before the fold and springs back
    // after it; a press during the fold does nothing.
    struct Button {
        std::string part;
        // In the limb's own direction, as drawn.
        Vec2 press;
        Millis pressedIn = 100ms;
        Millis releasedIn = 100ms;
    };

    // Before it turns away, it drops out of its seat so far, along the screen; it goes back in after it has
    // turned back. Both take the fold's easing.
    struct Drop {
        Vec2 by;
        Millis in = 100ms;
    };
    // When it is heard: as it is tapped, or as it comes to rest.
    enum class Heard { atRest, atTap };

    std::vector<Limb> limbs;
    std::optional<Button> button;
    std::optional<Drop> drops;
    Millis turnsIn = 400ms;
    Easing easing = Easing::inOutQuad;
    std::string sound = "clicking";
    Heard heard = Heard::atRest;
    // Fitting parts brings it back to rest.
    bool restsOnRebuild = false;
    // A cover that the action throws open as it first moves, by hand or by a shot. Only a tap shuts it.
    bool opensWithAction = false;
};

void install(Gun& gun, const FoldingPart& folding);

// A stock that swings round to the side, seen as runs of pictures: a sheet of frames of it folding and
// another of it unfolding, each played once from its first frame. A tap on the unfolded stock folds it, a tap
// on the folded one unfolds it, and neither answers while a run plays. The sheets stand in for the part
// "stock", which shows only a fitted stock item; such a stock is fixed. Fitting parts unfolds it.
struct SequenceStock {
    std::string folding = "stock_close";
    std::string unfolding = "stock_open";
    // One frame, in the drawing's units. The frames lie side by side, and each sheet's last one is the
    // other's first.
    Vec2 frameSize;
    int frames = 16;
    Millis playsIn = 600ms;
    // The gun's shadow with the butt folded away, if it has one: it takes the place of the part "shadow" as
    // the stock folds, and gives it back as it unfolds.
    std::string foldedShadow;
};

void install(Gun& gun, const SequenceStock& stock);

}  // namespace kestan2::mechanics
