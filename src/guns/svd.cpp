#include "guns/precision.h"
#include "guns/rifles.h"

namespace kestan2::armoury {

// The long marksman's rifle on a rifle receiver, with a skeleton stock and a scope on its side rail. Its big
// lever is the only safety: pushed up, it blocks the handle's slot part of the way and locks the trigger. Its
// magazine hooks in at the front and rocks back into place.
GunDefinition svd() {
    Slide handle = boltWithHandle({.travel = 72, .ejectsAt = 55, .shotThrowsTo = 72});
    // The handle is the carrier's own, and the round in the port rides with it.
    handle.carries = {"slide", "ext_barret"};
    handle.handles = {};

    Ejector ejector = rightEjector({295, 185}, 1);
    // Flung forward and high, as this action is known for.
    ejector.slowPull = {.offCentre = {2, 5}, .back = {-110, -100}, .up = {90, 100}};
    ejector.pull = {.offCentre = {12, 18}, .back = {-200, -100}, .up = {200, 300}};
    ejector.shot = {.offCentre = {20, 24}, .back = {-300, -200}, .up = {200, 300}};

    const Names scopes = numbered("svd_module_upper_b", {1, 2});
    return {
        .id = "svd",
        .facing = Facing::right,
        .pivot = {200, 400},
        .gravity = 127.4f,
        .parts = {"shadow", "background_fire", "trigger", "magazine", "magazine_ammo", "barrel", "hammer",
                  "slide_inner", "ext_barret", "reciever_upper", "magazinecatch", "reciever_lower",
                  "frontsight", "frontsight_arm", "muzzle", "safety",
                  // The knob stands out beyond the lever.
                  "slide", "slidestop", "slidestop_on", "handguard", "module_upper_b", "flashlight",
                  "module_lower_b", "stock", "grip", "bipod", "bipod_foot"},
        .mechanisms =
            {
                handle,
                hammerModel({200, 221}),
                PortRound{},
                Lever{.pivot = {198, 186},
                      .positions = {{10, SafetyMode::unlock, SelectorMode::single},
                                    {0, SafetyMode::lock, SelectorMode::none}},
                      .advancedBy = Gesture::tap,
                      .turnsIn = 200ms,
                      .clicksAt = Lever::Moment::start,
                      .actsAt = Lever::Moment::start,
                      .needs = Lever::Needs::slideReady},
                rockingMagazine({326, 218}),
                ejector,
                precisionMuzzle({.boreY = 199,
                                 .fireX = 704,
                                 .smokeX = 740,
                                 .suppressorX = 800,
                                 .port = {300, 186},
                                 .brakes = {"svd_muzzle01"},
                                 .brakeFireX = 760,
                                 .brakeSmokeX = 796,
                                 .brakeSound = "fire"}),
                TickRecoil{.kick = {10, 0.7f}, .singleRestsIn = 70ms},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {245, 150},
                                   .bounds = {{scopes, 240, 250}, {{"svd_module_upper_b03"}, 226, 262}}},
                                  {.slot = "module_lower_b",
                                   .home = {440, 222},
                                   .bounds = {{{}, 396, 470}},
                                   .carries = {"flashlight"}}},
                      .poll = 50ms},
                railLight({"svd_module_lower_b01"}),
                foldingSight("frontsight_arm", {630, 193}, -90),
                FoldingPart{{{.part = "bipod_foot",
                              .pivot = {528, 236},
                              .restAngle = 0,
                              .turnedAngle = -85,
                              .turnedLength = 0.9f}}},
                precisionHelp({.lever = {248, 192},
                               .handle = {319, 188},
                               .magazine = {275, 236},
                               .trigger = {198, 227}}),
            },
    };
}

}  // namespace kestan2::armoury
