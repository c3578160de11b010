#pragma once

#include <string>

#include "catalogue/language.h"
#include "ui/modal.h"

namespace kestan2 {

// The second line of a toast about a request that has failed.
inline const Localised checkNetwork{"Please check a network and carry out once again.",
                                    "ネットワークに接続出来ません"};

// Shows the player's own invite ID, after fetching it when `key` is empty.
void showInviteId(Game& game, const std::string& key);

// Says that an invitation needs a connection.
void showInviteOffline(Game& game);

// Shows what the server has said about an invitation, in place of what it said before.
void showInviteToast(Game& game, Toast toast);

}  // namespace kestan2
