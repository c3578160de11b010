#include "guns/launchers.h"

#include "ui/particle_presets.h"

namespace kestan2::armoury {

Muzzle rocketBlast(const BlastPlaces& places) {
    return {
        .flash = {.picture = "shared/images/background_fire2.png", .at = {250, 140}, .runsOff = -1550},
        .reports = {
            {.puffs = {
                 {.type = &Globals::Properties2g, .emission = {4}, .at = places.fire},
                 {.type = &Globals::Properties1g, .emission = {5}, .at = places.smoke},
                 {.type = &Globals::Properties1g2, .emission = {5}, .at = places.smoke},
                 {.type = &Globals::Properties1g, .emission = {5}, .at = places.back, .backward = true}}}}};
}

Recoil launcherRecoil(Stance kick, float settlesAt) {
    return {.kick = kick, .overshoot = {{-5, settlesAt}, 300ms}, .restsIn = 180ms};
}

Help triggerHelp(Vec2 trigger) {
    return {{{When::ready, "trigger", trigger, Gesture::tap}}};
}

}  // namespace kestan2::armoury
