#pragma once

#include "overlay/gate.h"

namespace kestan2 {

// A measuring grid and its button, on top of `view`. A drag on the grid reads out places and distances, for
// whoever lays out a new gun.
void addDeveloperGrid(Game& game, const Node& view, const Gate& gate);

}  // namespace kestan2
