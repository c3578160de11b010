#pragma once

#include <functional>
#include <set>
#include <tuple>

#include "range/match/match_board.h"
#include "range/round.h"

namespace kestan2::range {

// The round of a match, from the countdown to the board. The group node keeps its clock, raises its targets
// and says which hits count, the player's own included, so that both players see the same round.
class MatchRound {
public:
    MatchRound(Visit& visit, Round& round, Contestant own, Contestant opponent);
    MatchRound(const MatchRound&) = delete;
    MatchRound& operator=(const MatchRound&) = delete;

    void start();
    // `from` is the player whom the message names, if it names one.
    void onNodeMessage(MatchCommand command, bool isOk, const MatchEvent& event, Side from);
    bool isTimeUp() const { return isTimeUp_; }

private:
    void reportShooting();
    void onCountDown(double time);
    void onHitShot(bool isOk, const MatchEvent& event, Side from);
    void onScore(const Result& result, Side from);
    void timeUp();
    void decideResult(MatchOutcome outcome);
    void awaitResult();
    void declare(MatchOutcome outcome, const std::function<void()>& record = {});

    Visit& visit_;
    Round& round_;
    // Ends with this object, which a broken match does not outlive.
    Lifetime lifetime_;
    ClipRef oppSoundFire_, oppMag_range_;
    bool hasStarted_ = false;
    bool isTimeUp_ = false;
    Step overdue_, checkFST_;
    // The hits that this player has fired and the node has not yet passed on, by target and part. Only these
    // can count for the player, each once, and so never more of them than shots.
    std::multiset<std::pair<std::string, TargetPart>> unconfirmedHits_;
    // Where the opponent has hit which target.
    std::set<std::tuple<std::string, float, float>> relayedHits_;

    MatchBoard board_;
    // The player's score as the node has passed it on: the figure that the opponent compares too.
    std::optional<double> relayedScore_;
    // Set once the outcome is declared.
    Action payOut_;
};

}  // namespace kestan2::range
