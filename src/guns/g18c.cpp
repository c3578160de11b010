#include "guns/pistols.h"

namespace kestan2::armoury {

// Machine pistol. The selector rides on the slide, and the slide's return sets the rate of fire.
GunDefinition g18c() {
    return {
        .id = "g18c",
        .offset = {0, -10},
        .gravity = 137.2f,
        .parts = {"shadow",    "background_fire", "flashlight",    "trigger",   "trigger_on",
                  "magazine",  "magazine_ammo",   "barrel",        "muzzle",    "muzzle_lightup",
                  "hammer",    "slide",           "selector",      "reciever",  "grip",
                  "thumbrest", "safety",          "magazinecatch", "slidestop", "undermodule"},
        .mechanisms =
            {
                Slide{.carries = {"slide", "selector"},
                      .travel = 119,
                      .ejectsAt = 114,
                      .pullSounds = pullSounds(-1, 79),
                      .stiffBand = {9, 39},
                      .shortStrokeBelow = 69,
                      .shotThrowsTo = 119,
                      .cycleSound = Slide::CycleSound::inSingleFire,
                      .heldOpenAt = 105,
                      .tapFreesIt = true,
                      .stop = {.pivot = {398, 160}}},
                Barrel{.tiltsAbout = Vec2{0, 0}},
                SingleAction{.hammer = {.slideBack = {30ms, 2},
                                        .slideForth = {30ms, 2},
                                        .slideBeyond = {30ms, 10},
                                        .fallStep = 70,
                                        .heardInShot = false},
                             .trigger = {.blade = {Vec2{425, 175}}, .uncockedRest = -20},
                             .automaticPoll = 15ms},
                Lever{.part = "selector",
                      .pivot = {590, 134},
                      .positions = {{.selector = SelectorMode::single},
                                    {.angle = -70, .selector = SelectorMode::full}},
                      .advancedBy = Gesture::down,
                      .turnsIn = 120ms,
                      .clicksAt = Lever::Moment::end,
                      .needs = Lever::Needs::slideAtRest},
                BoxMagazine{.legs = pistolMagazine({.dropsTo = {164, 510}, .entersAt = {15, 26}})},
                Ejector{.port = {450, 110}, .firedCaseIsHeard = false},
                Muzzle{.flash = {.at = {0, 240}, .abovePan = true},
                       .reports = pistolReports({.bore = {96, 102}, .suppressorEnd = Vec2{-232, 102}})},
                Recoil{.automatic = Recoil::Automatic{}},
                pistolLight({245, 230}),
                strikerHelp({.slide = {525, 125},
                             .slideStop = {500, 155},
                             .magazineCatch = {486, 235},
                             .trigger = {425, 220}}),
            },
    };
}

}  // namespace kestan2::armoury
