#include "range/match/match_round.h"

#include <cmath>

#include "ui/game.h"
#include "ui/pp_event.h"

namespace kestan2::range {
namespace {

// How long the round waits, past its end, for a last COUNT_DOWN that may have been lost.
constexpr Millis countDownGrace = 5s;
constexpr int scoreWaitSeconds = 10;

Tally tallyOf(const MatchEvent& detail) {
    return {.np = {detail.noNum, detail.noHdNum},
            .sp = {detail.spNum, detail.spHdNum},
            .bonusPoint = static_cast<int>(detail.bonus),
            .shotCount = detail.shotCount};
}

}  // namespace

MatchRound::MatchRound(Visit& visit, Round& round, Contestant own, Contestant opponent)
    : visit_(visit),
      round_(round),
      lifetime_(visit.game.clock),
      oppSoundFire_(visit.game.sound.loadLocalSound(opponent.gunId,
                                                    opponent.silencer ? "fire_silence_opp" : "fire_opp")),
      oppMag_range_(visit.game.sound.loadLocalSound(opponent.gunId, "mag_range")),
      board_{.own = std::move(own), .opponent = std::move(opponent)} {
    round.hud.showOpponent();
    reportShooting();
}

void MatchRound::start() {
    hasStarted_ = true;
    round_.startRound();
}

void MatchRound::reportShooting() {
    Cmdsync& cmdsync = visit_.game.cmdsync;
    Weapon& weapon = round_.weapon;
    const Scope scope = lifetime_.scope();
    weapon.fired.listen(scope, [&cmdsync] { cmdsync.emptyShot(0, 0); });
    weapon.reloadBegan.listen(scope, [&cmdsync] { cmdsync.magagine_change_began(); });
    weapon.struckTarget.listen(scope, [this, &cmdsync](const TargetHit& hit) {
        const Target& target = round_.field.target(hit.target);
        unconfirmedHits_.emplace(target.targetName(), hit.part);
        cmdsync.hitShot(hit.at.x, hit.at.y, target.targetName(),
                        hit.part == TargetPart::head ? "HEAD" : "BODY",
                        target.kind() == TargetKind::red ? "HIGH" : "NORMAL");
    });
    weapon.struckWall.listen(scope, [this, &cmdsync](const WallHit& hit) {
        round_.afterFlight(hit.distance, [&cmdsync, hit] {
            cmdsync.shot(hit.at.x, hit.at.y, hit.distance == Distance::far ? "far" : "middle");
        });
    });
}

void MatchRound::onNodeMessage(MatchCommand command, bool isOk, const MatchEvent& event, Side from) {
    using enum MatchCommand;
    if (command == hitShot) return onHitShot(isOk, event, from);
    if (!isOk) return;
    if (command == countDown) return onCountDown(event.time);
    if (command == newTarget) {
        const TargetKind kind = event.targetCategory == "HIGH" ? TargetKind::red : TargetKind::normal;
        return round_.field.target(event.targetType).raise(kind, event.targetName);
    }
    if (command == score) return onScore({event.score, event.accuracy}, from);
    if (command == scoreDetail) return onScore({event.score, event.accuracy, tallyOf(event)}, from);

    if (from != Side::other) return;
    Sound& sound = visit_.game.sound;
    if (command == emptyShot) sound.playLocalSound(oppSoundFire_);
    if (command == magagineChangeBegan) sound.playSound(oppMag_range_, {.volume = 0.3f});
    if (command == shot) {
        const Distance distance = event.distance == "far" ? Distance::far : Distance::middle;
        round_.field.showImpact(WallHit{distance, {event.targetX, event.targetY}});
    }
}

void MatchRound::onCountDown(double time) {
    const int timeLeft = std::max(static_cast<int>(std::ceil(time)), 0);
    if (isTimeUp_ || (timeLeft == 0 && !hasStarted_)) return;
    round_.hud.showTime(timeLeft);
    overdue_.cancel();
    if (timeLeft == 0) return timeUp();
    overdue_ =
        lifetime_.scope().after(std::chrono::seconds(timeLeft) + countDownGrace, [this] { onCountDown(0); });
}

void MatchRound::onHitShot(bool isOk, const MatchEvent& event, Side from) {
    const std::optional<int> index = round_.field.findTarget(event.targetName);
    if (!index) return;
    const TargetPart part = event.targetPart == "HEAD" ? TargetPart::head : TargetPart::body;
    if (from == Side::myself) {
        // The node can name this player for any hit; it can only confirm one that was fired.
        const auto fired = unconfirmedHits_.find({event.targetName, part});
        if (fired == unconfirmedHits_.end()) return;
        unconfirmedHits_.erase(fired);
    } else if (isOk && !relayedHits_.emplace(event.targetName, event.targetX, event.targetY).second) {
        // The running target stays up when it is hit, so a doubled datagram would score on it twice.
        return;
    }
    const TargetHit hit{*index, part, {event.targetX, event.targetY}};
    const std::optional<Side> scorer = isOk ? std::optional(from) : std::nullopt;
    round_.afterFlight(hit, [&round = round_, hit, scorer] {
        if (scorer) round.field.target(hit.target).showMarker(*scorer);
        round.onTargetHit(hit, scorer);
    });
}

void MatchRound::timeUp() {
    isTimeUp_ = true;
    round_.endRound();
    const Tally tally = round_.tally();
    const double score = tally.score(), accuracy = tally.accuracyPercent();
    board_.ownResult = {score, accuracy, tally};
    visit_.game.cmdsync.score(score, accuracy);
    visit_.game.cmdsync.scoreDetail({.noNum = tally.np.num,
                                     .noHdNum = tally.np.num_hd,
                                     .spNum = tally.sp.num,
                                     .spHdNum = tally.sp.num_hd,
                                     .shotCount = tally.shotCount,
                                     .accuracy = accuracy,
                                     .bonus = static_cast<double>(tally.bonusPoint),
                                     .score = score});
    round_.hud.showTimeUp([this] { awaitResult(); });
}

// Each score comes twice, and the first telling stands.
void MatchRound::onScore(const Result& result, Side from) {
    std::optional<Result>& opponent = board_.opponentResult;
    if (from == Side::myself) {
        if (isTimeUp_ && !relayedScore_) relayedScore_ = result.score;
    } else if (!opponent) {
        opponent = result;
    } else if (!opponent->tally) {
        opponent->tally = result.tally;
    }
    if (relayedScore_ && opponent && !payOut_) decideResult(outcomeOf(*relayedScore_, opponent->score));
}

void MatchRound::decideResult(MatchOutcome outcome) {
    Db& db = visit_.game.db;
    const GunRecord* unlocked = nullptr;
    board_.isScoreMissing = false;
    declare(outcome, [&] {
        db.setIssue(outcome);
        if (outcome != MatchOutcome::win) return;
        for (const GunRecord* gun : guns::getLockedGunOnline(db.getIssue().win)) {
            if (db.selectUnlockGun(gun->GunId)) continue;
            db.setUnlockGun(gun->GunId);
            unlocked = gun;
        }
    });
    if (board_.isStored) board_.unlocked = unlocked;
}

void MatchRound::awaitResult() {
    const auto check = [this, scoreWaitCount = 0]() mutable {
        if (!payOut_ && ++scoreWaitCount < scoreWaitSeconds) return;
        // An opponent who stays silent forfeits the board, but that win is not recorded.
        if (!payOut_) declare(MatchOutcome::win);
        checkFST_.cancel();
        lifetime_.scope().after(200ms, [this] {
            payOut_();
            showMatchBoard(visit_, board_);
        });
    };
    checkFST_ = lifetime_.scope().every(1s, check);
}

// The play points are stored with the record of the outcome, so that a sudden end keeps both or neither.
// They are shown with the board.
void MatchRound::declare(MatchOutcome outcome, const std::function<void()>& record) {
    Game& game = visit_.game;
    const Award award = roundAward(board_.ownResult.score, outcome);
    board_.matchResult = outcome;
    board_.isStored = storePlayPoints(game, award.points, record);
    payOut_ = visit_.owe([&game, award, isStored = board_.isStored] {
        if (isStored) announcePlayPoints(game, award.text);
    });
}

}  // namespace kestan2::range
