#include "guns/precision.h"
#include "guns/rifles.h"

namespace kestan2::armoury {

// The .50 calibre self-loader. Its barrel jumps back at each shot inside the ventilated front of the
// receiver, and its own muzzle brake rides with it.
GunDefinition m82() {
    const Names lights = numbered("m82_module_lower_b", {1, 2});
    return {
        .id = "m82",
        .facing = Facing::right,
        .pivot = {200, 400},
        .gravity = 127.4f,
        .parts = {"shadow",         "background_fire", "handguard",      "flashlight",     "trigger",
                  "magazine",       "magazine_ammo",   "barrel",         "muzzle",         "hammer",
                  "slide_inner",    "ext_barret",      "slide",          "reciever_upper", "reciever_lower",
                  "grip",           "magazinecatch",   "stock_pipe",     "stock",          "stock_on",
                  "slide_lever",    "frontsight",      "frontsight_arm", "safety",         "slidestop",
                  "slidestop_on",   "undermodule",     "module_upper_a", "module_upper_c", "module_lower_a",
                  "module_upper_b", "module_lower_b",  "bipod",          "bipod_foot"},
        .mechanisms =
            {
                boltWithHandle({.travel = 110, .ejectsAt = 90, .shotThrowsTo = 72}),
                hammerModel({218, 252}),
                PortRound{},
                walkingSelector({265, 201}, -9, -18),
                modularMagazine(15),
                nearSideEjector({300, 216}, 1.6f),
                precisionMuzzle({.boreY = 217,
                                 .fireX = 690,
                                 .smokeX = 785,
                                 .suppressorX = 865,
                                 .port = {300, 200},
                                 .brakes = {"m82_muzzle01"},
                                 .brakeFireX = 786,
                                 .brakeSmokeX = 650}),
                Barrel{.parts = {"barrel", "muzzle"}, .travel = 20, .returnsIn = 80ms, .onlyRecoils = true},
                TickRecoil{.kick = {40, 1}, .singleRestsIn = 350ms},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {322, 170},
                                   .bounds = {{{"m82_module_upper_b01"}, 235, 470},
                                              {{"m82_module_upper_b02"}, 468, 484},
                                              {{"m82_module_upper_b03"}, 0, 800}}},
                                  {.slot = "module_lower_a",
                                   .home = {495, 241},
                                   .bounds = {{numbered("m82_module_lower_a", {1, 2, 3, 4}), 466, 527}}},
                                  {.slot = "module_lower_b",
                                   .home = {580, 232},
                                   .bounds = {{lights, 548, 612}},
                                   .carries = {"flashlight"}}},
                      .poll = 50ms},
                railLight(lights),
                TelescopicStock{.step = 10, .ownIsFixed = true},
                foldingSight("frontsight_arm", {220, 164}, -90),
                FoldingPart{
                    {{.part = "bipod_foot", .pivot = {447, 242}, .turnedAngle = -85, .turnedLength = 1.1f}}},
                precisionHelp({.lever = {325, 193},
                               .handle = {327, 233},
                               .magazine = {270, 280},
                               .trigger = {223, 260}}),
            },
        // The bipod's body is drawn, not held: a finger on it pans the view.
        .untouched = {"bipod"},
    };
}

}  // namespace kestan2::armoury
