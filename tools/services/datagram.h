#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace kestan2::services {

// A player's socket, known by its port on the loopback interface.
using Peer = std::uint16_t;
using Send = std::function<void(Peer, const std::string& datagram)>;
using Moment = std::chrono::steady_clock::time_point;

// A player or a group is forgotten after this long, in case its game ended without a word.
constexpr std::chrono::hours memorySpan{1};

}  // namespace kestan2::services
