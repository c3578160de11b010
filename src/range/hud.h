#pragma once

#include "range/weapon.h"

namespace kestan2::range {

// The read-outs of the range: clock, hit counters and wind at the left, the gun and its rounds along the
// bottom, and the captions in the middle.
class Hud {
public:
    Hud(const Visit& visit, const Weapon& weapon);
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    void showTime(int timeLeft, int tenthLeft = 9) const;
    void showHits(Side side, const Tally& tally) const;
    // Makes room for the opponent's counters.
    void showOpponent() const;
    // Draws a new wind. It is only shown: no shot drifts with it.
    void windTimer() const;
    // Runs `then` when the caption has gone again.
    void showTimeUp(Action then) const;

private:
    struct Counters {
        Node group, name, np, sp;
    };

    Counters addCounters(const std::string& name, const std::string& idSuffix, float y) const;
    void addWind();
    void addGunLine() const;
    void addCaptions();
    void poseCaptions();

    const Visit& visit_;
    const Weapon& weapon_;
    Node layer_, plate_, clock_, tenths_;
    Counters own_, opponent_;
    Node wind_, imgL_, imgR_, imgText_;
    Node dryCaptions_, reload_, nostock_, timeup_;
    bool showsDry_ = false;
};

}  // namespace kestan2::range
