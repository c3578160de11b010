#include "guns/launchers.h"

namespace kestan2::armoury {

// The large-bore rocket launcher loaded from the rear: the finned rocket lies hidden in the long tube. The
// next one swings up from below behind the tube, comes level and is pushed in at the rear.
GunDefinition m20() {
    return {
        .id = "m20",
        .parts = {"shadow", "background_fire", "trigger", "barrel", "rearsight", "grenade", "reciever",
                  "grip", "safety"},
        .mechanisms =
            {
                RocketLauncher{.triggerTravel = 2,
                               .flight = 1546,
                               .appearsAt = {-246, 501},
                               .appearsTurned = -60,
                               .legs = {{{310, 0}, 1400ms}, {{20, 0}, 1000ms, 100ms}, {{}, 300ms}}},
                rocketBlast({.fire = {0, 182}, .smoke = {50, 182}, .back = {700, 182}}),
                launcherRecoil({5, 0}, 0),
                triggerHelp({443, 240}),
            },
        .idle = {"safety"},
        .spendsStock = false,
    };
}

}  // namespace kestan2::armoury
