#pragma once

#include "engine/node.h"

namespace kestan2 {

struct Game;

// Shows the first-run hints, one after another, on top of `view`. The last OK records the tutorial as done.
void startTutorial(Game& game, const Node& view);

}  // namespace kestan2
