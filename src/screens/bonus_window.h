#pragma once

#include "engine/clock.h"

namespace kestan2 {

struct Game;

// Shows the carousel of the login bonus over the screen, runs it to `day` (from 1) and stamps that card.
void openBonusWindow(Game& game, int day, Action onClosed);

}  // namespace kestan2
