#pragma once

#include "overlay/gate.h"
#include "overlay/gun_screen.h"

namespace kestan2 {

// The gun's four ratings, with the parts that it wore when the screen opened, on a panel that can be dragged
// anywhere. A gun that cannot go to the range has an empty one.
class SpecPanel {
public:
    SpecPanel(const Game& game, const GunScreen& screen, const Gate& gate);

    void setShown(bool shown);

private:
    void drawSpecPanel(const Game& game, const GunRecord& gun) const;
    bool drag(const Touch& touch);

    const Gate& gate_;
    Node specGroup;
    Step fade_;
    Vec2 grabbedAt_;
    bool shown_ = false;
};

}  // namespace kestan2
