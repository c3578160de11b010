#include "guns/pistols.h"

namespace kestan2::armoury {

// Compact striker pistol. Its rear sight is an image of its own, so it rides with the slide.
GunDefinition g26() {
    return {
        .id = "g26",
        .offset = {0, -10},
        .gravity = 137.2f,
        .parts = {"shadow",    "background_fire", "flashlight",    "trigger",   "trigger_on",
                  "magazine",  "magazine_ammo",   "barrel",        "muzzle",    "muzzle_lightup",
                  "hammer",    "reciever",        "slide",         "rearsight", "grip",
                  "thumbrest", "safety",          "magazinecatch", "slidestop", "undermodule"},
        .mechanisms =
            {
                Slide{.carries = {"slide", "rearsight"},
                      .travel = 119,
                      .ejectsAt = 114,
                      .pullSounds = pullSounds(14, 54),
                      .stiffBand = {24, 74},
                      .shortStrokeBelow = 44,
                      .shotThrowsTo = 94,
                      .heldOpenAt = 107,
                      .stop = {.pivot = {385, 197}}},
                Barrel{.tiltsAbout = Vec2{0, 0}},
                SingleAction{.hammer = striker, .trigger = {.blade = {Vec2{399, 217}}, .uncockedRest = -20}},
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {150, 500}, .entersAt = {15, 40}})},
                Ejector{.port = {470, 140}, .scale = 1.3f, .shrinksTo = 0.8f},
                Muzzle{.flash = {.at = {0, 240}},
                       .reports = pistolReports({.bore = {160, 133}, .suppressorEnd = Vec2{-145, 133}})},
                Recoil{.restsIn = 150ms},
                pistolLight({245, 245}),
                strikerHelp({.slide = {460, 162},
                             .slideStop = {483, 192},
                             .magazineCatch = {486, 286},
                             .trigger = {400, 271}}),
            },
    };
}

}  // namespace kestan2::armoury
