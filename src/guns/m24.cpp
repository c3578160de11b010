#include "guns/precision.h"
#include "guns/rifles.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {

// The bolt-action sniper rifle: a heavy barrel floated in a fibreglass stock whose butt pad steps out for the
// length of pull, a fixed ten-power scope, and five rounds in a magazine inside the stock that is loaded from
// above through the open action.
GunDefinition m24() {
    const Names lights = numbered("m24_module_lower_b", {1, 2});
    return {
        .id = "m24",
        .facing = Facing::right,
        .pivot = {200, 400},
        .gravity = 117.6f,
        .parts = {"shadow",         "background_fire", "slide_inner",    "inbarrett",     "loading_round",
                  "barrel",         "muzzle",          "trigger",        "magazine",      "stock",
                  "reciever_lower", "handguard",       "grip",           "slide",         "reciever_upper",
                  "module_upper_a", "module_upper_c",  "module_upper_b", "slide_lever",   "slide_lever_2",
                  "slide_lever_3",  "slide_lever_4",   "slide_lever_5",  "slide_lever_6", "slide_lever_7",
                  "safety",         "magazinecatch",   "hammer",         "undermodule",   "module_lower_a",
                  "flashlight",     "module_lower_b",  "bipod_spring",   "bipod",         "bipod_foot"},
        .variants = {},
        .mechanisms =
            {
                BoltAction{
                    .handle = {"slide_lever", "slide_lever_2", "slide_lever_3", "slide_lever_4",
                               "slide_lever_5", "slide_lever_6", "slide_lever_7"},
                    .liesBelow = 4,
                    .tilt = -6,
                    .smoke = Puff{.type = &Globals::Properties8,
                                  .emission = {2},
                                  .at = {305, 180},
                                  .rises = true,
                                  .isSmoke = true,
                                  .times = 30,
                                  .every = 100ms},
                },
                boltHammer({238, 228}),
                HandLoading{},
                walkingSelector({265, 201}, 9, 18),
                nearSideEjector({315, 185}, 1),
                precisionMuzzle({.boreY = 195,
                                 .fireX = 815,
                                 .smokeX = 790,
                                 .suppressorX = 920,
                                 .port = {305, 180},
                                 .brakes = {"m24_muzzle11"},
                                 .brakeFireX = 821,
                                 .brakeSmokeX = 676,
                                 .portSmokesAtShot = false}),
                TickRecoil{.kick = {20, 0.6f}, .singleRestsIn = 300ms},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {310, 147},
                                   .bounds = {{{"m24_module_upper_b01"}, 301, 317},
                                              {numbered("m24_module_upper_b", {2, 3}), 0, 800}}},
                                  {.slot = "module_lower_b",
                                   .home = {280, 225},
                                   .bounds = {{lights, 220, 336}},
                                   .carries = {"flashlight"}}},
                      .poll = 50ms},
                railLight(lights),
                TelescopicStock{.step = 4, .drop = 1},
                FoldingPart{
                    {{.part = "bipod_foot", .pivot = {506, 244}, .turnedAngle = 85},
                     {.part = "bipod_spring", .pivot = {487, 236}, .restAngle = 2, .turnedAngle = 61}}},
                Help{.rows = {{When::boltDrawn, "slide_lever", Vec2{235, 189}, Gesture::right, true},
                              {When::boltToDraw, "slide_lever", Vec2{236, 200}, Gesture::left},
                              {When::boltToLift, "slide_lever", Vec2{235, 220}, Gesture::up},
                              {When::boltToRaise, "slide_lever", {}, Gesture::up, false, true},
                              {When::boltToClose, "slide_lever", {}, Gesture::down, false, true},
                              {When::empty, "magazinecatch", Vec2{306, 210}},
                              {When::onSafe, "safety", Vec2{324, 216}},
                              {When::ready, "trigger", Vec2{250, 244}}}},
            },
        // Rounds go in through the catch and the bolt moves by its handle; the magazine and the bolt itself
        // keep the finger.
        .idle = {"magazine", "slide"},
    };
}

}  // namespace kestan2::armoury
