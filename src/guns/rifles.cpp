#include "guns/rifles.h"

#include <fmt/core.h>

#include "ui/particle_presets.h"

namespace kestan2::armoury {
namespace {

Launcher launcherAt(const LauncherPlaces& places) {
    const auto wisps = [](Vec2 at, Millis after, int times, Millis every) {
        return Puff{.type = &Globals::Properties8,
                    .emission = {2},
                    .at = at,
                    .rises = true,
                    .isSmoke = true,
                    .after = after,
                    .times = times,
                    .every = every};
    };
    return {
        .seat = places.seat,
        .atShot =
            {
                {.type = &Globals::Properties1,
                 .emission = {2, 0ms, 5ms},
                 .at = places.muzzle + Vec2{30, 0} + places.offset,
                 .isSmoke = true},
                {.type = &Globals::Properties2, .emission = {4}, .at = places.muzzle, .ridesOnGun = true},
                wisps(places.muzzle + places.offset, 110ms, 60, 10ms),
            },
        .fromBreech = wisps(places.breech + places.offset, 20ms, 30, 20ms),
    };
}

}  // namespace

Slide chargingHandle(float travel) {
    return {
        .travel = travel,
        .ejectsAt = travel - 20,
        .pullSounds = {{travel - 40, "slide_pull1"}, {travel - 20, "slide_pull2"}},
        .returnsIn = 160ms,
        .cycleTime = 50ms,
        .cycleSound = Slide::CycleSound::never,
        .creeps = false,
        .stop = boltCatch,
    };
}

Slide foldedHandle(Vec2 lever) {
    return {.carries = {"slide", "slide_lever"},
            .handles = {"slide_lever"},
            .travel = 72,
            .ejectsAt = 55,
            .pullSounds = {{10, "slide_pull1"}, {50, "slide_pull2"}},
            .returnsIn = 160ms,
            .folds = Slide::Fold{.part = "slide_lever", .about = lever + Vec2{27, 0}},
            .endClick = Slide::EndClick{},
            .shotThrowsTo = 72,
            .cycleTime = 60ms,
            .cycleSound = Slide::CycleSound::never,
            .heldOpenAt = 70,
            .creeps = false,
            .stop = boltCatch};
}

Lever selectorLever(Vec2 pivot, float full, float single, float safe) {
    return {
        .pivot = pivot,
        .positions = {{full, SafetyMode::unlock, SelectorMode::full},
                      {single, SafetyMode::unlock, SelectorMode::single},
                      {safe, SafetyMode::lock, SelectorMode::none}},
        .advancedBy = Gesture::tap,
        .turnsIn = 200ms,
        .clicksAt = Lever::Moment::start,
        .actsAt = Lever::Moment::start,
        .needs = Lever::Needs::slideReady,
    };
}

BoxMagazine rifleMagazine(float entersAt) {
    using enum BoxMagazine::Mark;
    return {
        .releasedBy = {"magazine", "magazine_ammo"},
        .legs =
            {
                {.to = {-1, 5}, .time = 50ms, .sound = "mag_false"},
                {.to = {1, 10}, .time = 50ms},
                {.to = {0, 1200}, .time = 800ms},
                {.to = {0, 1200}, .time = 200ms},
                {.to = {0, entersAt}, .time = 1000ms, .easing = Easing::inOutQuad, .mark = newMagazine},
                {.time = 200ms, .easing = Easing::inOutQuad, .mark = seated, .sound = "mag_true"},
            },
    };
}

BoxMagazine modularMagazine(float entersAt) {
    BoxMagazine magazine = rifleMagazine(entersAt);
    magazine.releasedBy.push_back("magazinecatch");
    magazine.press.shift = {1, 0};
    return magazine;
}

BoxMagazine clearMagazine(Names rounds) {
    BoxMagazine magazine = rifleMagazine(20);
    magazine.releasedBy = {"magazine", "magazinecatch"};
    magazine.carries = std::move(rounds);
    magazine.legs[3].mark = BoxMagazine::Mark::filled;
    return magazine;
}

Ejector lowEjector() {
    return {
        .port = {500, 165},
        .sheet = Ejector::Sheet{.frameSize = {46, 7}, .frames = 8, .period = {20, 100}, .firstFrame = {0, 5}},
        // Lighter than it looks, or these weak throws would leave every case hidden behind the receiver.
        .bodySize = {46, 2.8f},
        .alpha = 0.7f,
        .shrinksTo = 0.5f,
        .shrinksIn = 500ms,
        .slowPull = {.offCentre = {6, 12}, .back = {-100, 0}, .up = {90, 100}},
        .pull = {.offCentre = {6, 12}, .back = {-200, 0}, .up = {100, 200}},
        .shot = {.offCentre = {7, 15}, .back = {-200, 0}, .up = {100, 200}},
        .spin = 0.4f,
        .firedCaseIsHeard = false,
        .smoke = {.emission = {1, 5ms, 5ms}, .direction = 0},
    };
}

Ejector highEjector() {
    Ejector ejector = lowEjector();
    ejector.bodySize = {46, 7};
    ejector.spin = 1;
    ejector.angle = 20;
    ejector.pull = {.offCentre = {6, 12}, .back = {100, 300}, .up = {450, 500}};
    ejector.shot = {.offCentre = {7, 15}, .back = {200, 400}, .up = {450, 500}};
    return ejector;
}

Ejector compactEjector(Vec2 port, float caseLength, Draw pullUp) {
    return {
        .port = port,
        .sheet = Ejector::Sheet{.frameSize = {60, 7}, .frames = 8, .period = {20, 100}, .firstFrame = {0, 5}},
        .bodySize = {caseLength, 5},
        .shrinksTo = 0.5f,
        .shrinksIn = 500ms,
        .slowPull = {.offCentre = {2, 5}, .back = {100, 110}, .up = {90, 100}},
        .pull = {.offCentre = {6, 12}, .back = {200, 300}, .up = pullUp},
        .spin = 0.4f,
        .firedCaseIsHeard = false,
        .smoke = {.emission = {1, 5ms, 5ms}, .direction = 0},
    };
}

Muzzle rifleMuzzle(const RifleMuzzle& places) {
    const Puff fromPort{.type = &Globals::Properties8,
                        .emission = {2},
                        .at = places.port,
                        .rises = true,
                        .isSmoke = true,
                        .after = 50ms};
    const auto suppressed = [&](std::string slot, float endX) {
        const Vec2 end{endX, places.bore.y};
        return Muzzle::Report{.when = Fitted{std::move(slot)},
                              .sound = "fire_silence",
                              .flashes = false,
                              .puffs = {
                                  {.type = &Globals::Properties4,
                                   .emission = {5},
                                   .at = end,
                                   .ridesOnGun = true,
                                   .after = 10ms},
                                  {.type = &Globals::Properties5,
                                   .emission = {4},
                                   .at = end,
                                   .ridesOnGun = true,
                                   .after = 10ms},
                                  fromPort,
                              }};
    };
    Muzzle muzzle{
        .flash = {.at = {0, 240}, .time = 20ms},
        .reports =
            {
                suppressed("muzzle", places.suppressorX),
                {.puffs =
                     {
                         {.type = &Globals::Properties2m,
                          .emission = {4},
                          .at = places.bore,
                          .ridesOnGun = true,
                          .after = 10ms},
                         {.type = &Globals::Properties6,
                          .emission = {2, 0ms, 5ms},
                          .at = Vec2{places.smokeX, places.bore.y} + places.offset,
                          .isSmoke = true,
                          .after = 12ms,
                          .times = 6,
                          .every = 2ms},
                         fromPort,
                     }},
            },
    };
    if (places.integralSuppressorX) {
        muzzle.reports.insert(muzzle.reports.begin() + 1,
                              suppressed("lsilencer", *places.integralSuppressorX));
    }
    return muzzle;
}

Light railLight(Names items) {
    return {.slot = "module_lower_b", .items = std::move(items), .brightness = 0.7f, .glowsOnMuzzle = false};
}

FoldingPart foldingSight(std::string part, Vec2 pivot, float angle) {
    return {.limbs = {{.part = std::move(part), .pivot = pivot, .turnedAngle = angle}}};
}

FoldingPart flipSight(std::string part, Vec2 pivot, float angle) {
    FoldingPart sight = foldingSight(std::move(part), pivot, angle);
    sight.turnsIn = 200ms;
    sight.easing = Easing::inQuad;
    sight.sound = "locked";
    sight.restsOnRebuild = true;
    return sight;
}

Launcher slimLauncher(const LauncherPlaces& places, Vec2 triggerPivot, Launcher::LongBarrel longBarrel,
                      float size) {
    Launcher launcher = launcherAt(places);
    launcher.travel *= size;
    launcher.gearing = size;
    launcher.sounds = {{0, 25 * size, "gl_open"}, {45 * size, 65 * size, "gl_close"}};
    launcher.blade = {triggerPivot};
    launcher.longBarrel = std::move(longBarrel);
    return launcher;
}

Launcher longStrokeLauncher(const LauncherPlaces& places) {
    Launcher launcher = launcherAt(places);
    launcher.barrel = {"gl_barrel", "gl_shadow"};
    launcher.travel = 123;
    launcher.sounds = {{0, 20, "gl_close"}, {123, 143, "gl_open"}};
    launcher.pulled = 3;
    launcher.liveThrow = {2500, 400};
    return launcher;
}

Rails::Module carriedModule(const char* slot, Vec2 home, std::vector<Rails::Bounds> high,
                            std::vector<Rails::Bounds> low, const Fitted& lowHandle) {
    for (Rails::Bounds& bounds : low) bounds.with = lowHandle;
    low.insert(low.end(), high.begin(), high.end());
    return {.slot = slot,
            .home = home,
            .bounds = std::move(low),
            .shifts = {{lowHandle, {0, 27}}},
            .keepsStoredHeight = false};
}

Rails modularRails(const std::string& gunId) {
    const auto items = [&](const char* slot, std::initializer_list<int> numbers) {
        return numbered(gunId + "_module_" + slot, numbers);
    };
    return {
        .modules = {
            {.slot = "module_upper_b",
             .home = {470, 108},
             .bounds = {{items("upper_b", {1}), 326, 537},
                        {items("upper_b", {2}), 333, 546},
                        {items("upper_b", {3}), 324, 506},
                        {items("upper_b", {4}), 285, 470}}},
            {.slot = "module_upper_c", .home = {508, 108}, .bounds = {{items("upper_c", {1}), 318, 563}}},
            {.slot = "module_lower_a", .home = {320, 262}, .bounds = {{items("lower_a", {1, 2}), 294, 397}}},
            {.slot = "module_lower_b",
             .home = {280, 190},
             .bounds = {{items("lower_b", {1, 2}), 278, 380}},
             .carries = {"flashlight"}},
        }};
}

Rails carbineRails(const std::string& gunId, Rails::Module sight) {
    const auto items = [&](const char* slot, std::initializer_list<int> numbers) {
        return numbered(gunId + "_module_" + slot, numbers);
    };
    return {
        .modules = {
            std::move(sight),
            {.slot = "module_upper_c", .home = {508, 128}, .bounds = {{items("upper_c", {1, 2}), 305, 570}}},
            {.slot = "module_lower_a",
             .home = {320, 249},
             .bounds = {{items("lower_a", {1, 2}), 278, 380}, {items("lower_a", {4, 5}), 318, 350}}},
            {.slot = "module_lower_b",
             .home = {280, 190},
             .bounds = {{items("lower_b", {1, 2}), 278, 380}},
             .carries = {"flashlight"}},
        }};
}

Help rifleHelp(const RifleControls& at) {
    Help help{
        .rows = {{When::uncocked, "slide", at.handle, Gesture::right},
                 {When::onSafe, at.leverPart, at.lever},
                 {When::chamberEmpty, "slide", at.handle, Gesture::right},
                 {When::heldOpen, "slidestop", at.boltCatch},
                 {When::empty, at.magazinePart, at.magazine},
                 {When::ready, "trigger", at.trigger}},
        .poll = 500ms,
    };
    if (at.lockedHandle) {
        help.rows.insert(help.rows.begin() + 2,
                         {When::handleLocked, "slide", at.lockedHandle, Gesture::down});
        help.rows[4] = {When::heldOpen, "slide", at.handle, Gesture::right};
    }
    return help;
}

Names roundPairs(int capacity) {
    Names images;
    for (int first = 1; first < capacity; first += 2)
        images.push_back(fmt::format("mag_{}_{}", first, first + 1));
    return images;
}

Names numbered(const std::string& stem, std::initializer_list<int> numbers) {
    Names ids;
    for (const int number : numbers) ids.push_back(fmt::format("{}{:02}", stem, number));
    return ids;
}

}  // namespace kestan2::armoury
