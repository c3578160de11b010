#include "guns/pistols.h"

namespace kestan2::armoury {

// The classic single action: carried cocked and locked, with a grip safety and a trigger that slides.
GunDefinition m1911() {
    const Fitted railed{"reciever", {"m1911_reciever03", "m1911_reciever04", "m1911_reciever05"}};
    return {
        .id = "m1911",
        .offset = {30, 10},
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "hammer", "gripsafety", "slide", "rearsight", "reciever",
                  "grip", "safety", "magazinecatch", "slidestop", "undermodule"},
        .variants = {longBarrel, {"undermodule", "_rail", {{"undermodule"}, railed}}},
        .mechanisms =
            {
                Slide{.carries = {"slide", "rearsight"},
                      .travel = 127,
                      .ejectsAt = 125,
                      .pullSounds = pullSounds(35, 115),
                      .stiffBand = {45, 75},
                      .travelOnSafe = 1,
                      .shortStrokeBelow = 105,
                      .returnsIn = 120ms,
                      .shotThrowsTo = 142,
                      .heldOpenAt = 123,
                      .tapFreesIt = true,
                      .stop = {.pivot = {407, 141}}},
                Barrel{.tiltsAbout = Vec2{0, 0}, .returnsIn = 120ms},
                SingleAction{.hammer = {.pivot = {591, 135}, .halfFrom = 20, .slideForth = {10ms, 1}},
                             .trigger = {.pulled = 5, .refused = 2},
                             .thumb = SingleAction::Thumb{.triggerTravel = 3},
                             .gripSafety = SingleAction::GripSafety{.pivot = {615, 162}}},
                thumbSafety({625, 157}, 12),
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {173, 559}, .entersAt = {8, 27}})},
                Ejector{.port = {450, 110}, .smoke = smokeTrail},
                Muzzle{.flash = {.at = {-150, 240}},
                       .reports = pistolReports({.bore = {134, 105}, .suppressorEnd = Vec2{-186, 105}})},
                Recoil{},
                pistolLight({270, 194}, Light::Mount{railed, {0, -7}}),
                Help{{{When::halfCocked, "hammer", Vec2{628, 93}},
                      {When::uncocked, "hammer", Vec2{615, 85}},
                      {When::onSafe, "safety", Vec2{600, 155}, Gesture::down},
                      {When::chamberEmpty, "slide", Vec2{525, 105}, Gesture::right},
                      {When::heldOpen, "slidestop", Vec2{465, 140}, Gesture::down},
                      {When::empty, "magazinecatch", Vec2{482, 211}},
                      {When::ready, "trigger", Vec2{440, 200}}}},
            },
    };
}

}  // namespace kestan2::armoury
