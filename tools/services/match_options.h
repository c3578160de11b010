#pragma once

#include <cstdint>

#include "engine/millis.h"

namespace kestan2::services {

struct MatchOptions {
    int roundSeconds = 120;
    // From the second READY to the round's first second. The game's own countdown takes 6.4 s.
    Millis leadIn = 7s;
    // One to three targets rise at the round's first second, and again after every so many.
    int targetSeconds = 5;
    std::uint64_t seed = 1;
    // The servers then act, and their time passes, only in `MatchServers::step`. Otherwise it is real time.
    bool isStepped = false;
};

}  // namespace kestan2::services
