#pragma once

namespace kestan2 {

struct Game;

// Each opens a panel above whatever is on screen, which stays until its close button is pressed.
void createKp(Game& game);
void createInfo(Game& game);
void createReward(Game& game);
void createHistory(Game& game);
void createAmmo(Game& game);
void createConfig(Game& game);

}  // namespace kestan2
