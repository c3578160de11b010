#pragma once

#include "range/weapon.h"

namespace kestan2::range {

// Builds the column at the right edge that works the weapon: the fire selector, the sliding trigger, and the
// buttons that reload and lower the gun. Space is a second finger on the trigger.
void createControls(const Visit& visit, Weapon& weapon);

}  // namespace kestan2::range
