#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "services/datagram.h"
#include "services/match_options.h"

namespace kestan2::services {

// The group node: relays a match to both its players, and keeps the round's clock and targets.
class GroupNode {
public:
    GroupNode(Send send, const MatchOptions& options);

    void receive(Peer from, std::string_view datagram, Moment now);
    // Sends what has come due.
    void advance(Moment now);

private:
    struct Member {
        Peer peer = 0;
        // The JOIN_GROUP that shows this player to the other.
        std::string card;
        // Of the picture that is coming in, by index.
        std::map<std::size_t, std::string> pieces;
        bool isReady = false;
        bool hasLeft = false;
    };

    struct Group {
        Moment since;
        std::map<std::string, Member> members;
        std::optional<Moment> roundStart;
        int secondsSent = 0;
        // The names of the targets that nobody has hit yet.
        std::set<std::string> targets;
    };

    void join(Peer from, const std::vector<std::string>& fields, Moment now);
    void relay(Group& group, const std::vector<std::string>& fields, Moment now);
    void setReady(Group& group, const std::string& name, bool isReady, Moment now);
    void addToPicture(Group& group, const std::string& name, std::string_view payload);
    void raiseTargets(Group& group);
    void broadcast(const Group& group, const std::string& datagram) const;
    Group* groupOf(const std::string& name, Peer peer);

    Send send_;
    MatchOptions options_;
    Random random_;
    std::map<std::string, Group> groups_;
    int targetCount_ = 0;
};

}  // namespace kestan2::services
