#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// The top round, seen being stripped from the magazine, tipped up and run into the chamber. It is the part
// "anm_barret".
struct FeedCartridge {
    struct Station {
        Vec2 at;
        float angle = 0;
    };

    Station onMagazine;
    Station tipped;
    Station chambered;
    // A slide that closes from no further back than this feeds without the show.
    float stripsBeyond = 0;
};

void install(Gun& gun, const FeedCartridge& feed);

}  // namespace kestan2::mechanics
