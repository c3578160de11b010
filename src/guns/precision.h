#pragma once

#include "mechanics/gun_definition.h"

// What the precision rifles have in common: they face right, and most fire by a hammer that only the
// action cocks, read by a listener that lets it settle into its notches.
namespace kestan2::armoury {

using namespace mechanics;

// The trigger only lets the hammer go; a pull of the handle draws it by ticks, and a short one leaves it at
// half cock.
DoubleAction hammerModel(Vec2 triggerPivot);
// The same on a bolt action, whose hammer stays down after the shot until the bolt is drawn.
DoubleAction boltHammer(Vec2 triggerPivot);

// A bolt seen in the port, with a handle of its own that rides with it. A shot throws both back.
struct ActionTravel {
    float travel = 0;
    float ejectsAt = 0;
    float shotThrowsTo = 0;
    // With the safety on, it only goes this far.
    float travelOnSafe = 45;
};

Slide boltWithHandle(const ActionTravel& travel);

// A carrier whose charging handle is its own, so that it runs back at every shot, and takes this long to come
// home again.
Slide carrierHandle(float travel, Millis cycleTime);
// The AK type's, on which the big lever covers the handle's slot on safe and lets it go back only a little
// way.
Slide akCarrier();
// Its firing, with the trigger at this place.
BoltRun akBoltRun(Vec2 trigger);
// The cases go out to the right and a little forward, well clear of the shooter.
Ejector forwardEjector(Vec2 port);

// The three-position lever: taps walk it from single to full, to safe and back. Angles are from the single
// position, as it is drawn.
Lever walkingSelector(Vec2 pivot, float full, float safe);
// The same lever as the rifle is taken up: on safe, then "full" in the middle and "single" at the far end.
// Angles are from safe, as it is drawn.
Lever walkingSelectorFromSafe(Vec2 pivot, float full, float single);
// The same with bursts between full and single.
Lever walkingSelectorFromSafe(Vec2 pivot, float full, float burst, float single);

struct PrecisionMuzzle {
    float boreY = 0;
    float fireX = 0;
    float smokeX = 0;
    // Where a suppressor ends.
    float suppressorX = 0;
    Vec2 port;
    // Brakes, whose blast shows as bare fire from here, and which most of these rifles hear as muffled.
    Names brakes;
    float brakeFireX = 0;
    float brakeSmokeX = 0;
    const ParticleType* fire = nullptr;
    // The gun's offset on the screen, which the smoke that hangs in the air takes too.
    Vec2 offset;
    std::string brakeSound = "fire_silence";
    // A self-loader's port smokes as it throws the case. A bolt action's smokes only when it is drawn.
    bool portSmokesAtShot = true;
};

Muzzle precisionMuzzle(const PrecisionMuzzle& places);

// A magazine that hooks in by its front lug and rocks back into place. A touch rocks it out and drops it; the
// next comes up tilted and is rocked in.
BoxMagazine rockingMagazine(Vec2 lug);

// Heavy cases, flung high and back over the shooter's shoulder.
Ejector rightEjector(Vec2 port, float scale);
// The same, from the side of the action that faces the eye, so that they pass in front of the gun.
Ejector nearSideEjector(Vec2 port, float scale);

struct PrecisionControls {
    Vec2 lever, handle, magazine, trigger;
    // The parts under `lever` and `magazine`.
    std::string leverPart = "safety";
    std::string magazinePart = "magazine";
    // Where the handle stays while the action is held open, if it does not come home.
    std::optional<Vec2> handleHeldOpen;
    // Where a held-open action is let go by a tap, for one whose handle does not stay back with it.
    std::optional<Vec2> slideStop;
};

// A held-open action is freed by a pull of its handle, like a closed one is charged.
Help precisionHelp(const PrecisionControls& at);

}  // namespace kestan2::armoury
