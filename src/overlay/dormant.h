#pragma once

#include "overlay/gate.h"
#include "overlay/gun_screen.h"

// Pieces of the overlay that are made hidden, and that nothing shows yet.
namespace kestan2 {

// A button that takes the gun box back to its full size, and then hides again.
void addZoomInButton(Game& game, const GunScreen& screen, const Gate& gate);

// The parts window's yes-or-no question, in `Custom_toast`. "No" hides it.
void addConfirmationToast(Game& game, const GunScreen& screen);

// Two footer texts that tell of the texture memory while they are shown.
void addMemoryReadout(const Game& game, const GunScreen& screen);

}  // namespace kestan2
