#pragma once

#include <string>

#include "services/group_node.h"
#include "services/lobby.h"
#include "support/rig.h"

namespace kestan2 {

// All that the game talks to, on game time: the web APIs, the match servers with an opponent who is always
// waiting there, and the source of the expansion. Each has good and bad spells.
class FarEnd {
public:
    FarEnd(Rig& rig, Random& random);

    void behave();
    // Datagrams are lost, doubled and garbled.
    void garble();
    // One mishap, which lasts: that, or answers that fail, come late or are garbled, or a match that breaks
    // off.
    void misbehave();

    // Moves the datagrams of one frame.
    void relay();
    void feedDownload();

private:
    void deliver(services::Peer to, const std::string& datagram);
    void answerAsOpponent(const std::string& datagram);
    void playAsOpponent(const std::vector<std::string>& fields);
    void logInOpponent();
    void say(services::Peer link, std::string_view word, const std::vector<std::string>& fields = {});

    Rig& rig_;
    Random& random_;
    services::Lobby lobby_;
    services::GroupNode node_;
    services::Moment now_;
    std::deque<std::string> opponentsInbox_;
    bool isLineBad_ = false;
};

}  // namespace kestan2
