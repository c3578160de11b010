#include "guns/rifles.h"

namespace kestan2::armoury {

// Bullpup with a long carrying handle over the whole top, the cocking handle under its front end and the
// magazine behind the trigger. The bolt is seen through the slot under the handle: it rides back with the
// cocking handle, waits at the rear while the gun is cocked, and runs home to fire. The disc in the guard
// chooses the fire mode and has a safe of its own, while the lever ahead of the trigger is the safety proper:
// the gun fires only when both allow it. The bipod's legs lie folded along the fore-end.
GunDefinition famas() {
    Lever selector{.pivot = {},
                   .images = {"safety_f", "safety_1", "safety_s"},
                   .positions = {{.selector = SelectorMode::full},
                                 {.selector = SelectorMode::single},
                                 {.selector = SelectorMode::none}},
                   .advancedBy = Gesture::tap,
                   .turnsIn = 0ms,
                   .clicksAt = Lever::Moment::start,
                   .actsAt = Lever::Moment::start,
                   .needs = Lever::Needs::slideReady};
    // It swings out across the front of the trigger to lock it, and folds back into the guard to free it.
    const Lever safety{.part = "selector",
                       .pivot = {378, 263},
                       .positions = {{.safety = SafetyMode::unlock, .width = 0.3f},
                                     {.safety = SafetyMode::lock, .width = 1}},
                       .advancedBy = Gesture::tap,
                       .turnsIn = 200ms,
                       .clicksAt = Lever::Moment::start,
                       .actsAt = Lever::Moment::start};
    Help help = rifleHelp({.lever = {411, 263},
                           .handle = {360, 193},
                           .boltCatch = {470, 236},
                           .magazine = {552, 295},
                           .trigger = {415, 266},
                           .magazinePart = "magazinecatch",
                           .leverPart = "selector"});
    // A selector left at safe holds the trigger too, so the guide sends the hand there before the trigger.
    help.rows.insert(help.rows.begin() + 2, {When::selectorOnSafe, "safety", Vec2{392, 330}});
    BoxMagazine magazine = modularMagazine(15);
    magazine.press.shift = {1, -2};
    Ejector ejector = lowEjector();
    ejector.port = {578, 186};
    ejector.alpha = 1;
    return {
        .id = "famas",
        .pivot = {600, 400},
        .gravity = 127.4f,
        .parts = {"shadow",         "background_fire", "trigger",       "magazine",  "magazine_ammo",
                  "barrel",         "muzzle",          "frontsight",    "rearsight", "module_upper_b",
                  "module_upper_c", "reciever_upper",  "magazinecatch", "selector",  "bolt",
                  "reciever_lower", "safety_f",        "safety_s",      "safety_1",  "grip",
                  "slidestop",      "slidestop_on",    "handguard",     "slide",     "module_lower_a",
                  "flashlight",     "module_lower_b",  "bipod_foot",    "bipod"},
        .mechanisms =
            {
                Slide{.bolt = {"bolt"},
                      .travel = 114,
                      .ejectsAt = 80,
                      .pullSounds = {{20, "slide_pull1"}, {50, "slide_pull2"}},
                      .returnsIn = 100ms,
                      .shotThrowsTo = 114,
                      .cycleTime = 30ms,
                      .cycleSound = Slide::CycleSound::never,
                      .creeps = false,
                      .stop = boltCatch},
                BoltRun{.pulled = 1, .cycleTime = 30ms, .cocksAt = 110, .tripsWhileHeldOpen = true},
                selector,
                safety,
                magazine,
                ejector,
                rifleMuzzle({.bore = {92, 197}, .smokeX = 177, .suppressorX = -80, .port = {578, 186}}),
                TickRecoil{},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {360, 112},
                                   .bounds = {{{"famas_module_upper_b01"}, 254, 472},
                                              {{"famas_module_upper_b02"}, 295, 442},
                                              {{"famas_module_upper_b03"}, 292, 432},
                                              {{"famas_module_upper_b04"}, 274, 420}}},
                                  {.slot = "module_upper_c",
                                   .home = {430, 112},
                                   .bounds = {{numbered("famas_module_upper_c", {1, 2}), 291, 440}}},
                                  {.slot = "module_lower_a",
                                   .home = {290, 228},
                                   .bounds = {{numbered("famas_module_lower_a", {1, 2}), 230, 336}}},
                                  {.slot = "module_lower_b",
                                   .home = {280, 214},
                                   .bounds = {{numbered("famas_module_lower_b", {1, 2}), 220, 336}},
                                   .carries = {"flashlight"}}}},
                railLight(numbered("famas_module_lower_b", {1, 2})),
                FoldingPart{{{.part = "rearsight", .pivot = {549, 126}, .turnedAngle = 90}}},
                FoldingPart{
                    {{.part = "bipod_foot", .pivot = {170, 220}, .turnedAngle = 85, .turnedLength = 0.9f}}},
                help,
            },
    };
}

}  // namespace kestan2::armoury
