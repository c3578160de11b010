#pragma once

#include "range/visit.h"

namespace kestan2::range {

struct ResultBoard {
    Tally tally;
    const GunRecord* unlocked = nullptr;
    // False when the store has refused the unlock and the play points: the board then shows neither, and
    // says so.
    bool isStored = true;
    // When the board has faded in, and when its last row has begun to.
    Action onFilled, onRevealed;
    // Without it the board has no leaderboard button.
    Action onLeaderboard;
};

// Shows what a practice round has earned, row by row. Its buttons lead back to the gun.
void showResultBoard(const Visit& visit, const ResultBoard& board);

// The fade of a board that is being closed, after which the range is left.
Motion leavingFade(const Visit& visit);

// The two lines that announce an unlocked gun.
std::array<std::string, 2> unlockLines(const Game& game, const GunRecord& gun);

}  // namespace kestan2::range
