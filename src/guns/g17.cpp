#include "guns/pistols.h"

namespace kestan2::armoury {

// Full-size striker pistol. Its trigger stays back until the slide has cocked it.
GunDefinition g17() {
    return {
        .id = "g17",
        .offset = {0, -10},
        .gravity = 137.2f,
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "trigger_on", "magazine",
                  "magazine_ammo", "barrel", "muzzle", "muzzle_lightup", "hammer", "slide", "reciever",
                  "grip", "thumbrest", "safety", "magazinecatch", "slidestop", "undermodule"},
        .mechanisms =
            {
                Slide{.travel = 119,
                      .ejectsAt = 114,
                      .pullSounds = pullSounds(-1, 79),
                      .stiffBand = {9, 39},
                      .shortStrokeBelow = 69,
                      .shotThrowsTo = 119,
                      .heldOpenAt = 105,
                      .stop = {.pivot = {398, 160}}},
                Barrel{.tiltsAbout = Vec2{0, 0}},
                SingleAction{.hammer = striker, .trigger = {.blade = {Vec2{425, 175}}, .uncockedRest = -20}},
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {164, 510}, .entersAt = {15, 26}})},
                Ejector{.port = {450, 110}},
                Muzzle{.reports = pistolReports({.bore = {96, 102}, .suppressorEnd = Vec2{-232, 102}})},
                Recoil{.restsIn = 150ms},
                pistolLight({245, 230}),
                strikerHelp({.slide = {525, 125},
                             .slideStop = {500, 155},
                             .magazineCatch = {486, 235},
                             .trigger = {425, 220}}),
            },
    };
}

}  // namespace kestan2::armoury
