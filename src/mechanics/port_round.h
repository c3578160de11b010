#pragma once

#include "mechanics/gun.h"

namespace kestan2::mechanics {

// The chambered round, seen through the ejection port of a long gun. It comes into view as the action closes
// on it, rising out of the magazine, rides with whatever the slide carries, and goes when a pull throws it
// out, a shot fires it or the action stays open.
struct PortRound {
    std::string part = "ext_barret";
    // How far below its place it is stripped from the magazine.
    float risesBy = 7;
    // Its rise is this much quicker than the action's return.
    Millis ahead = 20ms;
};

void install(Gun& gun, const PortRound& round);

}  // namespace kestan2::mechanics
