#pragma once

namespace kestan2 {

struct Game;

// What follows every building of the title: counts the visit, settles a first start, and collects the play
// points owed for invitations and installs. Its windows lie on the stage, since an answer may outlive the
// title.
void startUp(Game& game);

// The same for the first title since launch, once the connection and the version have been checked.
void checkAndStartUp(Game& game);

}  // namespace kestan2
