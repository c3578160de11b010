#pragma once

#include <functional>

#include "overlay/gate.h"
#include "overlay/gun_screen.h"
#include "ui/button.h"

namespace kestan2 {

// The buttons along the bottom and right edges, and the two modes that they switch.
class OverlayButtons {
public:
    struct Actions {
        Action customize;
        std::function<void(bool shown)> showSpec;
    };

    OverlayButtons(Game& game, const GunScreen& screen, const Gate& gate, Actions actions);

    bool helpMode() const { return helpMode_; }
    bool isCustomMove() const { return isCustomMove_; }

private:
    // A toggle of the bottom row, called "help" or "spec".
    Toggle rowToggle(const std::string& name, float x, std::function<void(bool)> onChange) const;
    ButtonStyle gated() const;

    void addHelp();
    void addShop() const;
    void addMove();
    void addRange() const;
    void addGameCenter() const;
    void leaveFor(Page page, Caption caption) const;

    Game& game_;
    const GunRecord& gun_;
    const Gate& gate_;
    Node menu_;
    bool helpMode_ = false;
    bool isCustomMove_ = false;
};

}  // namespace kestan2
