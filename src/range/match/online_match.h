#pragma once

#include "range/match/match_round.h"
#include "range/match/match_windows.h"
#include "range/match/pairing.h"
#include "range/start_window.h"

namespace kestan2::range {

// The way from the start window's online button to the round of a match, and every way out of it. A visit
// has at most one match, and its stages come once each, in order.
class OnlineMatch {
public:
    OnlineMatch(Visit& visit, Round& round, const StartWindow& startWindow);
    OnlineMatch(const OnlineMatch&) = delete;
    OnlineMatch& operator=(const OnlineMatch&) = delete;

    // Keeps the start window's number of players up to date, until the player has chosen.
    void pollUserCount();
    void start();
    // Counts against the player while the match runs.
    void leaveOnline();
    // Ends the talk with the servers, with no mark on the record.
    void hangUp();

private:
    enum class Stage { choosing, waiting, joining, ready, playing, ended };

    void onEndConnect();
    void enterGroup(const MatchEvent& invitation);
    void onNodeMessage(MatchCommand command, bool isOk, const MatchEvent& event);
    void onJoiningMessage(MatchCommand command, bool isOk, const MatchEvent& event, Side from);
    void showReadyWindow();
    void onReadyTap(bool ready);
    void onReady(bool isReady, Side from);
    void startCountdown();
    void giveUp();
    void showErrorToast(const MatchError& error);
    void stopMatch();
    bool isPlaying() const { return stage_ == Stage::playing && !matchRound_->isTimeUp(); }

    Visit& visit_;
    Round& round_;
    const StartWindow& startWindow_;
    const Contestant own_;
    Pairing pairing_;
    Stage stage_ = Stage::choosing;
    Step getLoginCount_, readyWatchdog_;
    WaitingWindow waitingWindow_;
    ReadyWindow readyWindow_;

    // The ready window opens when the opponent's card and both pictures have come from the node.
    std::optional<Contestant> opponent_;
    bool hasOwnImage_ = false, hasOppImage_ = false;
    std::optional<std::string> oppGunImage_;
    bool isReady_ = false, isOppReady_ = false;
    std::optional<MatchRound> matchRound_;
};

}  // namespace kestan2::range
