#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A revolver's cylinder, which swings out on its crane to be emptied and loaded. Pushing the latch forward
// swings it out; a push on the ejector rod throws out whatever is in the chambers; a tap on the cylinder
// loads it from the stock, and an upward drag swings it home. Each rise of the hammer turns it on by one
// chamber, and only a cylinder that is home can be fired.
//
// It works the parts "magazinecatch" (the latch), "ejector" (the rod and the star behind the cylinder),
// "cylinder", "flute1" and on (one for each chamber, drawn at the axis), and shows each chamber's round as
// "chamber1_live" or "chamber1_spent" and on.
struct Cylinder {
    int chambers = 5;
    // Seen from the side, at rest: the axis, and how far from it the chambers and the flutes lie.
    Vec2 axis;
    float chamberRadius = 0;
    float fluteRadius = 0;
    // The middle of a round in the chamber that stands level with the axis, nearest the eye.
    Vec2 roundAt;
    // Out on its crane, the cylinder stands this far from home.
    Vec2 swingsTo;
    Millis swingsIn = 250ms;
    // How far the latch goes forward.
    float latchTravel = 8;
    // How far rearward the rod carries the rounds before they fall free.
    float rodStroke = 0;
    // The muzzle is raised while they fall: the whole gun tips about this point.
    Vec2 tipsAbout;
    float tipsBy = 0;
    // A trigger held this long turns the next chamber under the hammer; a hammer cocked by the thumb does it
    // at once. It should be less than the time that the trigger takes to break.
    Millis turnsIn = 100ms;
    // Between one round and the next as they are loaded.
    Millis loadsEvery = 90ms;
};

void install(Gun& gun, const Cylinder& cylinder);

}  // namespace kestan2::mechanics
