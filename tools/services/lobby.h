#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "services/datagram.h"

namespace kestan2::services {

// The lobby server: counts the players, pairs them, and sends each pair to the group node.
class Lobby {
public:
    // `nodeAddress` is host and port, joined by ":".
    Lobby(Send send, std::string nodeAddress, std::uint64_t seed);

    void receive(Peer from, std::string_view datagram, Moment now);

private:
    struct User {
        Peer peer = 0;
        Moment since;
        // Set on both from the pairing on, so that two who ask at once do not invite each other.
        std::string partner;
        std::string groupId;
    };

    // The status and the fields of the answer to the asker; empty for no answer.
    std::string answer(const std::string& word, const std::string& name, std::span<const std::string> fields);
    void logIn(const std::string& name, Peer peer);
    void logOut(const std::string& name);
    std::string pair(const std::string& name);
    std::string newGroup(const std::string& name);
    std::string invite(const std::string& name, const std::string& groupId, const std::string& guest);
    std::vector<std::string> freeUsers() const;
    std::vector<std::string> groupUsers(const std::string& groupId) const;
    // Null unless the player is logged in from the socket that is asking.
    User* asker(const std::string& name);

    Send send_;
    std::string nodeAddress_;
    Random random_;
    std::map<std::string, User> users_;
    int groupCount_ = 0;
    // Of the datagram in hand.
    Peer from_ = 0;
    Moment now_;
};

}  // namespace kestan2::services
