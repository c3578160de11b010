#include "guns/precision.h"

#include "guns/rifles.h"

#include "ui/particle_presets.h"

namespace kestan2::armoury {

DoubleAction hammerModel(Vec2 triggerPivot) {
    return {
        .hammer = {.cockedAt = 60, .halfFrom = 20, .slideBeyond = {10ms, 2}, .heardInShot = false},
        .trigger = {.pivot = triggerPivot},
        .release = DoubleAction::Release{},
    };
}

DoubleAction boltHammer(Vec2 triggerPivot) {
    DoubleAction action = hammerModel(triggerPivot);
    action.hammer.cockedByShot = false;
    return action;
}

Slide boltWithHandle(const ActionTravel& travel) {
    return {
        .carries = {"slide", "slide_lever", "ext_barret"},
        .handles = {"slide_lever"},
        .travel = travel.travel,
        .ejectsAt = travel.ejectsAt,
        .pullSounds = {{10, "slide_pull1"}, {50, "slide_pull2"}},
        .travelOnSafe = travel.travelOnSafe,
        .followsOnSafe = true,
        .returnsIn = 160ms,
        .shotThrowsTo = travel.shotThrowsTo,
        .cycleTime = 50ms,
        .cycleSound = Slide::CycleSound::never,
        .creeps = false,
        .stop = boltCatch,
    };
}

Slide carrierHandle(float travel, Millis cycleTime) {
    return {.carries = {"slide", "bolt", "ext_barret"},
            .travel = travel,
            .ejectsAt = travel - 16,
            .pullSounds = {{10, "slide_pull1"}, {50, "slide_pull2"}},
            .returnsIn = 150ms,
            .shotThrowsTo = travel,
            .cycleTime = cycleTime,
            .cycleSound = Slide::CycleSound::never,
            .creeps = false,
            .stop = boltCatch};
}

Slide akCarrier() {
    Slide carrier = carrierHandle(76, 50ms);
    carrier.travelOnSafe = 22;
    carrier.followsOnSafe = true;
    return carrier;
}

BoltRun akBoltRun(Vec2 trigger) {
    return {.blade = {trigger}, .pulled = 6, .cycleTime = 50ms, .cocksAt = 76};
}

Ejector forwardEjector(Vec2 port) {
    Ejector ejector = rightEjector(port, 1);
    ejector.slowPull = {.offCentre = {2, 5}, .back = {-60, -40}, .up = {90, 100}};
    ejector.pull = {.offCentre = {12, 18}, .back = {-180, -100}, .up = {220, 300}};
    ejector.shot = {.offCentre = {16, 22}, .back = {-260, -160}, .up = {260, 340}};
    return ejector;
}

namespace {

Lever walkingLever(Vec2 pivot, std::vector<Lever::Position> positions) {
    return {
        .pivot = pivot,
        .positions = std::move(positions),
        .advancedBy = Gesture::tap,
        .turnsIn = 200ms,
        .clicksAt = Lever::Moment::start,
        .actsAt = Lever::Moment::start,
        .needs = Lever::Needs::slideReady,
    };
}

}  // namespace

Lever walkingSelector(Vec2 pivot, float full, float safe) {
    return walkingLever(pivot, {{0, SafetyMode::unlock, SelectorMode::single},
                                {full, SafetyMode::unlock, SelectorMode::full},
                                {safe, SafetyMode::lock, SelectorMode::none}});
}

Lever walkingSelectorFromSafe(Vec2 pivot, float full, float single) {
    return walkingLever(pivot, {{0, SafetyMode::lock, SelectorMode::none},
                                {full, SafetyMode::unlock, SelectorMode::full},
                                {single, SafetyMode::unlock, SelectorMode::single}});
}

Lever walkingSelectorFromSafe(Vec2 pivot, float full, float burst, float single) {
    Lever lever = walkingSelectorFromSafe(pivot, full, single);
    lever.positions.insert(lever.positions.begin() + 2, {burst, SafetyMode::unlock, SelectorMode::burst});
    return lever;
}

Muzzle precisionMuzzle(const PrecisionMuzzle& places) {
    const Puff fromPort{.type = &Globals::Properties8,
                        .emission = {2},
                        .at = places.port + places.offset,
                        .rises = true,
                        .isSmoke = true,
                        .after = 50ms};
    const auto withPort = [&](std::vector<Puff> puffs) {
        if (places.portSmokesAtShot) puffs.push_back(fromPort);
        return puffs;
    };
    const auto bareFire = [&](float fireX, float smokeX) {
        return withPort({
            {.type = places.fire != nullptr ? places.fire : &Globals::Properties2,
             .emission = {4},
             .at = {fireX, places.boreY},
             .ridesOnGun = true,
             .after = 10ms},
            {.type = &Globals::Properties6r,
             .emission = {2, 0ms, 5ms},
             .at = Vec2{smokeX, places.boreY} + places.offset,
             .isSmoke = true,
             .after = 12ms,
             .times = 6,
             .every = 2ms},
        });
    };
    const Vec2 suppressorEnd{places.suppressorX, places.boreY};
    const Muzzle::Report suppressed{.when = Fitted{"muzzle"},
                                    .sound = "fire_silence",
                                    .flashes = false,
                                    .puffs = withPort({
                                        {.type = &Globals::Properties4r,
                                         .emission = {5},
                                         .at = suppressorEnd,
                                         .ridesOnGun = true,
                                         .after = 10ms},
                                        {.type = &Globals::Properties5r,
                                         .emission = {4},
                                         .at = suppressorEnd,
                                         .ridesOnGun = true,
                                         .after = 10ms},
                                    })};
    Muzzle muzzle{
        .flash = {.picture = "shared/images/background_fire_reverse.png", .at = {800, 240}, .time = 20ms},
        .reports = {suppressed, {.puffs = bareFire(places.fireX, places.smokeX)}},
    };
    if (!places.brakes.empty()) {
        muzzle.reports.insert(muzzle.reports.begin(),
                              {.when = Fitted{"muzzle", places.brakes},
                               .sound = places.brakeSound,
                               .flashes = false,
                               .puffs = bareFire(places.brakeFireX, places.brakeSmokeX)});
    }
    return muzzle;
}

BoxMagazine rockingMagazine(Vec2 lug) {
    using enum BoxMagazine::Mark;
    return {
        .releasedBy = {"magazine", "magazine_ammo"},
        .press = {.shift = {2, 0}},
        .legs =
            {
                {.turnedTo = -10, .time = 70ms, .easing = Easing::outQuad, .sound = "mag_false"},
                {.to = {0, 552}, .turnedTo = -90, .time = 800ms},
                // Out of sight, the next one is turned ready to be hooked in.
                {.to = {0, 552}, .turnedTo = -15, .time = 200ms},
                {.to = {0, 10},
                 .turnedTo = -15,
                 .time = 1000ms,
                 .easing = Easing::inOutQuad,
                 .mark = newMagazine},
                {.time = 200ms, .easing = Easing::outQuad, .mark = seated, .sound = "mag_true"},
            },
        .rocksAbout = lug,
    };
}

Ejector rightEjector(Vec2 port, float scale) {
    return {
        .port = port,
        .sheet = Ejector::Sheet{.frameSize = {46, 7}, .frames = 8, .period = {20, 100}, .firstFrame = {0, 5}},
        .bodySize = {46, 7},
        .scale = scale,
        .shrinksTo = 1.1f,
        .shrinksIn = 500ms,
        .slowPull = {.offCentre = {3, 5}, .back = {100, 110}, .up = {90, 100}},
        .pull = {.offCentre = {-25, -15}, .back = {550, 600}, .up = {350, 400}},
        .shot = {.offCentre = {-25, -15}, .back = {550, 600}, .up = {350, 400}},
        .spin = 0.4f,
        .firedCaseIsHeard = false,
        .smoke = {.emission = {1, 5ms, 5ms}, .direction = 0},
    };
}

Ejector nearSideEjector(Vec2 port, float scale) {
    Ejector ejector = rightEjector(port, scale);
    ejector.inFront = true;
    return ejector;
}

Help precisionHelp(const PrecisionControls& at) {
    return {
        .rows = {{When::uncocked, "slide", at.handle, Gesture::left},
                 {When::onSafe, at.leverPart, at.lever},
                 {When::chamberEmpty, "slide", at.handle, Gesture::left},
                 at.slideStop ? Help::Row{When::heldOpen, "slidestop", at.slideStop}
                              : Help::Row{When::heldOpen, "slide", at.handleHeldOpen.value_or(at.handle),
                                          Gesture::left},
                 {When::empty, at.magazinePart, at.magazine},
                 {When::ready, "trigger", at.trigger}},
    };
}

}  // namespace kestan2::armoury
