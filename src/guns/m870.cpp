#include "guns/rifles.h"
#include "guns/shotguns.h"

namespace kestan2::armoury {

// The pump shotgun: a long barrel over the magazine tube, a ribbed fore-end that slides on the tube and
// works the action through its bars, a plain steel receiver with the ejection port on this side and the
// loading port underneath, a cross-bolt safety behind the trigger, and a straight stock.
GunDefinition m870() {
    return {
        .id = "m870",
        .pivot = {700, 340},
        .offset = {0, -30},
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "barrel", "hammer", "loading_round",
                  "reciever_inside", "bolt", "slide", "reciever", "stock", "magazinecatch", "magazine_ammo",
                  "safety", "safety_on", "undermodule"},
        .variants = {},
        .mechanisms =
            {
                PumpAction{.bolt = {"bolt"},
                           .trigger = {.blade = {Vec2{521, 252}}},
                           .jolt = PumpAction::Jolt{.shift = {15, 0}, .angle = 1}},
                tubeLoading(),
                shellInPort,
                crossBoltSafety,
                shotgunEjector({466, 184}),
                shotgunMuzzle({24, 212}, {0, -30}),
                shotgunRecoil,
                Light{.items = numbered("m870_undermodule", {1, 2}),
                      .brightness = 0.9f,
                      .glowsOnMuzzle = false},
                shotgunHelp({.foreEnd = {252, 242},
                             .foreEndBack = {332, 243},
                             .safety = {542, 264},
                             .port = {450, 240},
                             .trigger = {518, 267}}),
            },
        .idle = {"hammer"},
    };
}

}  // namespace kestan2::armoury
