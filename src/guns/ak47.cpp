#include "guns/precision.h"
#include "guns/rifles.h"

namespace kestan2::armoury {

// The classic assault rifle in wooden furniture. The charging handle is the carrier's own, so it runs back at
// every shot; the big lever on the right is taken up on safe, where it covers the handle's slot and lets it
// go back only a little way, and taps walk it down to full and on to single. Its curved magazine hooks in at
// the front and rocks back into place. An optic goes on a mount that clamps to the side of the receiver.
GunDefinition ak47() {
    return {
        .id = "ak47",
        .facing = Facing::right,
        .pivot = {200, 400},
        .gravity = 127.4f,
        .parts = {"shadow", "background_fire", "trigger", "magazine", "magazine_ammo", "barrel", "hammer",
                  "slide_inner", "bolt", "ext_barret", "reciever_upper", "magazinecatch", "reciever_lower",
                  "muzzle", "safety",
                  // The knob stands out beyond the lever.
                  "slide", "slidestop", "slidestop_on", "handguard", "module_upper_b", "stock", "grip",
                  "bipod", "bipod_foot"},
        .mechanisms =
            {
                Slide{.carries = {"slide", "bolt", "ext_barret"},
                      .travel = 76,
                      .ejectsAt = 60,
                      .pullSounds = {{10, "slide_pull1"}, {50, "slide_pull2"}},
                      .travelOnSafe = 22,
                      .followsOnSafe = true,
                      .returnsIn = 150ms,
                      .shotThrowsTo = 76,
                      .cycleTime = 50ms,
                      .cycleSound = Slide::CycleSound::never,
                      .creeps = false,
                      .stop = boltCatch},
                BoltRun{.blade = {Vec2{292, 224}}, .pulled = 6, .cycleTime = 50ms, .cocksAt = 76},
                PortRound{},
                walkingSelectorFromSafe({262, 190}, 6, 12),
                rockingMagazine({366, 222}),
                [] {
                    Ejector ejector = rightEjector({380, 192}, 1);
                    // Thrown out to the right and a little forward, well clear of the shooter.
                    ejector.slowPull = {.offCentre = {2, 5}, .back = {-60, -40}, .up = {90, 100}};
                    ejector.pull = {.offCentre = {12, 18}, .back = {-180, -100}, .up = {220, 300}};
                    ejector.shot = {.offCentre = {16, 22}, .back = {-260, -160}, .up = {260, 340}};
                    return ejector;
                }(),
                precisionMuzzle({.boreY = 196,
                                 .fireX = 706,
                                 .smokeX = 740,
                                 .suppressorX = 854,
                                 .port = {380, 188},
                                 .brakes = {"ak47_muzzle01"},
                                 .brakeFireX = 736,
                                 .brakeSmokeX = 770,
                                 .brakeSound = "fire"}),
                TickRecoil{.kick = {14, 0.9f}},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {331, 158},
                                   .bounds = {{numbered("ak47_module_upper_b", {1, 2}), 326, 336}}}},
                      .poll = 50ms},
                FoldingPart{{{.part = "bipod_foot",
                              .pivot = {584, 216},
                              .restAngle = 0,
                              .turnedAngle = -85,
                              .turnedLength = 0.9f}}},
                precisionHelp({.lever = {358, 200},
                               .handle = {412, 189},
                               .magazine = {352, 262},
                               .trigger = {292, 236}}),
            },
    };
}

}  // namespace kestan2::armoury
