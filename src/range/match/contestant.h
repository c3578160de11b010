#pragma once

#include <string>
#include <string_view>

#include "online/match_event.h"
#include "range/visit.h"

namespace kestan2::range {

// One player of a match, as the cards and the board show them. Whatever a peer has sent, its texts are fit
// for the screen and nothing in it leads to a file that is not the game's own.
struct Contestant {
    std::string nickname;
    // A code of the country table.
    std::string country;
    std::string gunTitle;
    // Whose sounds and stock picture stand for the player's gun.
    std::string gunId;
    bool silencer = false;
    IssueRow record;
};

Contestant ownContestant(const Visit& visit);
// From the opponent's JOIN_GROUP.
Contestant opponentFrom(const MatchEvent& card);

// Sends the picture of the player's gun to the group node, in pieces.
void sendGunImage(const Visit& visit);
// Keeps the picture that the opponent has sent, and gives its path. Nothing when it is no JPEG, is too large
// to be a thumbnail, or cannot be kept.
std::optional<std::string> keepOpponentImage(Game& game, std::string_view bytes);

}  // namespace kestan2::range
