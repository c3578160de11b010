#include "guns/rifles.h"

namespace kestan2::armoury {

// Full-length rifle. It is drawn to a smaller scale, and its own stock is fixed.
GunDefinition m16a4() {
    return {
        .id = "m16a4",
        .pivot = {600, 400},
        .gravity = 127.4f,
        .parts = serviceRifleParts,
        .mechanisms =
            {
                chargingHandle(50),
                BoltRun{.blade = {Vec2{517, 213}}, .cocksAt = 50},
                selectorLever({545, 211}),
                rifleMagazine(15),
                lowEjector(),
                rifleMuzzle({.bore = {23, 187}, .smokeX = 120, .suppressorX = -110}),
                TickRecoil{},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {508, 138},
                                   .bounds = {{numbered("m16a4_module_upper_b", {1}), 257, 543},
                                              {numbered("m16a4_module_upper_b", {2}), 298, 478},
                                              {numbered("m16a4_module_upper_b", {3}), 257, 530}}},
                                  {.slot = "module_upper_c",
                                   .home = {508, 138},
                                   .bounds = {{numbered("m16a4_module_upper_c", {1, 2}), 257, 550}}},
                                  {.slot = "module_lower_a",
                                   .home = {320, 249},
                                   .bounds = {{numbered("m16a4_module_lower_a", {1, 2}), 278, 380},
                                              {numbered("m16a4_module_lower_a", {4, 5}), 318, 350}}},
                                  {.slot = "module_lower_b",
                                   .home = {280, 220},
                                   .bounds = {{numbered("m16a4_module_lower_b", {1, 2}), 230, 392}},
                                   .carries = {"flashlight"}}}},
                railLight(numbered("m16a4_module_lower_b", {1, 2})),
                TelescopicStock{.step = 8, .fixedItems = {"m16a4_stock03"}, .ownIsFixed = true},
                foldingSight("frontsight_arm", {220, 160}, -90),
                FoldingPart{{bipodFoot, bipodSpring}},
                slimLauncher({.muzzle = {204, 236}, .seat = {322, 236}, .breech = {330, 250}}, {409, 232},
                             {{"m16a4_gl01"}, 40}, 0.8f),
                rifleHelp({.lever = {545, 214},
                           .handle = {570, 168},
                           .boltCatch = {500, 201},
                           .magazine = {467, 281},
                           .trigger = {521, 231}}),
            },
    };
}

}  // namespace kestan2::armoury
