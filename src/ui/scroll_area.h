#pragma once

#include <functional>

#include "engine/node.h"

namespace kestan2 {

// Adds an area whose content scrolls up and down under a finger or the wheel. `fill` lays the content out in
// the group that it is given, from the area's top-left corner, and returns its height.
void addScrollArea(const Node& parent, const Rect& area, const std::function<float(const Node&)>& fill);

}  // namespace kestan2
