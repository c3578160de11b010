#pragma once

#include <vector>

#include "overlay/gun_screen.h"

namespace kestan2 {

struct Game;

// The readout at the lower left: title, fire mode, ready lamp and rounds. It follows the gun once a frame.
class FooterHud {
public:
    FooterHud(const Game& game, const GunScreen& screen);

private:
    // One place for a round, in its three looks.
    struct RoundIcon {
        Node full, ready, none;
    };

    // Gives the x after the last icon.
    float addRoundIcons(const Node& parent);
    void refresh() const;
    void refreshRoundIcons() const;

    const Game& game_;
    const GunState& state_;
    Node lampOff_, lampOn_, count_, mode_;
    std::vector<RoundIcon> icons_;
};

}  // namespace kestan2
