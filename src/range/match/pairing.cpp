#include "range/match/pairing.h"

#include "engine/text.h"
#include "ui/game.h"

namespace kestan2::range {
namespace {

constexpr int mostPairRetries = 10;

MatchError pairingError(const std::string& code) {
    return {.message = {"Could not connect with other user. " + code,
                        "他のユーザーとコネクトできませんでした " + code},
            .stopsWaiting = true};
}

}  // namespace

MatchError connectionError(const std::string& code) {
    return {{"Could not connect. " + code, "接続できませんでした " + code}};
}

void Pairing::pollUserCount() {
    openLobby(true, {});
}

void Pairing::logIn() {
    awaits_ = Awaits::login;
    openLobby(false, game_.db.getIssue());
}

void Pairing::openLobby(bool countOnly, const IssueRow& record) {
    const auto callback = [this](MatchCommand command, MatchStatus status, const MatchEvent& event) {
        onLobbyMessage(command, status == MatchStatus::ok, event);
    };
    game_.cmdsync.connect(scope_.guard(callback), countOnly, url_encode(game_.device.country), record);
}

void Pairing::onLobbyMessage(MatchCommand command, bool isOk, const MatchEvent& event) {
    using enum MatchCommand;
    if (command == allUsersCount && isOk) return userCount.dispatch(event.count);
    if (command == forceDisconnect && isOk) return dropped.dispatch();

    // A refusal need not name anyone.
    const std::string& myName = game_.cmdsync.getMyName();
    const bool isMine = event.name == myName || (!isOk && event.name.empty());
    if (command == inviteUser && (isMine || event.user == myName)) return onInvitation(isOk, event);
    if (!isMine) return;
    if (command == connect && awaits_ == Awaits::login) return onConnect(isOk);
    if (command == freeUserRandom && awaits_ == Awaits::partner) return onFreeUser(isOk, event.otherUser);
    if (command == newGroup && awaits_ == Awaits::group) return onNewGroup(isOk, event.groupId);
    if (command == disconnect && isOk) isConnected_ = false;
}

void Pairing::onConnect(bool isOk) {
    if (!isOk) return fail(connectionError("(000)"));
    isConnected_ = true;
    awaits_ = Awaits::partner;
    game_.cmdsync.getFreeUserRandom();
}

void Pairing::onFreeUser(bool isOk, const std::string& otherUser) {
    if (!isOk) return fail(pairingError("(002)"));
    // With nobody free, the next player to come will do the inviting.
    if (otherUser == "NONE") return;
    if (otherUser == game_.cmdsync.getMyName()) {
        return ++pairRetry_ < mostPairRetries ? game_.cmdsync.getFreeUserRandom()
                                              : fail(pairingError("(001)"));
    }
    candidate_ = otherUser;
    awaits_ = Awaits::group;
    game_.cmdsync.newGroup();
}

void Pairing::onNewGroup(bool isOk, const std::string& groupId) {
    if (!isOk) return fail({{"Could not make group.", "グループが作成できませんでした"}});
    awaits_ = Awaits::invitation;
    game_.cmdsync.inviteUserIntoGroup(groupId, candidate_);
}

// Another player's invitation may arrive at any step. Both players follow the first that names them.
void Pairing::onInvitation(bool isOk, const MatchEvent& event) {
    if (awaits_ == Awaits::nothing || !isConnected_) return;
    if (!isOk) return fail({{"Could not unable to join the group.", "グループに参加できませんでした"}});
    if (event.name == event.user || event.name.empty() || event.user.empty()) return;
    oppName_ = event.user == game_.cmdsync.getMyName() ? event.name : event.user;
    awaits_ = Awaits::nothing;
    invited.dispatch(event);
}

void Pairing::fail(const MatchError& error) {
    awaits_ = Awaits::nothing;
    failed.dispatch(error);
}

}  // namespace kestan2::range
