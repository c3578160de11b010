#pragma once

namespace kestan2 {

struct Game;

// Shows or removes two lines, in front of every screen, that tell how much memory is in use.
void toggleMemoryMonitor(Game& game);

}  // namespace kestan2
