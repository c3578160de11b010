#pragma once

#include "range/hud.h"

namespace kestan2::range {

// What practice and a match have in common: the field, the weapon, the HUD and the score. Whoever runs the
// round raises its targets, tells its time and says which hits count.
class Round {
public:
    explicit Round(Visit& visit);
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    void startRound();
    // Time is up. Hits still show and count, but bring no more play points.
    void endRound();
    // It goes on counting after time-up, since shooting does until a board covers the screen.
    const Tally& tally() const { return tally_; }

    // Runs `impact` once a shot has had the time to get there.
    void afterFlight(Distance distance, Action impact) const;
    void afterFlight(const TargetHit& hit, Action impact) const;
    // Shows a hit and knocks its target down. It counts for `scorer` if the target was still up.
    void onTargetHit(const TargetHit& hit, std::optional<Side> scorer);

    Field field;
    Weapon weapon;
    Hud hud;

private:
    void payBonus(const Award& award);
    // Once a round, and only when it is over, so that the telling does not stop the shooting.
    void tellOfLostBonuses();
    void playAmbient() const;

    Visit& visit_;
    Tally tally_, opponentTally_;
    bool isOver_ = false;
    // A hit bonus could not be stored, and whether the player has been told so.
    bool isBonusLost_ = false;
    bool isLossTold_ = false;
};

}  // namespace kestan2::range
