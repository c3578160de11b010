#pragma once

#include <filesystem>

#include "overlay/gun_screen.h"

namespace kestan2 {

struct Game;

// Saves a picture of the gun, wearing `fitted`, before a plain backdrop. The screen is left as it was.
bool saveGunPicture(Game& game, const GunScreen& screen, const CustomList& fitted, Vec2 pixels,
                    const std::filesystem::path& file);
// The one that the gun list shows.
void saveThumbnail(Game& game, const GunScreen& screen, const CustomList& fitted);

// Hides everything but the gun, for whoever photographs it from outside the game.
void showGunAlone(const GunScreen& screen);

}  // namespace kestan2
