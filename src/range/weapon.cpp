#include "range/weapon.h"

#include "store/stock.h"
#include "ui/game.h"

namespace kestan2::range {

Weapon::Sounds::Sounds(const Visit& visit) {
    const auto load = [&](std::string_view stem) {
        return visit.game.sound.loadLocalSound(visit.gun.GunId, stem);
    };
    soundFire = load(visit.loadout.isSilencer ? "fire_silence" : "fire");
    soundSlidePush = load("mag_range_push");
    clicking = load("clicking");
    mag_range = load("mag_range");
    if (!visit.gun.isLoad) shootingLoad = load("shooting_load");
}

Weapon::Weapon(const Visit& visit, const Field& field)
    : visit_(visit),
      field_(field),
      sounds_(visit),
      aim_(visit.scope, visit.loadout, visit.game.random),
      sights_(visit, aim_),
      ammunition_(visit.gun.DefaultMagazineNum, visit.gun.fedFromOutside()
                                                    ? heldUnlimitedStock
                                                    : visit.game.db.getHeldAmmo(visit.gun.ItemId)),
      selector_(visit.gun),
      shotPoints_(visit.loadout),
      shot_(visit.gun) {}

void Weapon::start() {
    visit_.scope.every(Millis(visit_.gun.RoundPer + 40), [this] { calcHitPoint(); });
    visit_.scope.after(1000ms, [this] { raiseGun(); });
}

void Weapon::pullTrigger() {
    if (pull_.isTriggerPulled) return;
    if (!ammunition_.isChambered) {
        if (!std::exchange(pull_.isClicked, true)) play(sounds_.clicking);
        return;
    }
    pull_.isTriggerPulled = true;
    fireRound();
    if (fireMode() == FireMode::single) return;
    pull_.triggerTimer = visit_.scope.every(
        Millis(visit_.gun.RoundPer + 15), [this] { autoFire(); }, std::max(ammunition_.magazineMax - 1, 1));
}

void Weapon::releaseTrigger() {
    std::exchange(pull_, {}).triggerTimer.cancel();
}

void Weapon::turnSelector() {
    play(sounds_.clicking);
    selector_.turn();
}

void Weapon::reload() {
    if (isGunDown()) return;
    lowerGun();
    play(sounds_.mag_range);
    reloadBegan.dispatch();
    ammunition_.reload();
    if (ammunition_.isChambered) hasRunDry_ = false;
    reloading_ = visit_.scope.after(Millis(visit_.gun.ReloadSpeed), [this] { raiseGun(); });
}

void Weapon::calcHitPoint() {
    const Vec2 motion = std::exchange(lastView_, aim_.view()) - aim_.view();
    sights_.trail(motion);
    shotPoints_.calcHitPoint(aim_.aimedAt(), motion, field_.poses(), visit_.game.random);
    if (shotWindow_.running()) strike();
}

void Weapon::autoFire() {
    if (isGunDown() || !ammunition_.isChambered) return;
    if (fireMode() == FireMode::full || (fireMode() == FireMode::burst && pull_.burstCount++ < 2)) {
        fireRound();
    }
}

void Weapon::fireRound() {
    play(sounds_.soundFire);
    play(sounds_.soundSlidePush);
    sights_.showShot();
    aim_.playRecoil();

    ammunition_.spendRound();
    if (visit_.gun.isLoad) {
        chamberRound();
    } else {
        visit_.scope.after(800ms, [this] { play(sounds_.shootingLoad); });
        visit_.scope.after(1300ms, [this] { chamberRound(); });
    }

    fired.dispatch();
    shot_ = Shot(visit_.gun);
    shotWindow_ = visit_.scope.after(Millis(visit_.gun.RoundPer + 10), {});
    strike();
}

void Weapon::strike() {
    if (const auto hit = shot_.strikeTarget(shotPoints_.points(), field_.poses())) {
        struckTarget.dispatch(*hit);
    }
    if (const auto hit = shot_.strikeWall(shotPoints_.points())) struckWall.dispatch(*hit);
}

void Weapon::chamberRound() {
    ammunition_.chamberRound();
    hasRunDry_ = !ammunition_.isChambered;
}

void Weapon::play(const ClipRef& clip) const {
    visit_.game.sound.playLocalSound(clip);
}

}  // namespace kestan2::range
