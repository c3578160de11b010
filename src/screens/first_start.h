#pragma once

#include <functional>

namespace kestan2 {

struct Game;

// Welcomes a new installation: takes a friend's invite code, or else asks whether to restore the server's
// copy. Does nothing while those windows are open.
void settleFirstStart(Game& game);

// Awards the play points that each invitation is worth to both sides. See `pointGetEvent` for `record`.
bool thankFriends(Game& game, int friends, const std::function<void()>& record = {});

}  // namespace kestan2
