#include "guns/pistols.h"

namespace kestan2::armoury {

// Open-slide service pistol, with a safety on the slide that drops the hammer.
GunDefinition m9() {
    return {
        .id = "m9",
        .offset = {0, 10},
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "gasport", "hammer", "slide", "safety", "reciever", "grip",
                  "magazinecatch", "slidestop", "undermodule"},
        .variants = {longBarrel,
                     {"undermodule",
                      "_rail",
                      {{"undermodule"}, {"reciever", {"m9_reciever02", "m9_reciever03"}}}}},
        .mechanisms =
            {
                serviceSlide({"slide", "safety"}, {.pivot = {410, 150}, .angle = -5}),
                Barrel{},
                openSlideAction,
                slideDecocker({574, 103}),
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {130, 500}, .entersAt = {5, 19}})},
                Ejector{.port = {440, 102}},
                Muzzle{.reports = pistolReports({.bore = {90, 106}, .suppressorEnd = Vec2{-222, 106}})},
                Recoil{},
                pistolLight({200, 210}),
                Help{{{When::onSafe, "safety", Vec2{552, 126}, Gesture::up},
                      {When::halfCocked, "hammer", Vec2{638, 102}, Gesture::down},
                      {When::uncocked, "hammer", Vec2{620, 90}, Gesture::down},
                      {When::chamberEmpty, "slide", Vec2{490, 114}, Gesture::right},
                      {When::heldOpen, "slidestop", Vec2{474, 143}, Gesture::down},
                      {When::empty, "magazinecatch", Vec2{478, 238}},
                      {When::ready, "trigger", Vec2{410, 205}}}},
            },
    };
}

}  // namespace kestan2::armoury
