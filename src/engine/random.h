#pragma once

#include <cstdint>

namespace kestan2 {

// The game's source of chance. It is handed to whoever needs it, so that one seed replays a whole run, and
// it does its own arithmetic, so that the run is the same with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // A whole number from `low` to `high`, both included.
    int between(int low, int high);
    // A number from `low` up to, but not including, `high`.
    double real(double low = 0, double high = 1);
    std::uint64_t bits();

private:
    std::uint64_t state_;
};

}  // namespace kestan2
