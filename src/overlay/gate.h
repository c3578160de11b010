#pragma once

#include "ui/game.h"

namespace kestan2 {

// Says when the overlay's buttons may act.
struct Gate {
    const Game& game;
    // The scan has ended and its picture is taken.
    bool is_captured = false;

    // For the few controls that do not wait for the tutorial.
    bool ajar() const { return is_captured && !game.is_share; }
    bool open() const { return ajar() && game.isTutorial; }
};

}  // namespace kestan2
