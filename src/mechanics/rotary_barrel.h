#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// A cluster of barrels that a motor turns while the trigger is held, fed from a belt that never runs out.
// The drive is polled at a fixed period: every poll that finds the trigger held turns the cluster one frame
// and fires one round. Let go after a long enough burst, the cluster coasts on for some frames more.
struct RotaryBarrel {
    struct Coast {
        int frames = 28;
        // The first frame of the coast turns this long after the poll that found the trigger let go.
        Millis after = 50ms;
        Millis every = 20ms;
    };

    // A sheet of the cluster at successive turns, its frames side by side. No fitted part replaces it.
    std::string cluster = "barell_seq";
    Vec2 frameSize{394, 73};
    int frames = 3;
    Millis period = 15ms;
    // Held polls add up over short presses until a release finds more than this many, which coasts.
    int coastsAfter = 5;
    Coast coast;
    // Two looks of the belt in its chute, swapped by every round, so that it seems to run.
    std::string belt = "magazine";
    std::string beltAdvanced = "magazine_ammo";
    // The motor spinning up on a press, and down on a release.
    std::string spinUp = "barell_in_o";
    std::string spinDown = "barell_out_o";
};

void install(Gun& gun, const RotaryBarrel& barrel);

}  // namespace kestan2::mechanics
