#include "range/round.h"

#include "range/controls.h"
#include "ui/dialog.h"
#include "ui/game.h"
#include "ui/pp_event.h"

namespace kestan2::range {

Round::Round(Visit& visit) : field(visit), weapon(visit, field), hud(visit, weapon), visit_(visit) {
    createControls(visit, weapon);
    weapon.fired.listen(visit.scope, [this] { ++tally_.shotCount; });
    weapon.struckWall.listen(visit.scope, [this](const WallHit& hit) {
        afterFlight(hit.distance, [this, hit] { field.showImpact(hit); });
    });
}

void Round::startRound() {
    weapon.start();
    visit_.scope.every(15s, [this] { hud.windTimer(); });
    visit_.scope.every(1s, [this] { playAmbient(); });
    visit_.game.sound.stopAudio(Music::profile);
    visit_.game.reloadConfig();
    visit_.game.playMusic(Music::range);
}

void Round::afterFlight(Distance distance, Action impact) const {
    visit_.scope.after(distanceClass(distance).hitDelay, std::move(impact));
}

void Round::afterFlight(const TargetHit& hit, Action impact) const {
    afterFlight(targetPlaces.at(static_cast<std::size_t>(hit.target)).distance, std::move(impact));
}

void Round::onTargetHit(const TargetHit& hit, std::optional<Side> scorer) {
    Target& target = field.target(hit.target);
    const std::optional<TargetKind> kind = target.kind();
    target.knockDown();
    field.showImpact(hit);
    if (!kind || !scorer) return;

    Tally& tally = scorer == Side::myself ? tally_ : opponentTally_;
    tally.count(*kind, hit.part);
    hud.showHits(*scorer, tally);
    if (scorer != Side::myself || isOver_) return;
    if (const auto bonus = hitBonus(*kind, hit.part, visit_.game.random)) {
        tally.bonusPoint += bonus->points;
        visit_.scope.after(300ms, visit_.owe([this, award = *bonus] { payBonus(award); }));
    }
}

void Round::endRound() {
    isOver_ = true;
    tellOfLostBonuses();
}

void Round::payBonus(const Award& award) {
    if (!pointGetEvent(visit_.game, award.text, award.points)) isBonusLost_ = true;
    if (isOver_) tellOfLostBonuses();
}

void Round::tellOfLostBonuses() {
    if (!isBonusLost_ || std::exchange(isLossTold_, true)) return;
    showNotStored(
        visit_.game, visit_.layers.group_toast,
        {"The play points for hits could not be saved.", "ヒットボーナスのPPを保存できませんでした"});
}

void Round::playAmbient() const {
    constexpr std::array ambience{soundOtherAmb01, soundOtherAmb02, soundOtherAmb03, soundOtherAmb04};
    Game& game = visit_.game;
    if (!game.db.getConfig().bgm) return;
    const auto pick = static_cast<std::size_t>(game.random.between(0, 14));
    if (pick < ambience.size()) game.sound.playSound(ambience[pick]);
}

}  // namespace kestan2::range
