#pragma once

#include "mechanics/lockwork.h"
#include "mechanics/puff.h"

namespace kestan2::mechanics {

// An under-barrel grenade launcher, with a stock of its own. It knows nothing of the rifle, not even its
// safety. Sliding the barrel forward throws the shell out and brings the next; sliding it back arms it.
struct Launcher {
    // A stretch of the barrel's travel, forward of closed, in which a sound is heard once a touch. Where the
    // finger would take the barrel counts, before the barrel stops at either end.
    struct SoundBand {
        enum class Way { either, opening, closing };

        float from;
        float to;
        std::string stem;
        // Only while the barrel goes this way.
        Way way = Way::either;
    };

    // Launchers whose muzzle lies so much further forward.
    struct LongBarrel {
        Names items;
        float by = 0;
    };

    // The images that move with the barrel.
    Names barrel{"gl_barrel"};
    float travel = 81;
    // The barrel goes this far for each unit that the finger does.
    float gearing = 1;
    std::vector<SoundBand> sounds;
    TriggerBlade blade;
    float pulled = -10;
    // The middle of a seated grenade.
    Vec2 seat;
    // The pushes that throw a shell out, in newtons, rearward and up.
    Vec2 spentThrow{2000, 1400};
    Vec2 liveThrow{2000, 1400};

    std::vector<Puff> atShot;
    std::optional<LongBarrel> longBarrel;
    Puff fromBreech;
};

void install(Gun& gun, const Launcher& launcher);

}  // namespace kestan2::mechanics
