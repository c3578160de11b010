#include "guns/pistols.h"

namespace kestan2::armoury {

// Double action with no safety: a lever behind the trigger, pressed down, lets the hammer down and springs
// back.
GunDefinition p226() {
    return {
        .id = "p226",
        .offset = {0, 10},
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "gasport", "hammer", "reciever", "slide", "grip", "decocklever",
                  "grip_cover", "slidestop", "magazinecatch", "undermodule"},
        .mechanisms =
            {
                serviceSlide({"slide"}, {.pivot = {425, 155}, .angle = -5}),
                Barrel{},
                openSlideAction,
                Lever{.part = "decocklever",
                      .pivot = {548, 188},
                      .positions = {{.safety = SafetyMode::unlock}},
                      .turnsIn = 50ms,
                      .decockStroke = -24},
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {130, 500}, .entersAt = {5, 19}})},
                Ejector{.port = {428, 98}},
                Muzzle{.reports = pistolReports({.bore = {94, 110}, .suppressorEnd = Vec2{-218, 110}})},
                Recoil{},
                pistolLight({200, 220}),
                Help{{{When::halfCocked, "hammer", Vec2{624, 104}, Gesture::down},
                      {When::uncocked, "hammer", Vec2{625, 106}, Gesture::down},
                      {When::chamberEmpty, "slide", Vec2{552, 112}, Gesture::right},
                      {When::heldOpen, "slidestop", Vec2{508, 152}, Gesture::down},
                      {When::empty, "magazinecatch", Vec2{485, 252}},
                      {When::ready, "trigger", Vec2{405, 215}}}},
            },
    };
}

}  // namespace kestan2::armoury
