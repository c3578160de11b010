#include "guns/pistols.h"

namespace kestan2::armoury {

// Two barrels, one above the other, that tip open upwards. Each cocking sets the hammer on the other one.
GunDefinition derringer() {
    return {
        .id = "derringer",
        .facing = Facing::right,
        .pivot = {200, 280},
        .parts = {"shadow", "background_fire", "trigger", "upper_spent", "upper_live", "lower_spent",
                  "lower_live", "barrel", "hammer", "reciever", "grip", "safety", "magazinecatch"},
        .mechanisms =
            {
                DraggedHammer{.pivot = {321, 220}, .cockedAngle = -30, .blade = {Vec2{413, 267}}},
                BreakOpen{.chambers = {{.name = "upper",
                                        .at = {400, 166},
                                        .pivot = {379, 167},
                                        .throwsBack = 879,
                                        .tumbles = 200,
                                        .time = 1200ms},
                                       {.name = "lower",
                                        .at = {400, 217},
                                        .boreShift = {0, 47},
                                        .pivot = {379, 116},
                                        .throwsBack = 1079,
                                        .tumbles = 300,
                                        .time = 1400ms}},
                          .hinge = {379, 144},
                          .opensBy = -160,
                          .tipsAbout = {350, 240},
                          .tipsBy = 45,
                          .latchPivot = {407, 256},
                          .latchClosed = -10,
                          .latchOpen = -180},
                thumbSafety({352, 214}, 12),
                Muzzle{.flash = {.picture = "shared/images/background_fire_reverse.png", .at = {600, 240}},
                       .reports = pistolReports({.bore = {642, 168}})},
                Recoil{.kick = {10, 3}, .overshoot = {{-5, -1}, 200ms}, .restsIn = 130ms},
                Help{{{When::unlatched, "magazinecatch", Vec2{442, 261}, Gesture::down},
                      {When::uncocked, "hammer", Vec2{319, 145}, Gesture::left},
                      {When::empty, "magazinecatch", Vec2{392, 262}, Gesture::down},
                      {When::onSafe, "safety", Vec2{324, 214}, Gesture::down},
                      {When::ready, "trigger", Vec2{429, 280}}}},
            },
    };
}

}  // namespace kestan2::armoury
