#include "guns/rifles.h"

namespace kestan2::armoury {

// Bullpup in a smooth, rounded shell, with its sight on top and the magazine behind the grip. The cases go
// forward through a tube and leave by a port above the fore-end, which has a cover. The cocking handle rides
// in a slot on the side and stays put in a shot; at the end of its travel the finger can push it up into a
// notch, where it holds the bolt open until it is pulled down or the catch lets it go. The fire selector is
// a disc under the trigger that shows one mark at a time.
GunDefinition f2000() {
    Slide handle = chargingHandle(114);
    handle.heldImage = "slide_pull";
    handle.ejectsAt = 80;
    handle.pullSounds = {{20, "slide_pull1"}, {50, "slide_pull2"}};
    handle.returnsIn = 80ms;
    handle.cycleTime = 30ms;
    handle.lock = HandleLock{.rise = 5,
                             .locksIn = 30ms,
                             .frames = 0,
                             .lift = {0, -3},
                             .dropsIn = 50ms,
                             .lockedImage = "",
                             .lockSound = ""};
    Lever selector = selectorLever({});
    selector.images = {"safety_f", "safety_1", "safety_s"};
    selector.turnsIn = 0ms;
    BoxMagazine magazine = modularMagazine(35);
    magazine.press.shift = {0, -4};
    FoldingPart::Limb foot = bipodFoot;
    foot.pivot = {226, 262};
    Ejector ejector = lowEjector();
    ejector.port = {270, 182};
    ejector.sheet->period = {10, 50};
    ejector.shrinksTo = 1;
    // Out of the front of the port, and down past the fore-end.
    ejector.slowPull = {.offCentre = {2, 5}, .back = {-20, -10}, .up = {40, 60}};
    ejector.pull = {.offCentre = {6, 12}, .back = {-60, 20}, .up = {80, 120}};
    ejector.shot = {.offCentre = {7, 15}, .back = {-80, 20}, .up = {90, 140}};
    return {
        .id = "f2000",
        .pivot = {600, 400},
        .offset = {0, -20},
        .gravity = 78.4f,
        .parts = {"shadow",         "background_fire", "trigger",        "magazine",       "magazine_ammo",
                  "barrel",         "muzzle",          "rearsight",      "reciever_upper", "magazinecatch",
                  "reciever_lower", "safety_f",        "safety_s",       "safety_1",       "grip",
                  "slidestop",      "slidestop_on",    "handguard",      "slide",          "slide_pull",
                  "port",           "module_upper_c",  "module_lower_a", "module_upper_b", "flashlight",
                  "module_lower_b", "bipod_foot",      "bipod"},
        .mechanisms =
            {
                handle,
                BoltRun{.pulled = 5, .cycleTime = 30ms, .cocksAt = 114},
                selector,
                magazine,
                ejector,
                rifleMuzzle({.bore = {112, 200}, .smokeX = 197, .suppressorX = -26, .port = {270, 182}}),
                TickRecoil{},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {380, 130},
                                   .bounds = {{{"f2000_module_upper_b01"}, 340, 474},
                                              {{"f2000_module_upper_b02"}, 341, 430},
                                              {{"f2000_module_upper_b03"}, 321, 394}}},
                                  {.slot = "module_upper_c",
                                   .home = {460, 130},
                                   .bounds = {{{"f2000_module_upper_c01"}, 333, 486}}},
                                  {.slot = "module_lower_a",
                                   .home = {300, 226},
                                   .bounds = {{numbered("f2000_module_lower_a", {1, 2}), 230, 336}}},
                                  {.slot = "module_lower_b",
                                   .home = {280, 222},
                                   .bounds = {{numbered("f2000_module_lower_b", {1, 2}), 220, 336}},
                                   .carries = {"flashlight"}}}},
                railLight(numbered("f2000_module_lower_b", {1, 2})),
                FoldingPart{.limbs = {{.part = "port", .pivot = {230, 173}, .turnedAngle = -90}},
                            .turnsIn = 200ms,
                            .sound = "stock",
                            .heard = FoldingPart::Heard::atTap},
                FoldingPart{{{.part = "rearsight", .pivot = {487, 131}, .turnedAngle = 90}}},
                FoldingPart{{foot}},
                rifleHelp({.lever = {401, 280},
                           .handle = {310, 200},
                           .boltCatch = {470, 238},
                           .magazine = {508, 320},
                           .trigger = {415, 266},
                           .lockedHandle = Vec2{437, 191}}),
            },
    };
}

}  // namespace kestan2::armoury
