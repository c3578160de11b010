#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// The rounds that show through a magazine's walls. Each image stands for so many rounds, counted from the
// first: the magazine shows the image of its count or, stacked, every image up to it, and none when it is
// empty. A falling magazine goes on showing what it held until the next one is filled.
struct SeenRounds {
    Names images;
    int roundsEach = 1;
    bool stacked = false;
};

void install(Gun& gun, const SeenRounds& rounds);

}  // namespace kestan2::mechanics
