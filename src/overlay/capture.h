#pragma once

#include "overlay/gun_screen.h"

namespace kestan2 {

struct Game;

// Saves the picture of the gun, wearing `fitted`, that the gun list shows. The screen is left as it was.
void saveThumbnail(Game& game, const GunScreen& screen, const CustomList& fitted);

// Hides everything but the gun, for whoever photographs it from outside the game.
void showGunAlone(const GunScreen& screen);

}  // namespace kestan2
