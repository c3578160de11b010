#pragma once

namespace kestan2 {

struct Game;

// The way from the title to the gun list. The first time on each of 30 days, it grants that day's prize and
// shows it first.
void runDailyBonus(Game& game);

}  // namespace kestan2
