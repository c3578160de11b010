#include "guns/pistols.h"

namespace kestan2::armoury {

// High-capacity single action. Both of its sights ride on the slide.
GunDefinition hipower() {
    return {
        .id = "hipower",
        .offset = {30, 10},
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "hammer", "slide", "frontsight", "rearsight", "reciever",
                  "grip", "safety", "magazinecatch", "slidestop", "undermodule"},
        .mechanisms =
            {
                Slide{.carries = {"slide", "frontsight", "rearsight"},
                      .travel = 137,
                      .ejectsAt = 135,
                      .pullSounds = pullSounds(45, 125),
                      .stiffBand = {55, 85},
                      .travelOnSafe = 2,
                      .shortStrokeBelow = 115,
                      .returnsIn = 120ms,
                      .shotThrowsTo = 152,
                      .heldOpenAt = 123,
                      .tapFreesIt = true,
                      .stop = {.pivot = {382, 145}}},
                Barrel{.tiltsAbout = Vec2{0, 0}, .returnsIn = 120ms},
                SingleAction{.hammer = {.pivot = {598, 148}, .halfFrom = 20, .slideForth = {10ms, 1}},
                             .trigger = {.blade = {Vec2{409, 147}}, .refused = -4, .springsBackIn = 50ms},
                             .thumb = SingleAction::Thumb{.triggerTravel = -3}},
                thumbSafety({600, 160}, 18),
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {140, 552}, .entersAt = {5, 20}})},
                Ejector{.port = {450, 110}, .smoke = smokeTrail},
                Muzzle{.flash = {.at = {-150, 240}},
                       .reports = pistolReports({.bore = {134, 112}, .suppressorEnd = Vec2{-186, 112}})},
                Recoil{},
                pistolLight({270, 194}),
                Help{{{When::halfCocked, "hammer", Vec2{628, 93}},
                      {When::uncocked, "hammer", Vec2{615, 85}},
                      {When::onSafe, "safety", Vec2{590, 141}, Gesture::down},
                      {When::chamberEmpty, "slide", Vec2{525, 105}, Gesture::right},
                      {When::heldOpen, "slidestop", Vec2{479, 144}, Gesture::down},
                      {When::empty, "magazinecatch", Vec2{483, 230}},
                      {When::ready, "trigger", Vec2{417, 214}}}},
            },
    };
}

}  // namespace kestan2::armoury
