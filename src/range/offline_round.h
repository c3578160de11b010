#pragma once

#include "range/round.h"

namespace kestan2::range {

// Practice against the clock, from its start to its result board.
class OfflineRound {
public:
    OfflineRound(Visit& visit, Round& round);
    OfflineRound(const OfflineRound&) = delete;
    OfflineRound& operator=(const OfflineRound&) = delete;

private:
    void spawnTargets();
    void execTimeUpTimer();
    void timeUp();
    const GunRecord* earnedGun(const Tally& tally) const;
    void postScore(double score) const;

    Visit& visit_;
    Round& round_;
    int timeLeft_ = roundTime, tenthLeft_ = 9;
    Step reTargetFunc_;
};

}  // namespace kestan2::range
