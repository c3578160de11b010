#pragma once

#include "catalogue/lottery.h"
#include "engine/node.h"

namespace kestan2 {

struct Game;

inline constexpr Color gachaTeal{0, 152, 153};

struct GachaOrder {
    const GachaRecord& machine;
    // One, two or three.
    int draws = 1;
    int price = 0;
};

// Runs the draws over everything in `parent`, then takes the price and hands out the prizes. With too few
// points it only says so.
void playRound(Game& game, const Node& parent, const GachaOrder& order);

// The close button of a lottery window, which it fades out when released.
Node addGachaClose(Game& game, const Node& window, float y, Action onGone = {});

}  // namespace kestan2
