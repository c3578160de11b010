#pragma once

#include <optional>

#include "range/match/contestant.h"

namespace kestan2::range {

// One player's result, as far as it has arrived: SCORE tells the first two, SCORE_DETAIL the tally too.
struct Result {
    double score = 0;
    double accuracy = 0;
    std::optional<Tally> tally;
};

struct MatchBoard {
    Contestant own, opponent;
    Result ownResult;
    std::optional<Result> opponentResult;
    MatchOutcome matchResult = MatchOutcome::win;
    // Until both scores have been compared.
    bool isScoreMissing = true;
    // False when the store has refused the outcome and its play points: the board then shows neither.
    bool isStored = true;
    // Announced first, in a window of its own.
    const GunRecord* unlocked = nullptr;
};

// Sets the two players' figures side by side. Its button leads back to the gun.
void showMatchBoard(const Visit& visit, const MatchBoard& board);

}  // namespace kestan2::range
