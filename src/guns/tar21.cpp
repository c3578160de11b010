#include "guns/rifles.h"

namespace kestan2::armoury {

// Bullpup: the magazine sits behind the grip, and the body reaches back to the butt. Its charging handle is
// far forward and stays put in a shot; the bolt, seen in the port, stays back once cocked and runs home to
// fire.
GunDefinition tar21() {
    Ejector ejector = lowEjector();
    ejector.port = {580, 165};
    return {
        .id = "tar21",
        .pivot = {600, 400},
        .gravity = 127.4f,
        .parts = {"shadow",         "background_fire", "trigger",        "magazine",
                  "magazine_ammo",  "barrel",          "frontsight",     "rearsight",
                  "muzzle",         "muzzle_lightup",  "hammer",         "bolt",
                  "stock",          "stock_on",        "reciever_lower", "reciever_upper",
                  "grip",           "safety",          "magazinecatch",  "slidestop",
                  "slidestop_on",   "handguard",       "gl_ammo",        "gl_ammo_none",
                  "gl_barret",      "gl_barrel",       "gl_trigger",     "gl",
                  "undermodule",    "module_upper_a",  "module_upper_c", "module_lower_a",
                  "module_upper_b", "flashlight",      "module_lower_b", "bipod_foot",
                  "bipod",          "bipod_spring",    "slide"},
        .mechanisms =
            {
                Slide{.bolt = {"bolt"},
                      .travel = 90,
                      .ejectsAt = 80,
                      .pullSounds = {{60, "slide_pull1"}, {70, "slide_pull2"}},
                      .returnsIn = 100ms,
                      .cycleTime = 60ms,
                      .cycleSound = Slide::CycleSound::never,
                      .creeps = false,
                      .stop = boltCatch},
                BoltRun{.blade = {Vec2{381, 217}}, .cycleTime = 60ms, .cocksAt = 90},
                selectorLever({422, 222}, 160, 90, 0),
                modularMagazine(15),
                ejector,
                rifleMuzzle({.bore = {43, 195}, .smokeX = 120, .suppressorX = -90, .port = {590, 160}}),
                TickRecoil{},
                carbineRails("tar21", {.slot = "module_upper_b",
                                       .home = {428, 110},
                                       .bounds = {{{"tar21_module_upper_b01"}, 413, 446},
                                                  {{"tar21_module_upper_b02"}, 420, 430},
                                                  {{"tar21_module_upper_b03"}, 428, 447}}}),
                railLight(numbered("tar21_module_lower_b", {1, 2})),
                TelescopicStock{.fixedItems = {"tar21_stock03"}},
                foldingSight("frontsight", {217, 161}, 84),
                foldingSight("rearsight", {468, 140}, -84),
                FoldingPart{{bipodFoot, bipodSpring}},
                slimLauncher({.muzzle = {130, 232}, .seat = {280, 232}}, {328, 226}, {{"tar21_gl01"}, 40}),
                rifleHelp({.lever = {420, 218},
                           .handle = {230, 167},
                           .boltCatch = {635, 267},
                           .magazine = {515, 260},
                           .trigger = {374, 246},
                           .magazinePart = "magazinecatch"}),
            },
    };
}

}  // namespace kestan2::armoury
