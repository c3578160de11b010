#include "guns/precision.h"
#include "guns/rifles.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {

// The Japanese service rifle. Its charging handle is the carrier's own and runs back at every shot; the
// selector on the right is taken up on safe and taps walk it to full, to bursts of three and on to single.
// The port's dust cover springs open as the action first moves and is shut by hand. Its bipod rides on the
// barrel, the legs folded forward, and an optic goes on a mount that clamps over the receiver.
GunDefinition type89() {
    return {
        .id = "89",
        .facing = Facing::right,
        .pivot = {200, 400},
        .gravity = 127.4f,
        .parts = {"shadow", "background_fire", "trigger", "magazine", "magazine_ammo", "barrel", "hammer",
                  "slide_inner", "bolt", "ext_barret", "reciever_upper", "magazinecatch", "reciever_lower",
                  "muzzle", "safety", "port",
                  // The knob rides over the cover.
                  "slide", "slidestop", "slidestop_on", "handguard", "module_upper_b", "stock", "grip",
                  "bipod", "bipod_foot"},
        .mechanisms =
            {
                carrierHandle(72, 70ms),
                BoltRun{.blade = {Vec2{300, 226}}, .pulled = 6, .cycleTime = 70ms, .cocksAt = 72},
                PortRound{},
                walkingSelectorFromSafe({262, 210}, 45, 90, 135),
                modularMagazine(12),
                forwardEjector({380, 188}),
                precisionMuzzle({.boreY = 196,
                                 .fireX = 704,
                                 .smokeX = 736,
                                 .suppressorX = 850,
                                 .port = {361, 188},
                                 .fire = &Globals::Properties2br}),
                TickRecoil{.kick = {12, 0.7f}},
                Rails{.modules = {{.slot = "module_upper_b",
                                   .home = {342, 158},
                                   .bounds = {{numbered("89_module_upper_b", {1, 2}), 330, 350}}}},
                      .poll = 50ms},
                FoldingPart{.limbs = {{.part = "port", .pivot = {361, 199}, .turnedHeight = 0.3f}},
                            .turnsIn = 80ms,
                            .easing = Easing::outQuad,
                            .opensWithAction = true},
                FoldingPart{{{.part = "bipod_foot",
                              .pivot = {612, 214},
                              .restAngle = 0,
                              .turnedAngle = 85,
                              .turnedLength = 0.9f}}},
                precisionHelp({.lever = {250, 209},
                               .handle = {428, 189},
                               .magazine = {358, 282},
                               .trigger = {300, 238}}),
            },
    };
}

}  // namespace kestan2::armoury
