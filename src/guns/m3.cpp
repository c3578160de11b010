#include "guns/rifles.h"
#include "guns/shotguns.h"

namespace kestan2::armoury {

// The combat shotgun that pumps or loads itself: a switch at the front of its short fore-end sets which. A
// pistol-grip stock, ghost-ring sights with a rail for an optic on the receiver, and a short barrel over
// the tube.
GunDefinition m3() {
    return {
        .id = "m3",
        .pivot = {700, 340},
        .offset = {0, -30},
        .parts = {"shadow",        "background_fire", "flashlight", "trigger",        "hammer",
                  "loading_round", "reciever_inside", "bolt",       "barrel",         "slide",
                  "selector_semi", "selector_pump",   "reciever",   "module_upper_b", "magazinecatch",
                  "magazine_ammo", "stock",           "safety",     "safety_on",      "undermodule"},
        .variants = {},
        .mechanisms =
            {
                PumpAction{.bolt = {"bolt"},
                           .travel = 46,
                           .extractsAt = 43,
                           .firstSoundAt = 10,
                           .secondSoundAt = 40,
                           .trigger = {.blade = {Vec2{551, 257}}, .cocked = -10},
                           .selfLoading = PumpAction::SelfLoading{}},
                tubeLoading(),
                shellInPort,
                crossBoltSafety,
                shotgunEjector({486, 185}, Vec2{494, 170}),
                shotgunMuzzle({56, 212}, {0, -30}),
                shotgunRecoil,
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {500, 186},
                                   .bounds = {{{"m3_module_upper_b01"}, 489, 528},
                                              {{"m3_module_upper_b02"}, 500, 539},
                                              {{"m3_module_upper_b03"}, 505, 509}}}}},
                Light{
                    .items = numbered("m3_undermodule", {1, 2}), .brightness = 0.9f, .glowsOnMuzzle = false},
                shotgunHelp({.foreEnd = {339, 250},
                             .foreEndBack = {338, 251},
                             .safety = {570, 261},
                             .port = {460, 245},
                             .trigger = {544, 267}}),
            },
        .idle = {"hammer"},
    };
}

}  // namespace kestan2::armoury
