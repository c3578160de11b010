#pragma once

#include <filesystem>

namespace kestan2 {

// Takes away from the data folder the drafts that writes cut short have left of the files that the game
// replaces whole there: the player's identity, the pictures of the player's guns and of the opponent's, and
// the captures that are shared. Only a copy that keeps every other out of the folder is to call it, since
// another's drafts may be in the middle of being written.
void removeLeftDrafts(const std::filesystem::path& documents);

}  // namespace kestan2
