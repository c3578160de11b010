#pragma once

#include "overlay/gate.h"
#include "overlay/gun_screen.h"

namespace kestan2 {

// The bar at the right edge. Dragging up from where it was pressed zooms in, dragging down zooms out, and a
// tap brings the gun home.
void addZoomBar(Game& game, const GunScreen& screen, const Gate& gate);

}  // namespace kestan2
