#include "guns/pistols.h"

namespace kestan2::armoury {

// Small-calibre pistol. Its safety blocks the trigger alone, and only the slide stop frees a held-open slide.
GunDefinition fiveSeven() {
    return {
        .id = "57",
        .offset = {0, -10},
        .gravity = 137.2f,
        .parts = {"shadow", "background_fire", "flashlight", "trigger", "magazine", "magazine_ammo", "barrel",
                  "muzzle", "muzzle_lightup", "hammer", "slide", "reciever", "grip", "thumbrest", "safety",
                  "magazinecatch", "slidestop", "undermodule"},
        .mechanisms =
            {
                Slide{.travel = 109,
                      .ejectsAt = 104,
                      .pullSounds = pullSounds(-1, 79),
                      .stiffBand = {9, 39, 1.6f},
                      .shortStrokeBelow = 69,
                      .returnsIn = 100ms,
                      .shotThrowsTo = 119,
                      .heldOpenAt = 105,
                      .pullFreesIt = false,
                      .stop = {.pivot = {640, 171}, .angle = 2}},
                Barrel{},
                SingleAction{.hammer = striker,
                             .trigger = {.blade = {Vec2{447, 186}},
                                         .refused = -4,
                                         .slack = SingleAction::Trigger::Slack::offSafe,
                                         .springsBackIn = 50ms}},
                Lever{.pivot = {433, 167},
                      .positions = {{.safety = SafetyMode::unlock}, {30, SafetyMode::lock}},
                      .clicksAt = Lever::Moment::end},
                BoxMagazine{.press = {.shift = {0, 0}, .width = 0.95f, .alpha = 0.9f},
                            .legs = pistolMagazine(
                                {.dropsTo = {125, 500}, .entersAt = {10, 20}, .hangsAt = Vec2{15, 50}})},
                Ejector{.port = {450, 110}, .sheet = Ejector::Sheet{.firstFrame = {0, 16}}},
                Muzzle{.reports = pistolReports({.bore = {96, 102}, .suppressorEnd = Vec2{-232, 102}})},
                Recoil{.restsIn = 150ms},
                pistolLight({225, 220}),
                strikerHelp({.slide = {525, 125},
                             .slideStop = {530, 164},
                             .magazineCatch = {499, 265},
                             .trigger = {425, 240},
                             .safety = Vec2{410, 160}}),
            },
    };
}

}  // namespace kestan2::armoury
