#pragma once

#include "overlay/gun_screen.h"

namespace kestan2 {

struct Game;

// The sweep that reveals the gun: when the screen opens, and again whenever its parts have changed.
class IntroScan {
public:
    struct Listeners {
        Action onStart;
        Action onEnd;
    };

    // Hides the gun and schedules the first scan.
    IntroScan(Game& game, const GunScreen& screen, Listeners listeners);

    // Hides the gun and schedules a scan, in place of any that is under way.
    void rescan() const;

private:
    void scheduleScan(Millis delay) const;
    void startscan() const;
    void finish() const;

    Game& game_;
    const GunScreen& screen_;
    Listeners listeners_;
    Node veil_, bar_, caption_;
};

}  // namespace kestan2
