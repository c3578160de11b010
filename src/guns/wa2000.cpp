#include "guns/precision.h"
#include "guns/rifles.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {

// The bullpup marksman's rifle: the action sits behind the grip, and a long frame over the barrel joins the
// fore-end to the butt. Its handle works the bolt but stays put when it fires, so the bolt alone runs back in
// the port, and it stays there after the last round until its catch is pressed.
GunDefinition wa2000() {
    const Names lights = numbered("wa2000_module_lower_b", {1, 2});
    const Fitted longHandguard{"handguard", numbered("wa2000_handguard", {5, 6, 7, 8})};
    using enum BoxMagazine::Mark;
    return {
        .id = "wa2000",
        .facing = Facing::right,
        .pivot = {200, 400},
        .gravity = 127.4f,
        .parts = {"shadow",      "background_fire", "trigger",        "magazine",       "magazine_ammo",
                  "barrel",      "muzzle",          "hammer",         "bolt_inner",     "ext_barret",
                  "bolt",        "slide_inner",     "stock",          "reciever_upper", "handguard",
                  "slide",       "slide_lever",     "reciever_lower", "grip",           "magazinecatch",
                  "safety",      "slidestop",       "slidestop_on",   "frontsight",     "frontsight_arm",
                  "undermodule", "module_upper_a",  "module_upper_c", "module_lower_a", "module_upper_b",
                  "flashlight",  "module_lower_b",  "bipod",          "bipod_foot"},
        .mechanisms =
            {
                Slide{.carries = {"bolt", "ext_barret"},
                      .handles = {"slide_lever"},
                      .carriesByHand = {"slide", "slide_lever"},
                      .handGoesHomeAlone = true,
                      .travel = 47,
                      .ejectsAt = 40,
                      .pullSounds = {{10, "slide_pull1"}, {20, "slide_pull2"}},
                      .returnsIn = 160ms,
                      .shotThrowsTo = 47,
                      .cycleTime = 50ms,
                      .cycleSound = Slide::CycleSound::never,
                      .heldOpenAt = 47,
                      .creeps = false,
                      .stop = {.releasedBy = Gesture::tap,
                               .catchesOnPull = false,
                               .catchesWithoutMagazine = true}},
                hammerModel({318, 250}),
                PortRound{.risesBy = 6},
                // A cross-bolt button, pushed in from the right to make it safe.
                Lever{.positions =
                          {{.safety = SafetyMode::unlock, .selector = SelectorMode::single},
                           {.safety = SafetyMode::lock, .selector = SelectorMode::none, .shift = {-3, 0}}},
                      .advancedBy = Gesture::tap,
                      .turnsIn = 200ms,
                      .clicksAt = Lever::Moment::start,
                      .actsAt = Lever::Moment::start,
                      .needs = Lever::Needs::slideReady},
                // It drops straight out and comes in straight up.
                BoxMagazine{
                    .releasedBy = {"magazine", "magazine_ammo"},
                    .press = {.shift = {0, 0}},
                    .legs =
                        {{.time = 70ms, .sound = "mag_false"},
                         {.to = {0, 600}, .time = 800ms},
                         {.to = {0, 600}, .time = 200ms},
                         {.to = {0, 10}, .time = 1000ms, .easing = Easing::inOutQuad, .mark = newMagazine},
                         {.time = 200ms, .easing = Easing::outQuad, .mark = seated, .sound = "mag_true"}}},
                [] {
                    Ejector ejector = rightEjector({226, 207}, 1);
                    ejector.shrinksTo = 1.3f;
                    return ejector;
                }(),
                precisionMuzzle({.boreY = 204,
                                 .fireX = 706,
                                 .smokeX = 561,
                                 .suppressorX = 830,
                                 .port = {226, 200},
                                 .brakes = {"wa2000_muzzle01"},
                                 .brakeFireX = 772,
                                 .brakeSmokeX = 772,
                                 .fire = &Globals::Properties2mr}),
                TickRecoil{.kick = {20, 0.4f}, .singleRestsIn = 250ms},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {392, 166},
                                   .bounds = {{{"wa2000_module_upper_b01"}, 384, 403},
                                              {{"wa2000_module_upper_b02"}, 474, 545, longHandguard},
                                              {{"wa2000_module_upper_b02"}, 468, 484},
                                              {{"wa2000_module_upper_b03"}, 0, 800}},
                                   .shifts = {{longHandguard, {0, -9}}}},
                                  {.slot = "module_upper_c", .home = {440, 166}, .bounds = {{{}, 305, 570}}},
                                  {.slot = "module_lower_a",
                                   .home = {496, 254},
                                   .bounds = {{{}, 477, 592, longHandguard}, {{}, 466, 527}},
                                   .shifts = {{longHandguard, {0, -2}}}},
                                  {.slot = "module_lower_b",
                                   .home = {300, 192},
                                   .bounds = {{lights, 220, 336}},
                                   .carries = {"flashlight"}}},
                      .poll = 50ms},
                railLight(lights),
                // The butt slides out one step and back.
                TelescopicStock{
                    .step = 20, .positions = 2, .stepsIn = 400ms, .closesIn = 400ms, .closesOnRebuild = true},
                foldingSight("frontsight_arm", {552, 165}, -90),
                FoldingPart{
                    {{.part = "bipod_foot", .pivot = {586, 256}, .turnedAngle = -85, .turnedLength = 0.9f}}},
                precisionHelp({.lever = {344, 237},
                               .handle = {411, 213},
                               .magazine = {205, 280},
                               .trigger = {319, 259},
                               .slideStop = Vec2{231, 221}}),
            },
    };
}

}  // namespace kestan2::armoury
