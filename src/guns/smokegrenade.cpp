#include "guns/grenades.h"
#include "ui/particle_presets.h"

namespace kestan2::armoury {
namespace {

// The thick smoke in the grenade's own colour. It bursts out, slows, and goes on rising and swelling into a
// cloud that hangs over the range.
const ParticleType& violetSmoke() {
    static const ParticleType smoke = [] {
        ParticleType thick = Globals::PropertiesSG;
        thick.tint = {150, 105, 215};
        thick.velocity = 170;
        thick.velocityVariation = 0.7f;
        thick.velocityChange = -0.7f;
        thick.weight = -0.22f;
        thick.directionVariation = 45;
        thick.scale = 0.5f;
        thick.scaleChange = 0.25f;
        thick.alphaVariation = 0.45f;
        thick.limit = 48;
        return thick;
    }();
    return smoke;
}

}  // namespace

// The smoke grenade: a sheet-metal can that pours out a cloud of coloured smoke for three seconds, and is
// back in the hand while the cloud drifts on. No scan line sweeps it, its backdrop stands at full strength,
// and its picture keeps its shadow on the floor.
GunDefinition smokegrenade() {
    GunDefinition gun = handGrenade(
        "smokegrenade",
        Grenade{.bang = {"fire"},
                .cloud = {{.type = &violetSmoke(),
                           .emission = {.rate = 2},
                           .rises = true,
                           .lean = 55,
                           .after = 100ms,
                           .times = 30,
                           .every = 100ms}},
                .vent = {0, -95},
                .homeAfter = 6000ms,
                .readyAfter = 10ms},
        Help{{{When::ringIn, "barrel", Vec2{440, 200}}, {When::ringOut, "grenade", Vec2{440, 200}}}});
    gun.backdrop = {.scanned = false, .alpha = 1, .shadowInPicture = true};
    return gun;
}

}  // namespace kestan2::armoury
