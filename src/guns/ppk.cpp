#include "guns/pistols.h"

namespace kestan2::armoury {

// Pocket blowback with a fixed barrel. It has no slide stop to press: a pull frees the held-open slide.
GunDefinition ppk() {
    return {
        .id = "ppk",
        .offset = {0, 10},
        .gravity = 137.2f,
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "hammer", "reciever", "slide", "safety", "grip",
                  "magazinecatch", "slidestop", "undermodule"},
        .mechanisms =
            {
                Slide{.carries = {"slide", "safety"},
                      .travel = 87,
                      .ejectsAt = 85,
                      .pullSounds = pullSounds(-5, 75),
                      .stiffBand = {5, 35},
                      .shortStrokeBelow = 65,
                      .returnsIn = 40ms,
                      .shotThrowsTo = 102,
                      .heldOpenAt = 83,
                      .stop = {.pivot = {451, 144}}},
                DoubleAction{.hammer = {.pivot = {570, 173}, .cockedAt = 60, .halfFrom = 20, .step = 7},
                             .trigger = {.pivot = {394, 182},
                                         .restAtHalfCock = -15,
                                         .restAtFullCock = -30,
                                         .blockedAt = -30,
                                         .breaksAt = -40,
                                         .end = -45,
                                         .restsIn = 30ms,
                                         .staysBackWhenDecocked = true}},
                Lever{.pivot = {547, 122},
                      .positions = {{.safety = SafetyMode::unlock}, {-53, SafetyMode::lock}},
                      .advancedBy = Gesture::down,
                      .turnsIn = 80ms,
                      .needs = Lever::Needs::slideForward,
                      .decocksAfter = 60ms},
                BoxMagazine{
                    .legs = pistolMagazine({.dropsTo = {119, 500}, .entersAt = {5, 20}, .scrapesIn = false})},
                Ejector{.port = {480, 110}, .shrinksTo = 0.8f},
                Muzzle{.reports = pistolReports({.bore = {156, 126}, .suppressorEnd = Vec2{-178, 126}})},
                Recoil{},
                pistolLight({240, 195}),
                Help{{{When::onSafe, "safety", Vec2{540, 125}, Gesture::up},
                      {When::halfCocked, "hammer", Vec2{605, 120}},
                      {When::uncocked, "hammer", Vec2{605, 120}},
                      {When::chamberEmpty, "slide", Vec2{470, 130}, Gesture::right},
                      {When::heldOpen, "slide", Vec2{515, 132}, Gesture::right},
                      {When::empty, "magazinecatch", Vec2{462, 179}},
                      {When::ready, "trigger", Vec2{422, 206}}}},
            },
    };
}

}  // namespace kestan2::armoury
