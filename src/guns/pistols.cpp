#include "guns/pistols.h"

#include "ui/particle_presets.h"

namespace kestan2::armoury {

std::vector<Slide::PullSound> pullSounds(float first, float second) {
    return {{first, "slide_pull1"}, {second, "slide_pull2"}};
}

Slide serviceSlide(Names carries, SlideStop stop, std::optional<Millis> cycleTime) {
    return {
        .carries = std::move(carries),
        .travel = 123,
        .ejectsAt = 85,
        .pullSounds = pullSounds(-5, 75),
        .stiffBand = {5, 35},
        .shortStrokeBelow = 65,
        .returnsIn = 60ms,
        .shotThrowsTo = 102,
        .cycleTime = cycleTime,
        .cycleSound = Slide::CycleSound::inSingleFire,
        .heldOpenAt = 120,
        .stop = stop,
    };
}

Lever slideDecocker(Vec2 pivot) {
    return {
        .pivot = pivot,
        .positions = {{0, SafetyMode::unlock}, {-45, SafetyMode::lock}},
        .advancedBy = Gesture::down,
        .turnsIn = 60ms,
        .decocksAfter = 60ms,
    };
}

Lever thumbSafety(Vec2 pivot, float angle) {
    return {
        .pivot = pivot,
        .positions = {{0, SafetyMode::unlock}, {angle, SafetyMode::lock}},
        .clicksAt = Lever::Moment::start,
        .oncePerTouch = true,
        .locksOnlyWhenCocked = true,
    };
}

std::vector<BoxMagazine::Leg> pistolMagazine(const MagazinePath& path) {
    using enum BoxMagazine::Mark;
    std::vector<BoxMagazine::Leg> legs{
        {.to = path.dropsTo, .time = 700ms},
        {.to = path.dropsTo, .time = 400ms},
        {.to = path.entersAt,
         .time = 1000ms,
         .easing = Easing::inOutQuad,
         .mark = newMagazine,
         .sound = path.scrapesIn ? "mag_true_slide" : ""},
        {.time = 200ms, .mark = seated, .sound = "mag_true"},
    };
    if (path.hangsAt) {
        legs.insert(legs.begin(), {.to = *path.hangsAt, .time = 200ms, .easing = Easing::outQuad});
    }
    legs.front().sound = "mag_false";
    return legs;
}

std::vector<Muzzle::Report> pistolReports(const MuzzlePlaces& places) {
    const Muzzle::Report bare{.puffs = {
                                  {.type = &Globals::Properties1,
                                   .emission = {5},
                                   .at = places.bore,
                                   .isSmoke = true,
                                   .after = 40ms},
                                  {.type = places.flame ? places.flame : &Globals::Properties2,
                                   .emission = {4},
                                   .at = places.bore,
                                   .scale = places.flameScale},
                              }};
    if (!places.suppressorEnd) return {bare};

    const Muzzle::Report suppressed{
        .when = Fitted{"muzzle"},
        .sound = "fire_silence",
        .flashes = false,
        .puffs = {
            {.type = &Globals::Properties4, .emission = {5}, .at = *places.suppressorEnd},
            {.type = &Globals::Properties5, .emission = {4}, .at = *places.suppressorEnd},
        }};
    return {suppressed, bare};
}

Light pistolLight(Vec2 at, std::optional<Light::Mount> mount) {
    return {.zone = Rect::around(at, {100, 44}), .mount = std::move(mount)};
}

Help strikerHelp(const StrikerControls& at) {
    return {{{When::uncocked, "slide", at.slide, Gesture::right},
             {When::onSafe, "safety", at.safety, Gesture::down},
             {When::chamberEmpty, "slide", at.slide, Gesture::right},
             {When::heldOpen, "slidestop", at.slideStop, Gesture::down},
             {When::empty, "magazinecatch", at.magazineCatch},
             {When::ready, "trigger", at.trigger}}};
}

}  // namespace kestan2::armoury
