#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/network.h"
#include "engine/signal.h"
#include "online/addresses.h"
#include "online/match_event.h"
#include "store/rows.h"

namespace kestan2 {

// What the opponent is told of a player. The caller URL-codes the free texts.
struct PlayerCard {
    std::string nickname;
    std::string country;
    std::string gunName;
    IssueRow record;
    bool silencer = false;
    std::string ammo;
};

struct ScoreDetail {
    int noNum = 0;
    int noHdNum = 0;
    int spNum = 0;
    int spHdNum = 0;
    int shotCount = 0;
    double accuracy = 0;
    double bonus = 0;
    double score = 0;
};

using MatchCallback = std::function<void(MatchCommand, MatchStatus, const MatchEvent&)>;

// The client of an online match: one link to the lobby server, which finds an opponent, and one to the group
// node, which relays the match. Datagrams go out in order after the caller has returned, and are dropped when
// their link is not open. One datagram a frame is read from each link; a malformed one is dropped.
class Cmdsync {
public:
    Cmdsync(Network& network, Clock& clock, const Addresses& addresses, std::string_view deviceId,
            std::string_view nameKey);
    Cmdsync(const Cmdsync&) = delete;
    Cmdsync& operator=(const Cmdsync&) = delete;

    // The lobby server has been selected. Carries the `countOnly` of that `connect`.
    Signal<bool> endConnectEvent;

    // Made from the device identifier by `match::playerName`, since the servers show it to the other players.
    const std::string& getMyName() const { return myName_; }

    // Asks the game web API for a lobby server, then logs in there or only asks for the number of users. It
    // supersedes an earlier call. A failed selection is reported to nobody; a login that is not confirmed in
    // 15 s is reported as refused. The country is URL-coded, or empty.
    void connect(const MatchCallback& callback, bool countOnly, std::string_view country,
                 const IssueRow& record = {});
    // Ends everything, a pending selection and the time-outs included: no callback is called afterwards.
    void disconnect();
    // The same, but the servers are told before it returns.
    void forceDisconnect();

    // --- To the lobby server.

    void newGroup();
    void getFreeUsers();
    void getFreeUsersCount();
    void getAllUsersCount();
    void getFreeUserRandom();
    void getGroupUsers(const std::string& groupId);
    void getUserGroup(const std::string& user);
    void inviteUserIntoGroup(const std::string& groupId, const std::string& user);

    // --- To the group node.

    // Without an address or a port, the node stays the one before. 30 s without a JOIN_GROUP from the node
    // are reported as a refusal.
    void joinGroup(const std::string& nodeAddr, std::uint16_t nodePort, const std::string& groupId,
                   MatchCallback callback, const PlayerCard& card);
    void setReady(bool ready = true);
    void setImage(std::string_view picture);
    // One piece of a picture; `index` counts from 1.
    void setImage(std::string_view piece, std::size_t total, std::size_t index);
    void shot(float x, float y, const std::string& distance);
    void emptyShot(float x, float y);
    void hitShot(float x, float y, const std::string& targetName, const std::string& targetPart,
                 const std::string& targetCategory);
    void magagine_change_began();
    void magagine_change_end();
    // Goes out as the score, "@" and the accuracy.
    void score(double score, double accuracy);
    void scoreDetail(const ScoreDetail& detail);

private:
    // The client's end of the talk with one server.
    struct Link {
        std::string host;
        std::uint16_t port = 0;
        MatchCallback callback;
        // Pending sends watch it, so that they lapse when it is closed.
        std::shared_ptr<UdpLink> udp;
        // Runs until the server has confirmed the login or the joining.
        Step timeOut;
    };

    void onSelection(const HttpResponse& response, const MatchCallback& callback, bool countOnly,
                     const IssueRow& record);
    bool open(Link& link, const std::string& host, std::uint16_t port, MatchCallback callback);
    void send(const Link& link, std::string_view word, const std::vector<std::string>& fields = {});
    void poll();
    void receive(Link& link);
    void fail(Link& link, const std::string& error);
    void close(Link& link);
    void finishClosing();

    Network& network_;
    std::string gameApiBase_;
    std::string myName_;
    Lifetime lifetime_;
    Lifetime selection_;
    Step polling_;
    Link lobby_;
    Link node_;
    // Links that have only their DISCONNECT left to send.
    std::vector<std::shared_ptr<UdpLink>> closing_;
};

}  // namespace kestan2
