#include "guns/pistols.h"

namespace kestan2::armoury {

// Double action with a rotating barrel. Putting the safety on the slide to safe drops the hammer.
GunDefinition px4() {
    return {
        .id = "px4",
        .offset = {0, 10},
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "gasport", "hammer", "slide", "safety", "reciever", "grip",
                  "magazinecatch", "slidestop", "undermodule"},
        .mechanisms =
            {
                serviceSlide({"slide", "safety"}, {.pivot = {455, 140}, .angle = -10}),
                Barrel{},
                DoubleAction{.hammer = {.pivot = {600, 151}, .cockedAt = 60, .halfFrom = 20},
                             .trigger = {.pivot = {413, 173}}},
                slideDecocker({570, 96}),
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {150, 473}, .entersAt = {10, 18}})},
                Ejector{.port = {480, 110}},
                Muzzle{.reports = pistolReports({.bore = {110, 103}, .suppressorEnd = Vec2{-199, 103}})},
                Recoil{},
                pistolLight({233, 225}),
                Help{{{When::onSafe, "safety", Vec2{560, 116}, Gesture::up},
                      {When::halfCocked, "hammer", Vec2{619, 105}, Gesture::down},
                      {When::uncocked, "hammer", Vec2{619, 95}, Gesture::down},
                      {When::chamberEmpty, "slide", Vec2{403, 116}, Gesture::right},
                      {When::heldOpen, "slidestop", Vec2{472, 150}, Gesture::down},
                      {When::empty, "magazinecatch", Vec2{480, 247}},
                      {When::ready, "trigger", Vec2{443, 207}}}},
            },
    };
}

}  // namespace kestan2::armoury
