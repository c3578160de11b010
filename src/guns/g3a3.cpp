#include "guns/rifles.h"

namespace kestan2::armoury {

// Battle rifle with a long stamped receiver. Its cocking handle rides in a tube over the barrel, folded flat
// along it until the hand swings it out, and stays put in a shot. At the rear of its slot a notch takes it:
// pushed up there, it holds the bolt open; pulled down, or freed by the catch over the trigger group, it
// flies home. The magazine's paddle behind the magazine takes no touch of its own.
GunDefinition g3a3() {
    Slide handle = chargingHandle(72);
    handle.ejectsAt = 55;
    handle.pullSounds = {{10, "slide_pull1"}, {50, "slide_pull2"}};
    handle.lock = HandleLock{.rise = 5,
                             .locksIn = 30ms,
                             .frames = 0,
                             .lift = {0, -3},
                             .dropsIn = 50ms,
                             .lockedImage = "",
                             .lockSound = ""};
    handle.folds =
        Slide::Fold{.part = "slide", .about = {222, 160}, .step = 0.1f, .least = 0.3f, .backIn = 30ms};
    BoxMagazine magazine = rifleMagazine(14);
    magazine.press = {.shift = {}, .turn = 5, .rocksAbout = {0, -10}};
    Ejector ejector = compactEjector({400, 160}, 46, {400, 500});
    ejector.sheet->frameSize = {46, 7};
    ejector.bodySize = {46, 5};
    ejector.alpha = 0.9f;
    ejector.shrinksTo = 0.7f;
    ejector.shrinksIn = 300ms;
    ejector.shot = {.offCentre = {7, 15}, .back = {300, 400}, .up = {500, 600}};
    return {
        .id = "g3a3",
        .pivot = {600, 400},
        .gravity = 127.4f,
        .parts = {"shadow",          "background_fire",
                  "trigger",         "magazine",
                  "magazine_ammo",   "barrel",
                  "muzzle",          "frontsight",
                  "frontsight_arm",  "reciever_upper",
                  "magazinecatch",   "reciever_lower",
                  "safety",          "grip",
                  "slidestop",       "slidestop_on",
                  "stock",           "handguard",
                  "handguard_light", "lsilencer",
                  "slide",           "undermodule",
                  "module_upper_a",  "module_upper_c",
                  "module_lower_a",  "module_upper_b",
                  "flashlight",      "module_lower_b",
                  "bipod_foot",      "bipod"},
        .mechanisms =
            {
                handle,
                BoltRun{.pulled = 1, .cycleTime = 50ms, .cocksAt = 72},
                selectorLever({470, 214}, 0, -50, -75),
                magazine,
                ejector,
                rifleMuzzle({.bore = {58, 176}, .smokeX = 143, .suppressorX = -60, .port = {400, 155}}),
                TickRecoil{},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {460, 142},
                                   .bounds = {{numbered("g3a3_module_upper_b", {1}), 438, 482},
                                              {numbered("g3a3_module_upper_b", {2}), 450, 486},
                                              {numbered("g3a3_module_upper_b", {3}), 444, 465},
                                              {numbered("g3a3_module_upper_b", {4}), 403, 427}}},
                                  {.slot = "module_upper_c",
                                   .home = {530, 142},
                                   .bounds = {{numbered("g3a3_module_upper_c", {1, 2}), 305, 570}}},
                                  {.slot = "module_lower_a",
                                   .home = {300, 198},
                                   .bounds = {{numbered("g3a3_module_lower_a", {1, 2}), 230, 336}}},
                                  {.slot = "module_lower_b",
                                   .home = {270, 182},
                                   .bounds = {{numbered("g3a3_module_lower_b", {1, 2}), 220, 336}},
                                   .carries = {"flashlight"}}}},
                railLight(numbered("g3a3_module_lower_b", {1, 2})),
                FoldingPart{{{.part = "frontsight_arm", .pivot = {134, 131}, .turnedAngle = -90}}},
                FoldingPart{{{.part = "bipod_foot",
                              .pivot = {250, 200},
                              .restAngle = 3,
                              .turnedAngle = -85,
                              .turnedLength = 0.9f}}},
                rifleHelp({.lever = {462, 213},
                           .handle = {206, 168},
                           .boltCatch = {430, 190},
                           .magazine = {415, 240},
                           .trigger = {451, 241},
                           .lockedHandle = Vec2{286, 160}}),
            },
    };
}

}  // namespace kestan2::armoury
