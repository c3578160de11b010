#pragma once

#include <optional>
#include <utility>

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
    // The stocks that the count shows, which it is written out again only when they change.
    mutable std::optional<std::pair<int, std::optional<int>>> counted_;
};

}  // namespace kestan2
