#pragma once

namespace kestan2 {

// What the store says of an ammunition that never runs out.
inline constexpr int unlimitedStock = -999;

// What a scene holds instead, so that it can count shots off any stock alike.
inline constexpr int heldUnlimitedStock = 9'990'000;

// Whether a held stock is shown as unlimited.
constexpr bool isHeldUnlimited(int held) {
    return held > 1'000'000;
}

}  // namespace kestan2
