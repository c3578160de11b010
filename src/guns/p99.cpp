#include "guns/pistols.h"

namespace kestan2::armoury {

// Striker pistol whose magazine is let go by a paddle at the back of the trigger guard.
GunDefinition p99() {
    return {
        .id = "p99",
        .offset = {0, -10},
        .gravity = 137.2f,
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "hammer", "slide", "reciever", "grip", "magazinecatch",
                  "slidestop", "undermodule"},
        .mechanisms =
            {
                Slide{.travel = 119,
                      .ejectsAt = 110,
                      .pullSounds = pullSounds(-1, 79),
                      .stiffBand = {9, 39},
                      .shortStrokeBelow = 69,
                      .shotThrowsTo = 119,
                      .heldOpenAt = 105,
                      .stop = {.pivot = {410, 162}}},
                Barrel{.tiltsAbout = Vec2{0, 0}},
                SingleAction{.hammer = striker, .trigger = {.blade = {Vec2{425, 175}}}},
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {164, 510}, .entersAt = {15, 26}})},
                Ejector{.port = {450, 110}},
                Muzzle{.reports = pistolReports({.bore = {96, 102}, .suppressorEnd = Vec2{-232, 102}})},
                Recoil{.restsIn = 150ms},
                pistolLight({245, 230}),
                strikerHelp({.slide = {560, 125},
                             .slideStop = {500, 160},
                             .magazineCatch = {455, 255},
                             .trigger = {425, 220}}),
            },
    };
}

}  // namespace kestan2::armoury
