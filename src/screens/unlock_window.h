#pragma once

#include "catalogue/guns.h"
#include "engine/node.h"

namespace kestan2 {

struct Game;

// Opens the window that tells how a locked gun is won.
void showUnlockCondition(Game& game, const Node& parent, const GunRecord& gun);

}  // namespace kestan2
