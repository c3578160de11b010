#include "range/match/online_match.h"

#include "catalogue/all_country.h"
#include "engine/text.h"
#include "ui/game.h"

namespace kestan2::range {
namespace {

// A player who is kept waiting this long is no longer taken to be ready.
constexpr Millis readyPatience = 46s;

bool namesAPlayer(MatchCommand command) {
    return command != MatchCommand::countDown && command != MatchCommand::newTarget;
}

}  // namespace

OnlineMatch::OnlineMatch(Visit& visit, Round& round, const StartWindow& startWindow)
    : visit_(visit), round_(round), startWindow_(startWindow), own_(ownContestant(visit)), pairing_(visit) {
    const Scope scope = visit.scope;
    pairing_.userCount.listen(scope, [this](int count) { startWindow_.showUserCount(count); });
    pairing_.invited.listen(scope, [this](const MatchEvent& invitation) { enterGroup(invitation); });
    pairing_.failed.listen(scope, [this](const MatchError& error) { showErrorToast(error); });
    pairing_.dropped.listen(scope, [this] { stopMatch(); });
    visit.game.cmdsync.endConnectEvent.listen(scope, [this](bool countOnly) {
        if (!countOnly) onEndConnect();
    });
    // A suspended app loses its links, and no word of it comes from them.
    visit.game.systemEvents.listen(scope, [this](SystemEvent event) {
        const bool needsLinks = stage_ == Stage::playing ? isPlaying() : stage_ != Stage::choosing;
        if (event == SystemEvent::applicationSuspend && needsLinks) stopMatch();
    });
}

void OnlineMatch::pollUserCount() {
    getLoginCount_ = visit_.scope.every(3s, [this] { pairing_.pollUserCount(); });
}

void OnlineMatch::start() {
    getLoginCount_.cancel();
    pairing_.logIn();
}

void OnlineMatch::leaveOnline() {
    if (isPlaying() && pairing_.isConnected()) {
        Game& game = visit_.game;
        game.db.setIssue(MatchOutcome::dis);
        game.server.setIssueRequest(game.db.getIssue());
    }
    hangUp();
}

void OnlineMatch::hangUp() {
    stage_ = Stage::ended;
    getLoginCount_.cancel();
    visit_.game.cmdsync.disconnect();
}

void OnlineMatch::onEndConnect() {
    // The link of the user count may have dropped while the lobby was being chosen.
    if (stage_ == Stage::ended) return hangUp();
    stage_ = Stage::waiting;
    startWindow_.close();
    waitingWindow_ = WaitingWindow(visit_, [this] { giveUp(); });
}

void OnlineMatch::enterGroup(const MatchEvent& invitation) {
    if (stage_ != Stage::waiting) return;
    stage_ = Stage::joining;
    const GunRecord& gun = visit_.gun;
    const std::string& country = visit_.game.device.country;
    const auto callback = [this](MatchCommand command, MatchStatus status, const MatchEvent& event) {
        onNodeMessage(command, status == MatchStatus::ok, event);
    };
    visit_.game.cmdsync.joinGroup(invitation.nodeAddr, invitation.nodePort, invitation.groupId,
                                  visit_.scope.guard(callback),
                                  {.nickname = url_encode(own_.nickname),
                                   .country = country.empty() ? all_country::noCountry : country,
                                   .gunName = url_encode(gun.GunName + "@" + gun.GunId),
                                   .record = own_.record,
                                   .silencer = own_.silencer,
                                   .ammo = url_encode(gun.AmmoName)});
}

void OnlineMatch::onNodeMessage(MatchCommand command, bool isOk, const MatchEvent& event) {
    using enum MatchCommand;
    if (stage_ == Stage::ended) return;
    if (command == forceDisconnect) return isOk ? stopMatch() : void();

    const Side from = event.name == pairing_.oppName() ? Side::other : Side::myself;
    // A refusal to let this player in need not name anyone.
    const bool isOurs = from == Side::other || event.name == visit_.game.cmdsync.getMyName() ||
                        (command == joinGroup && !isOk && event.name.empty());
    if (namesAPlayer(command) && !isOurs) return;

    if (command == disconnect) {
        const bool isTimeUp = matchRound_ && matchRound_->isTimeUp();
        if (isOk && from == Side::other && !isTimeUp) stopMatch();
    } else if (stage_ == Stage::playing) {
        matchRound_->onNodeMessage(command, isOk, event, from);
    } else if (command == ready) {
        onReady(isOk, from);
    } else if (stage_ == Stage::joining) {
        onJoiningMessage(command, isOk, event, from);
    }
}

void OnlineMatch::onJoiningMessage(MatchCommand command, bool isOk, const MatchEvent& event, Side from) {
    if (command == MatchCommand::joinGroup) {
        if (!isOk) return showErrorToast(connectionError("(003)"));
        if (from == Side::myself || opponent_) return;
        opponent_ = opponentFrom(event);
        sendGunImage(visit_);
    } else if (command == MatchCommand::img) {
        if (from == Side::myself) hasOwnImage_ = true;
        if (from == Side::other && !std::exchange(hasOppImage_, true)) {
            oppGunImage_ = keepOpponentImage(visit_.game, event.imgBinary);
        }
    }
    if (opponent_ && hasOwnImage_ && hasOppImage_) showReadyWindow();
}

void OnlineMatch::showReadyWindow() {
    stage_ = Stage::ready;
    waitingWindow_.close();
    readyWindow_ =
        ReadyWindow(visit_, {.own = own_,
                             .opponent = *opponent_,
                             .myGunImage = visit_.game.utils.thumbnail(own_.gunId),
                             .oppGunImage = oppGunImage_.value_or(Utils::stockThumbnail(opponent_->gunId)),
                             .onReadyTap = [this](bool ready) { onReadyTap(ready); },
                             .onCancel = [this] { giveUp(); }});
}

// The button changes only when the node has passed the word on.
void OnlineMatch::onReadyTap(bool ready) {
    if (!pairing_.isConnected()) return;
    visit_.game.cmdsync.setReady(ready);
    readyWatchdog_.cancel();
    if (ready) readyWatchdog_ = visit_.scope.after(readyPatience, [this] { onReadyTap(false); });
}

// The opponent may be ready before this player's window has opened.
void OnlineMatch::onReady(bool isReady, Side from) {
    if (from == Side::other) isOppReady_ = isReady;
    if (stage_ != Stage::ready) return;
    if (from == Side::myself) readyWindow_.showReady(isReady_ = isReady);
    if (isReady_ && isOppReady_) startCountdown();
}

void OnlineMatch::startCountdown() {
    stage_ = Stage::playing;
    readyWatchdog_.cancel();
    matchRound_.emplace(visit_, round_, own_, *opponent_);
    readyWindow_.countDown(visit_.game, [this] {
        readyWindow_.close();
        matchRound_->start();
    });
}

void OnlineMatch::giveUp() {
    hangUp();
    visit_.gotoGunDetail();
}

void OnlineMatch::showErrorToast(const MatchError& error) {
    if (stage_ == Stage::ended) return;
    error.stopsWaiting ? waitingWindow_.close() : waitingWindow_.hide();
    showCancelWindow(visit_, error.message);
    hangUp();
}

// A round that has had its time-up goes on to its board, behind the window.
void OnlineMatch::stopMatch() {
    if (stage_ == Stage::ended) return;
    if (isPlaying()) matchRound_.reset();
    stage_ = Stage::ended;
    getLoginCount_.cancel();
    readyWatchdog_.cancel();
    waitingWindow_.close();
    readyWindow_.close();
    showCancelWindow(visit_, {"*** Opponent was disconnected. ***", "対戦相手がログアウトしました"});
}

}  // namespace kestan2::range
