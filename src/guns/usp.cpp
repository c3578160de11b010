#include "guns/pistols.h"

namespace kestan2::armoury {

// Double action with one lever on the frame: up is safe, even when cocked, and a push down decocks.
GunDefinition usp() {
    return {
        .id = "usp",
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "hammer", "reciever", "slide", "safety", "grip",
                  "magazinecatch", "slidestop", "undermodule"},
        .variants = {longBarrel, {"undermodule", "_rail", {{"undermodule"}}}},
        .mechanisms =
            {
                Slide{.travel = 138,
                      .ejectsAt = 118,
                      .pullSounds = pullSounds(8, 108),
                      .stiffBand = {78, 108},
                      .shortStrokeBelow = 138,
                      .returnsIn = 60ms,
                      .shotThrowsTo = 138,
                      .heldOpenAt = 138,
                      .stop = {.pivot = {441, 155}}},
                Barrel{.tiltsAbout = Vec2{0, 800}, .returnsIn = 120ms},
                DoubleAction{.hammer = {.pivot = {676, 157}, .cockedAt = 60, .halfFrom = 20},
                             .trigger = {.pivot = {465, 174},
                                         .restAtHalfCock = -15,
                                         .restAtFullCock = -25,
                                         .blockedAt = -25,
                                         .breaksAt = -35,
                                         .end = -40}},
                Lever{.pivot = {666, 150},
                      .positions = {{.safety = SafetyMode::unlock}, {20, SafetyMode::lock}},
                      .turnsIn = 50ms,
                      .decockStroke = -40},
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {165, 500}, .entersAt = {5, 20}})},
                Ejector{.port = {550, 110}},
                Muzzle{.reports = pistolReports({.bore = {130, 95}, .suppressorEnd = Vec2{-183, 95}})},
                Recoil{},
                pistolLight({240, 215}),
                Help{{{When::onSafe, "safety", Vec2{630, 135}, Gesture::down},
                      {When::halfCocked, "hammer", Vec2{715, 108}},
                      {When::uncocked, "hammer", Vec2{702, 95}},
                      {When::chamberEmpty, "slide", Vec2{400, 114}, Gesture::right},
                      {When::heldOpen, "slidestop", Vec2{530, 157}, Gesture::down},
                      {When::empty, "magazinecatch", Vec2{517, 249}},
                      {When::ready, "trigger", Vec2{490, 220}}}},
            },
    };
}

}  // namespace kestan2::armoury
