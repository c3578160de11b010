#include "guns/rifles.h"

namespace kestan2::armoury {

// Personal defence weapon: the magazine goes up the pistol grip, a button folds the foregrip, the sights flip
// and the stock slides out on two rods. Held open after the last round, it tilts its bolt catch, and the
// trigger can still let the hammer down, leaving it uncocked.
GunDefinition mp7() {
    using enum BoxMagazine::Mark;
    Ejector ejector = compactEjector({420, 165}, 33, {400, 500});
    ejector.scale = 0.85f;
    ejector.shot = {.offCentre = {15, 18}, .back = {400, 500}, .up = {700, 800}};
    return {
        .id = "mp7",
        .pivot = {600, 400},
        .gravity = 88.2f,
        .parts = {"shadow",         "background_fire", "trigger",
                  "magazine",       "magazine_ammo",   "barrel",
                  "bolt",           "muzzle",          "slide",
                  "frontsight",     "rearsight",       "reciever_upper",
                  "stockpipe",      "stock",           "reciever_lower",
                  "foregrip",       "foregrip_btn",    "safety",
                  "grip",           "magazinecatch",   "slidestop",
                  "gl_ammo",        "gl_ammo_none",    "gl_barret",
                  "gl_barrel",      "gl_trigger",      "gl",
                  "undermodule",    "module_upper_a",  "module_upper_c",
                  "module_lower_a", "module_upper_b",  "flashlight",
                  "module_lower_b"},
        .mechanisms =
            {
                Slide{.carries = {"slide", "bolt"},
                      .travel = 55,
                      .ejectsAt = 35,
                      .pullSounds = {{15, "slide_pull1"}, {35, "slide_pull2"}},
                      .returnsIn = 160ms,
                      .cycleTime = 30ms,
                      .cycleSound = Slide::CycleSound::never,
                      .creeps = false,
                      .stop = {.releasedBy = Gesture::tap,
                               .pivot = {435, 212},
                               .angle = 10,
                               .catchesOnPull = false,
                               .catchesWithoutMagazine = true}},
                BoltRun{
                    .blade = {Vec2{446, 211}}, .cycleTime = 30ms, .cocksAt = 55, .tripsWhileHeldOpen = true},
                selectorLever({456, 213}, 35, 20, 0),
                BoxMagazine{
                    .releasedBy = {"magazine", "magazine_ammo"},
                    .legs =
                        {
                            {.to = {-1, 5}, .time = 50ms, .sound = "mag_false"},
                            {.to = {1, 10}, .time = 50ms},
                            {.to = {-150, 1200}, .turnedTo = 45, .time = 800ms},
                            {.to = {-150, 1200}, .turnedTo = 45, .time = 200ms},
                            {.to = {0, 30}, .time = 1000ms, .easing = Easing::inOutQuad, .mark = newMagazine},
                            {.time = 200ms, .easing = Easing::inOutQuad, .mark = seated, .sound = "mag_true"},
                        }},
                ejector,
                rifleMuzzle({.bore = {173, 195}, .smokeX = 213, .suppressorX = -18}),
                TickRecoil{},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {478, 96},
                                   .bounds = {{numbered("mp7_module_upper_b", {1, 2}), 322, 550},
                                              {numbered("mp7_module_upper_b", {3, 4}), 390, 500},
                                              {numbered("mp7_module_upper_b", {5, 6}), 322, 516}}},
                                  {.slot = "module_upper_c",
                                   .home = {508, 128},
                                   .bounds = {{numbered("mp7_module_upper_c", {1, 2}), 305, 570}}},
                                  {.slot = "module_lower_b",
                                   .home = {280, 190},
                                   .bounds = {{numbered("mp7_module_lower_b", {1, 2}), 278, 380}},
                                   .carries = {"flashlight"}}}},
                railLight(numbered("mp7_module_lower_b", {1, 2})),
                TelescopicStock{
                    .step = 150, .positions = 2, .carries = {"stockpipe"}, .closesOnRebuild = true},
                FoldingPart{.limbs = {{.part = "foregrip", .pivot = {311, 230}, .turnedAngle = -89}},
                            .button = FoldingPart::Button{.part = "foregrip_btn", .press = {0, -10}},
                            .turnsIn = 200ms,
                            .easing = Easing::inQuad,
                            .sound = "stock",
                            .restsOnRebuild = true},
                flipSight("frontsight", {323, 141}, 90),
                flipSight("rearsight", {561, 142}, -89),
                slimLauncher({.muzzle = {126, 232}, .seat = {274, 232}}, {382, 228}, {}),
                rifleHelp({.lever = {485, 205},
                           .handle = {640, 165},
                           .boltCatch = {420, 210},
                           .magazine = {485, 350},
                           .trigger = {435, 236}}),
            },
        // Its button folds it; the grip itself keeps the finger.
        .idle = {"foregrip"},
    };
}

}  // namespace kestan2::armoury
