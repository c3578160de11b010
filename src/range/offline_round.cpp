#include "range/offline_round.h"

#include "range/result_board.h"
#include "ui/game.h"

namespace kestan2::range {

OfflineRound::OfflineRound(Visit& visit, Round& round) : visit_(visit), round_(round) {
    round.weapon.struckTarget.listen(visit.scope, [&round](const TargetHit& hit) {
        round.afterFlight(hit, [&round, hit] { round.onTargetHit(hit, Side::myself); });
    });
    reTargetFunc_ = visit.scope.every(5s, [this] { spawnTargets(); });
    visit.scope.every(
        100ms, [this] { execTimeUpTimer(); }, roundTime * 10);
    round.startRound();
}

void OfflineRound::spawnTargets() {
    Random& random = visit_.game.random;
    for (int count = random.between(1, 3); count > 0; --count) {
        Target& target = round_.field.target(random.between(0, targetCount - 1));
        target.raise(random.between(1, 100) < 80 ? TargetKind::normal : TargetKind::red, "local");
    }
}

void OfflineRound::execTimeUpTimer() {
    if (tenthLeft_-- == 0) {
        tenthLeft_ = 9;
        --timeLeft_;
    }
    round_.hud.showTime(timeLeft_, tenthLeft_);
    if (timeLeft_ == 0) timeUp();
}

void OfflineRound::timeUp() {
    reTargetFunc_.cancel();
    round_.endRound();
    Game& game = visit_.game;
    const Tally tally = round_.tally();
    ResultBoard board{.tally = tally, .unlocked = earnedGun(tally)};
    if (board.unlocked) {
        board.onFilled = visit_.owe([&game, gunId = board.unlocked->GunId] {
            game.db.setUnlockGun(gunId);
            game.server.setUnlockGunRequest(gunId);
        });
    }
    board.onRevealed = visit_.owe(roundAward(tally.score()));
    if (game.device.isiPhone() && visit_.gun.GameCenter) {
        board.onLeaderboard = [this, tally] { postScore(tally.score()); };
    }
    round_.hud.showTimeUp([this, board] { showResultBoard(visit_, board); });
}

const GunRecord* OfflineRound::earnedGun(const Tally& tally) const {
    const GunRecord* gun = guns::getLockedGun(visit_.gun.GunId);
    return gun && tally.earns(*gun) && !visit_.game.db.selectUnlockGun(gun->GunId) ? gun : nullptr;
}

void OfflineRound::postScore(double score) const {
    Game& game = visit_.game;
    game.phone.initLeaderboard("gamecenter");
    game.phone.postScore(game.settings.addresses.leaderboardIdPrefix + ".range." + visit_.gun.GunId, score);
}

}  // namespace kestan2::range
