#include "guns/pistols.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {

// Machine pistol with a fore grip. One lever on the frame is its safety, the other picks bursts of three.
GunDefinition m93r() {
    return {
        .id = "m93r",
        .offset = {30, 0},
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "gasport", "hammer", "slide", "reciever", "grip", "selector",
                  "safety", "magazinecatch", "slidestop", "undermodule"},
        .mechanisms =
            {
                serviceSlide({"slide"}, {.pivot = {410, 150}, .angle = -5}, 35ms),
                Barrel{},
                openSlideAction,
                Lever{.pivot = {624, 165},
                      .positions = {{.safety = SafetyMode::unlock}, {20, SafetyMode::lock}},
                      .turnsIn = 50ms,
                      .clicksAt = Lever::Moment::end},
                Lever{.part = "selector",
                      .pivot = {566, 151},
                      .positions = {{.selector = SelectorMode::single},
                                    {.angle = -28, .selector = SelectorMode::burst}},
                      .advancedBy = Gesture::down,
                      .turnsIn = 60ms,
                      .clicksAt = Lever::Moment::end},
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {130, 500}, .entersAt = {5, 19}})},
                Ejector{.port = {470, 92}},
                Muzzle{.reports = pistolReports({.bore = {70, 96},
                                                 .suppressorEnd = Vec2{-166, 96},
                                                 .flame = &Globals::Properties2t})},
                Recoil{.kick = {18, 3}, .riseAddsUp = true},
                pistolLight({160, 190}),
                Help{{{When::onSafe, "safety", Vec2{603, 152}, Gesture::down},
                      {When::halfCocked, "hammer", Vec2{638, 102}, Gesture::down},
                      {When::uncocked, "hammer", Vec2{620, 90}, Gesture::down},
                      {When::chamberEmpty, "slide", Vec2{540, 110}, Gesture::right},
                      {When::heldOpen, "slidestop", Vec2{474, 143}, Gesture::down},
                      {When::empty, "magazinecatch", Vec2{478, 238}},
                      {When::ready, "trigger", Vec2{410, 205}}}},
            },
    };
}

}  // namespace kestan2::armoury
