#include "guns/rifles.h"

namespace kestan2::armoury {

// Submachine gun with a slim receiver and a curved magazine. Its cocking handle rides in a tube over the
// barrel, stays put in a shot, and locks back in a notch at the end of its travel: pushed up there, it holds
// the bolt open; pulled down, or freed by the catch over the trigger group, it flies home. The rear sight is
// a drum on the receiver; the hooded front sight folds forward, flat on its base.
GunDefinition mp5a4() {
    using enum BoxMagazine::Mark;
    Slide handle = chargingHandle(72);
    handle.ejectsAt = 55;
    handle.pullSounds = {{10, "slide_pull1"}, {50, "slide_pull2"}};
    handle.cycleTime = 30ms;
    handle.lock = HandleLock{.lift = {0, -9}, .turn = 8, .pivot = {292, 150}};
    handle.endClick = Slide::EndClick{};
    Ejector ejector = compactEjector({430, 160}, 21, {500, 600});
    ejector.shot = {.offCentre = {7, 15}, .back = {300, 400}, .up = {700, 800}};
    return {
        .id = "mp5a4",
        .pivot = {600, 400},
        .gravity = 88.2f,
        .parts = {"shadow",          "background_fire", "trigger",        "magazine",       "magazine_ammo",
                  "barrel",          "muzzle",          "stock",          "reciever_upper", "handguard",
                  "handguard_light", "lsilencer",       "frontsight",     "frontsight_arm", "reciever_lower",
                  "safety",          "magazinecatch",   "slidestop",      "slidestop_on",   "slide",
                  "slide_open",      "module_upper_c",  "module_lower_a", "module_upper_b", "flashlight",
                  "module_lower_b",  "bipod_foot",      "bipod"},
        .mechanisms =
            {
                handle,
                BoltRun{.blade = {Vec2{462, 216}}, .cycleTime = 30ms, .cocksAt = 72},
                selectorLever({492, 211}, 0, 40, 80),
                BoxMagazine{
                    .releasedBy = {"magazine", "magazine_ammo", "magazinecatch"},
                    .press = {.shift = {2, 0}},
                    .legs =
                        {
                            {.to = {-100, 585}, .turnedTo = 70, .time = 800ms, .sound = "mag_false"},
                            {.to = {-100, 585}, .turnedTo = 70, .time = 200ms},
                            {.to = {0, 600}, .time = 1ms},
                            {.to = {0, 15}, .time = 1000ms, .easing = Easing::inOutQuad, .mark = newMagazine},
                            {.time = 200ms, .easing = Easing::inOutQuad, .mark = seated, .sound = "mag_true"},
                        }},
                ejector,
                rifleMuzzle({.bore = {192, 172},
                             .smokeX = 277,
                             .suppressorX = 107,
                             .integralSuppressorX = 136,
                             .port = {430, 155}}),
                TickRecoil{},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {455, 134},
                                   .bounds = {{numbered("mp5a4_module_upper_b", {1}), 420, 478},
                                              {numbered("mp5a4_module_upper_b", {2}), 410, 490},
                                              {numbered("mp5a4_module_upper_b", {3}), 440, 462}}},
                                  {.slot = "module_upper_c",
                                   .home = {515, 134},
                                   .bounds = {{numbered("mp5a4_module_upper_c", {1}), 495, 522}}},
                                  {.slot = "module_lower_a",
                                   .home = {300, 196},
                                   .bounds = {{numbered("mp5a4_module_lower_a", {1, 2}), 268, 322}}},
                                  {.slot = "module_lower_b",
                                   .home = {292, 176},
                                   .bounds = {{numbered("mp5a4_module_lower_b", {1, 2}), 262, 318}},
                                   .carries = {"flashlight"}}}},
                railLight(numbered("mp5a4_module_lower_b", {1, 2})),
                TelescopicStock{.step = 25, .ownIsFixed = true},
                // Fitting parts stands it up again.
                FoldingPart{.limbs = {{.part = "frontsight_arm", .pivot = {244, 128}, .turnedAngle = -90}},
                            .restsOnRebuild = true},
                FoldingPart{{{.part = "bipod_foot",
                              .pivot = {262, 200},
                              .restAngle = 3,
                              .turnedAngle = -85,
                              .turnedLength = 0.9f}}},
                rifleHelp({.lever = {492, 211},
                           .handle = {275, 150},
                           .boltCatch = {425, 190},
                           .magazine = {386, 270},
                           .trigger = {465, 240},
                           .lockedHandle = Vec2{340, 140}}),
            },
    };
}

}  // namespace kestan2::armoury
