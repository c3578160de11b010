#pragma once

#include <chrono>
#include <cstdint>

namespace kestan2 {

// The date and time of day. Tests supply their own.
class Calendar {
public:
    virtual ~Calendar() = default;

    virtual std::int64_t secondsSinceEpoch() const = 0;
    // What a clock on the player's wall shows.
    virtual std::chrono::local_seconds localTime() const = 0;

    std::chrono::local_days today() const { return std::chrono::floor<std::chrono::days>(localTime()); }
};

}  // namespace kestan2
