#include "guns/precision.h"
#include "guns/rifles.h"

namespace kestan2::armoury {

// The short carbine of the modern AK family, in black polymer. It works as the older rifle does: the handle
// on the carrier runs back at every shot, the big lever is taken up on safe and walks down to full and on to
// single, and the magazine hooks in at its front and rocks back. Its butt swings round to the left side of
// the receiver. An optic goes on a mount that clamps to the side rail.
GunDefinition ak102() {
    return {
        .id = "ak102",
        .facing = Facing::right,
        .pivot = {200, 400},
        .gravity = 127.4f,
        // The butt folds along the far side of the receiver, under everything.
        .parts = {"shadow",        "shadow_folded",  "background_fire",
                  "stock",         "stock_close",    "stock_open",
                  "trigger",       "magazine",       "magazine_ammo",
                  "barrel",        "hammer",         "slide_inner",
                  "bolt",          "ext_barret",     "reciever_upper",
                  "magazinecatch", "reciever_lower", "muzzle",
                  "safety",        "slide",          "slidestop",
                  "slidestop_on",  "handguard",      "module_upper_b",
                  "grip"},
        .mechanisms =
            {
                akCarrier(),
                akBoltRun({292, 224}),
                PortRound{},
                walkingSelectorFromSafe({262, 190}, 6, 12),
                rockingMagazine({366, 222}),
                forwardEjector({380, 192}),
                precisionMuzzle({.boreY = 196,
                                 .fireX = 660,
                                 .smokeX = 690,
                                 .suppressorX = 800,
                                 .port = {380, 188},
                                 .brakes = {"ak102_muzzle01"},
                                 .brakeFireX = 682,
                                 .brakeSmokeX = 716,
                                 .brakeSound = "fire"}),
                TickRecoil{.kick = {11, 0.8f}},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {331, 158},
                                   .bounds = {{numbered("ak102_module_upper_b", {1, 2}), 326, 336}}}},
                      .poll = 50ms},
                SequenceStock{.frameSize = {400, 124}, .foldedShadow = "shadow_folded"},
                precisionHelp({.lever = {358, 200},
                               .handle = {412, 189},
                               .magazine = {352, 262},
                               .trigger = {292, 236}}),
            },
    };
}

}  // namespace kestan2::armoury
