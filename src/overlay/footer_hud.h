#pragma once

#include "overlay/gun_screen.h"
#include "ui/round_icon_row.h"

namespace kestan2 {

struct Game;

// The readout at the lower left: title, fire mode, ready lamp and rounds. It follows the gun once a frame.
class FooterHud {
public:
    FooterHud(const Game& game, const GunScreen& screen);

private:
    void refresh() const;

    const Game& game_;
    const GunState& state_;
    Node lampOff_, lampOn_, count_, mode_;
    RoundIconRow icons_;
};

}  // namespace kestan2
