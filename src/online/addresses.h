#pragma once

#include <cstdint>
#include <string>

namespace kestan2 {

// Where the game's servers are, and what it is called there. With all of it empty the game plays offline.
struct Addresses {
    // Scheme and host, to which the request paths are appended.
    std::string gameApiBase;
    std::string rewardApiBase;
    std::string updateApiBase;
    // The host that tells whether the network is up. Without one it is taken to be.
    std::string probeHost;
    std::uint16_t probePort = 80;
};

}  // namespace kestan2
