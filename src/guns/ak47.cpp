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
                akCarrier(),
                akBoltRun({292, 224}),
                PortRound{},
                walkingSelectorFromSafe({262, 190}, 6, 12),
                rockingMagazine({366, 222}),
                forwardEjector({380, 192}),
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
