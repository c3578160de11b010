#pragma once

#include "mechanics/gun_definition.h"

// What the pistols have in common, with room for each one's own numbers.
namespace kestan2::armoury {

using namespace mechanics;

// The unseen striker of a polymer pistol, which takes fourteen steps of the slide to cock.
inline const Hammer striker{.slideBack = {30ms, 1}, .slideForth = {30ms, 1}, .slideBeyond = {30ms, 10}};

// The sounds of a pull, as the slide passes these two distances.
std::vector<Slide::PullSound> pullSounds(float first, float second);

// The slide of the double-action service pistols. A cycle time of its own is for firing bursts.
Slide serviceSlide(Names carries, SlideStop stop, std::optional<Millis> cycleTime = {});

// The lockwork of the two open-slide pistols.
inline const DoubleAction openSlideAction{.hammer = {.pivot = {600, 150}, .cockedAt = 60, .halfFrom = 20},
                                          .trigger = {.pivot = {402, 170},
                                                      .restAtHalfCock = -15,
                                                      .restAtFullCock = -30,
                                                      .blockedAt = -35,
                                                      .breaksAt = -40,
                                                      .end = -45}};

// A safety on the slide that goes down to safe and drops the hammer.
Lever slideDecocker(Vec2 pivot);

// It goes up to this angle, and only on a cocked hammer.
Lever thumbSafety(Vec2 pivot, float angle);

// Both places are measured from the seat.
struct MagazinePath {
    Vec2 dropsTo;
    Vec2 entersAt;
    // A magazine that hangs in the well for a moment comes this far first.
    std::optional<Vec2> hangsAt;
    bool scrapesIn = true;
};

std::vector<BoxMagazine::Leg> pistolMagazine(const MagazinePath& path);

// Both places are in the gun box.
struct MuzzlePlaces {
    Vec2 bore;
    std::optional<Vec2> suppressorEnd;
    float flameScale = 1;
    const ParticleType* flame = nullptr;
};

std::vector<Muzzle::Report> pistolReports(const MuzzlePlaces& places);

// A light under the frame, about this point.
Light pistolLight(Vec2 at, std::optional<Light::Mount> mount = {});

struct StrikerControls {
    Vec2 slide, slideStop, magazineCatch, trigger;
    std::optional<Vec2> safety;
};

// A striker has no spur to point at, so the guide asks for another pull of the slide.
Help strikerHelp(const StrikerControls& at);

// Heavy brass leaves a trail all the way down.
inline const Ejector::Smoke smokeTrail{.emission = {15, 99999ms}, .offset = {-35, 5}};

}  // namespace kestan2::armoury
