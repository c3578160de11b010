#pragma once

#include <vector>

#include "mechanics/parts.h"

namespace kestan2::mechanics {

// The clear space that the parts about a trigger enclose around it, which is the opening of its guard, in
// strips of the drawing's coordinates; none for a trigger that stands in the open. `walls` are the parts that
// may enclose it, as they lie at rest.
std::vector<Rect> guardAround(Stage& stage, const Part& trigger, const std::vector<const Part*>& walls);

}  // namespace kestan2::mechanics
