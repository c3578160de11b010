#pragma once

#include "catalogue/language.h"
#include "engine/signal.h"
#include "online/cmdsync.h"
#include "range/visit.h"

namespace kestan2::range {

struct MatchError {
    Localised message;
    // Otherwise the count goes on behind the message, and leads back to the gun when it runs out.
    bool stopsWaiting = false;
};

MatchError connectionError(const std::string& code);

// The talk with the lobby server, from the login to an invitation. Datagrams may come twice, late or for
// someone else, so each answer counts only in its turn.
class Pairing {
public:
    explicit Pairing(const Visit& visit) : game_(visit.game), scope_(visit.scope) {}
    Pairing(const Pairing&) = delete;
    Pairing& operator=(const Pairing&) = delete;

    void pollUserCount();
    void logIn();

    bool isConnected() const { return isConnected_; }
    // Empty before the invitation.
    const std::string& oppName() const { return oppName_; }

    Signal<int> userCount;
    Signal<MatchEvent> invited;
    Signal<MatchError> failed;
    Signal<> dropped;

private:
    enum class Awaits { nothing, login, partner, group, invitation };

    void openLobby(bool countOnly, const IssueRow& record);
    void onLobbyMessage(MatchCommand command, bool isOk, const MatchEvent& event);
    void onConnect(bool isOk);
    void onFreeUser(bool isOk, const std::string& otherUser);
    void onNewGroup(bool isOk, const std::string& groupId);
    void onInvitation(bool isOk, const MatchEvent& event);
    void fail(const MatchError& error);

    Game& game_;
    Scope scope_;
    Awaits awaits_ = Awaits::nothing;
    bool isConnected_ = false;
    int pairRetry_ = 0;
    // The free player whom this one means to invite.
    std::string candidate_;
    std::string oppName_;
};

}  // namespace kestan2::range
