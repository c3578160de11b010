#include "guns/precision.h"
#include "guns/rifles.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {

// The battle rifle in its long wooden stock. Its safety is a lever of its own at the front of the trigger
// guard, so the selector beside the receiver only chooses between single and full; the operating rod's
// handle rides on the right and stays back when the last round has gone. With an adjustable butt, its
// length and the height of its cheek rest are set apart.
GunDefinition m14() {
    const Names chassis = numbered("m14_reciever_lower", {6, 7, 8, 9});
    const Names buttsInPieces = numbered("m14_stock", {1, 2, 3, 4, 5});
    const Names longHandguards = numbered("m14_handguard", {5, 6, 7, 8});
    const Names lights = numbered("m14_module_lower_b", {1, 2});
    const auto pieceOfButt = [&](const char* part, const char* suffix) {
        return Dressing{part, {"stock", buttsInPieces}, suffix};
    };
    return {
        .id = "m14",
        .facing = Facing::right,
        .pivot = {200, 400},
        .offset = {0, 20},
        .gravity = 127.4f,
        .parts = {"shadow", "background_fire", "trigger", "lock", "magazine", "magazine_ammo", "barrel",
                  "slide_inner", "bolt", "ext_barret", "magazinecatch", "reciever_upper", "reciever_lower_op",
                  "reciever_lower",
                  // The operating rod runs outside the receiver, over the selector when it is back.
                  "safety", "slide", "frontsight", "frontsight_arm", "muzzle", "slidestop", "slidestop_on",
                  "handguard", "hcover", "undermodule", "module_upper_a", "module_upper_c", "module_lower_a",
                  "module_upper_b", "flashlight", "module_lower_b", "stock_pipe", "stock_cheek",
                  "stock_touch2", "stock", "stock_on", "stock_touch", "grip", "bipod_foot", "bipod",
                  "bipod_spring"},
        .variants = {longBarrel,
                     {"shadow", "2", {{"reciever_lower", chassis}}},
                     {"shadow", "_short", {{"stock"}}},
                     {"reciever_lower", "_short", {{"stock"}}},
                     {"reciever_lower_op", "_short", {{"stock"}}}},
        .dressings = {{"reciever_lower_op", {"reciever_lower", chassis}, "_op"},
                      pieceOfButt("stock_pipe", "_pipe"),
                      pieceOfButt("stock_cheek", "_cheek"),
                      pieceOfButt("stock_touch", "_touch"),
                      pieceOfButt("stock_touch2", "_touch2")},
        .mechanisms =
            {
                Slide{.carries = {"slide", "bolt", "ext_barret"},
                      .travel = 72,
                      .ejectsAt = 67,
                      .pullSounds = {{10, "slide_pull1"}, {50, "slide_pull2"}},
                      .travelOnSafe = 45,
                      .followsOnSafe = true,
                      .returnsIn = 160ms,
                      .shotThrowsTo = 72,
                      .cycleTime = 70ms,
                      .cycleSound = Slide::CycleSound::never,
                      .heldOpenAt = 70,
                      .creeps = false,
                      .stop = boltCatch},
                BoltRun{.blade = {Vec2{253, 211}}, .pulled = 6, .cycleTime = 70ms, .cocksAt = 72},
                PortRound{},
                Lever{.part = "lock",
                      .pivot = {272, 157},
                      .positions = {{0, SafetyMode::unlock}, {5, SafetyMode::lock}},
                      .advancedBy = Gesture::tap,
                      .turnsIn = 100ms,
                      .clicksAt = Lever::Moment::start,
                      .actsAt = Lever::Moment::start,
                      .needs = Lever::Needs::slideReady,
                      .restsOnRebuild = true},
                Lever{.pivot = {250, 185},
                      .positions = {{180, {}, SelectorMode::full}, {0, {}, SelectorMode::single}},
                      .advancedBy = Gesture::tap,
                      .turnsIn = 200ms,
                      .clicksAt = Lever::Moment::start,
                      .actsAt = Lever::Moment::start,
                      .needs = Lever::Needs::slideReady},
                modularMagazine(15),
                [] {
                    Ejector ejector = nearSideEjector({315, 180}, 1);
                    ejector.slowPull = {.offCentre = {2, 5}, .back = {100, 110}, .up = {90, 100}};
                    ejector.pull = {.offCentre = {12, 18}, .back = {300, 400}, .up = {300, 400}};
                    ejector.shot = {.offCentre = {10, 23}, .back = {400, 500}, .up = {400, 500}};
                    return ejector;
                }(),
                precisionMuzzle({.boreY = 175,
                                 .fireX = 765,
                                 .smokeX = 800,
                                 .suppressorX = 897,
                                 .port = {330, 160},
                                 .fire = &Globals::Properties2mr,
                                 .offset = {0, 20}}),
                TickRecoil{.kick = {10, 0.6f}},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {347, 128},
                                   .bounds = {{{"m14_module_upper_b01"}, 338, 354},
                                              {{"m14_module_upper_b02"}, 320, 357},
                                              {{"m14_module_upper_b03"}, 0, 800}}},
                                  {.slot = "module_upper_c",
                                   .home = {508, 128},
                                   .bounds = {{numbered("m14_module_upper_c", {1, 2}), 305, 570}}},
                                  {.slot = "module_lower_a",
                                   .home = {495, 261},
                                   .bounds = {{{}, 477, 592, Fitted{"handguard", longHandguards}},
                                              {numbered("m14_module_lower_a", {1, 2, 3, 4}), 466, 527}},
                                   .shifts = {{{"handguard", longHandguards}, {0, -2}}}},
                                  {.slot = "module_lower_b",
                                   .home = {470, 205},
                                   .bounds = {{lights, 420, 520}},
                                   .carries = {"flashlight"}}}},
                railLight(lights),
                TelescopicStock{.step = 20,
                                .startsAt = 3,
                                .ownIsFixed = true,
                                .carries = {"stock_touch"},
                                .touchedBy = {"stock_touch"},
                                .riser = TelescopicStock::Riser{.carries = {"stock_cheek", "stock_touch2"},
                                                                .touchedBy = {"stock_touch2"},
                                                                .startsAt = 3}},
                FoldingPart{.limbs = {{.part = "reciever_lower_op", .pivot = {41, 210}, .turnedAngle = 90}},
                            .heard = FoldingPart::Heard::atTap},
                foldingSight("frontsight_arm", {220, 160}, -90),
                FoldingPart{
                    {{.part = "bipod_foot", .pivot = {546, 219}, .turnedAngle = 85},
                     {.part = "bipod_spring", .pivot = {527, 211}, .restAngle = 2, .turnedAngle = 61}}},
                precisionHelp({.lever = {271, 215},
                               .handle = {335, 184},
                               .magazine = {327, 235},
                               .trigger = {246, 233},
                               .leverPart = "lock",
                               .handleHeldOpen = Vec2{270, 184}}),
            },
    };
}

}  // namespace kestan2::armoury
