#include "guns/precision.h"
#include "guns/rifles.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {

namespace {

// A box that slides straight out of the bottom of the stock and falls, and the next pushed straight up in.
BoxMagazine droppingMagazine() {
    using enum BoxMagazine::Mark;
    return {
        .releasedBy = {"magazine", "magazine_ammo"},
        .press = {.shift = {0, 0}, .turn = -10},
        .legs =
            {
                {.time = 70ms, .easing = Easing::outQuad, .sound = "mag_false"},
                {.to = {0, 600}, .time = 800ms},
                {.to = {0, 600}, .time = 200ms},
                {.to = {0, 10}, .time = 1000ms, .easing = Easing::inOutQuad, .mark = newMagazine},
                {.time = 200ms, .easing = Easing::outQuad, .mark = seated, .sound = "mag_true"},
            },
    };
}

}  // namespace

// The army's sniper rifle of the eighties: a flat-sided action bolted to an aluminium chassis inside a long
// green stock in two halves, a heavy free-floated barrel, a fixed six-power scope, and a ten-round box
// magazine that drops out ahead of the trigger guard.
GunDefinition l96a1() {
    const Names lights = numbered("l96a1_module_lower_b", {1, 2});
    return {
        .id = "l96a1",
        .facing = Facing::right,
        .pivot = {200, 400},
        .gravity = 117.6f,
        .parts = {"shadow",         "background_fire", "trigger",        "magazine",       "magazine_ammo",
                  "slide_inner",    "inbarrett",       "slide",          "barrel",         "muzzle",
                  "hammer",         "stock",           "reciever_lower", "grip",           "reciever_upper",
                  "module_upper_a", "module_upper_c",  "module_upper_b", "safety",         "slide_lever",
                  "slide_lever_2",  "slide_lever_3",   "slide_lever_4",  "slide_lever_5",  "slide_lever_6",
                  "slide_lever_7",  "handguard",       "undermodule",    "module_lower_a", "flashlight",
                  "module_lower_b", "bipod_spring",    "bipod",          "bipod_foot",     "magazinecatch"},
        .variants = {},
        .mechanisms =
            {
                BoltAction{
                    .handle = {"slide_lever", "slide_lever_2", "slide_lever_3", "slide_lever_4",
                               "slide_lever_5", "slide_lever_6", "slide_lever_7"},
                    .travel = 75,
                    .extractsAt = 70,
                    .stripsFrom = 65,
                    .liesBelow = 5,
                    .tilt = -10,
                    .pullSounds = {{25, "slide_pull1"}, {50, "slide_pull2"}},
                    .smoke = Puff{.type = &Globals::Properties8,
                                  .emission = {2},
                                  .at = {330, 186},
                                  .rises = true,
                                  .isSmoke = true,
                                  .times = 30,
                                  .every = 100ms},
                },
                boltHammer({244, 238}),
                droppingMagazine(),
                walkingSelector({226, 203}, 9, 18),
                nearSideEjector({336, 192}, 1),
                precisionMuzzle({.boreY = 200,
                                 .fireX = 820,
                                 .smokeX = 800,
                                 .suppressorX = 926,
                                 .port = {336, 186},
                                 .brakes = {"l96a1_muzzle11"},
                                 .brakeFireX = 838,
                                 .brakeSmokeX = 690,
                                 .portSmokesAtShot = false}),
                TickRecoil{.kick = {20, 0.6f}, .singleRestsIn = 300ms},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {300, 150},
                                   .bounds = {{{"l96a1_module_upper_b01"}, 291, 309},
                                              {numbered("l96a1_module_upper_b", {2, 3}), 0, 800}}},
                                  {.slot = "module_lower_b",
                                   .home = {520, 222},
                                   .bounds = {{lights, 470, 560}},
                                   .carries = {"flashlight"}}},
                      .poll = 50ms},
                railLight(lights),
                FoldingPart{
                    {{.part = "bipod_foot", .pivot = {590, 240}, .turnedAngle = 85},
                     {.part = "bipod_spring", .pivot = {574, 234}, .restAngle = 2, .turnedAngle = 61}}},
                Help{.rows = {{When::boltDrawn, "slide_lever", Vec2{244, 190}, Gesture::right, true},
                              {When::boltToDraw, "slide_lever", Vec2{244, 192}, Gesture::left},
                              {When::boltToLift, "slide_lever", Vec2{244, 229}, Gesture::up},
                              {When::boltToRaise, "slide_lever", {}, Gesture::up, false, true},
                              {When::boltToClose, "slide_lever", {}, Gesture::down, false, true},
                              {When::empty, "magazine", Vec2{323, 268}},
                              {When::onSafe, "safety", Vec2{208, 198}},
                              {When::ready, "trigger", Vec2{246, 250}}}},
            },
        // The magazine drops at a touch on itself; its catch, and the bolt that the handle works, keep the
        // finger.
        .idle = {"magazinecatch", "slide"},
    };
}

}  // namespace kestan2::armoury
