#include "guns/launchers.h"

namespace kestan2::armoury {

// The recoilless launcher loaded from the muzzle: the rocket's bulbous head stands out of the tube, with its
// motor and folded fins inside. The next one comes up from below, in front of the muzzle, and is pushed in.
GunDefinition rpg7() {
    return {
        .id = "rpg7",
        .offset = {50, 10},
        .parts = {"shadow", "background_fire", "trigger", "barrel", "hammer", "rearsight", "grenade",
                  "reciever", "grip", "safety"},
        .mechanisms =
            {
                RocketLauncher{.triggerTravel = 5,
                               .hammerPivot = Vec2{306, 231},
                               .flight = 1196,
                               .appearsAt = {104, 397},
                               .legs = {{{-210, 0}, 1400ms}, {{-20, 0}, 1000ms, 100ms}, {{}, 300ms}}},
                rocketBlast({.fire = {150, 202}, .smoke = {200, 202}, .back = {610, 202}}),
                launcherRecoil({40, 2}, -0.5f),
                triggerHelp({275, 236}),
            },
        .idle = {"hammer", "safety"},
        .spendsStock = false,
    };
}

}  // namespace kestan2::armoury
