#include "guns/rifles.h"

namespace kestan2::armoury {

// Carbine with a telescopic stock and rails all round.
GunDefinition m4a1() {
    return {
        .id = "m4a1",
        .pivot = {600, 400},
        .gravity = 127.4f,
        .parts = serviceRifleParts,
        .mechanisms =
            {
                chargingHandle(50),
                BoltRun{.blade = {Vec2{510, 225}}, .cocksAt = 50},
                selectorLever({545, 217}),
                rifleMagazine(15),
                lowEjector(),
                rifleMuzzle({.bore = {23, 185}, .smokeX = 120, .suppressorX = -110}),
                TickRecoil{},
                carbineRails("m4a1", {.slot = "module_upper_b",
                                      .home = {508, 128},
                                      .bounds = {{numbered("m4a1_module_upper_b", {1, 2}), 322, 550},
                                                 {numbered("m4a1_module_upper_b", {3, 4}), 390, 500},
                                                 {numbered("m4a1_module_upper_b", {5, 6, 7}), 322, 516}}}),
                railLight(numbered("m4a1_module_lower_b", {1, 2})),
                TelescopicStock{.fixedItems = {"m4a1_stock03"}},
                foldingSight("frontsight_arm", {220, 160}, -90),
                FoldingPart{{bipodFoot, bipodSpring}},
                slimLauncher({.muzzle = {126, 232}, .seat = {274, 232}}, {382, 228},
                             {{"m4a1_gl01", "m4a1_gl02"}, 50}),
                rifleHelp({.lever = {545, 218},
                           .handle = {580, 165},
                           .boltCatch = {487, 200},
                           .magazine = {450, 280},
                           .trigger = {515, 246}}),
            },
    };
}

}  // namespace kestan2::armoury
