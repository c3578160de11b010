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
    void endRound() { isOver_ = true; }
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
    void playAmbient() const;

    Visit& visit_;
    Tally tally_, opponentTally_;
    bool isOver_ = false;
};

}  // namespace kestan2::range
