#include "range/sights.h"

#include <cmath>

#include "range/field.h"
#include "ui/game.h"
#include "ui/particle_presets.h"

namespace kestan2::range {
namespace {

constexpr Millis swingTime = 200ms;

Vec2 between(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

Vec2 clamped(Vec2 offset, Vec2 most) {
    return {std::clamp(offset.x, -most.x, most.x), std::clamp(offset.y, -most.y, most.y)};
}

}  // namespace

Sights::Sights(const Visit& visit, Aim& aim)
    : visit_(visit),
      aim_(aim),
      gun_up_(visit.game.sound.loadSound("shared/sounds/gun_up")),
      gun_down_(visit.game.sound.loadSound("shared/sounds/gun_down")) {
    const Layers& layers = visit.layers;
    layers.group_move_area.setId("group_move_area").setPivot(screenCentre);

    const Node air = layers.group_line_noise;
    flash_ = air.addImage(sharedImage("shooting_flash")).setId("flash").moveTo(screenCentre).setAlpha(0);
    SmokeBarrett_ = Emitter(visit.game.stage, air, visit.game.random, {.at = {DspW / 2, DspH + 100}})
                        .attach(Globals::PropertiesRange1, {5});
    air.addImage(sharedImage("shooting_line")).moveTo(screenCentre).setAlpha(0.2f);

    picture_ = layers.group_reticle.addGroup();
    reticleAreaShadow_ = picture_.addImage(visit.loadout.reticle + "_shadow.png").setId("reticleAreaShadow");
    picture_.addImage(visit.loadout.reticle + ".png").setId("reticleArea");
    loweredPlace_ = {600, picture_.bounds().size.y + 340};

    layers.group_shadow.addImage(sharedImage("shooting_shadow"))
        .setId("shadowArea")
        .moveTo(screenCentre)
        .setAlpha(0.55f)
        .onTouch([&aim](const Touch& touch) {
            aim.onAimTouch(touch);
            return true;
        });

    pose();
    visit.scope.eachFrame([this](Millis) { pose(); });
}

void Sights::lowerGun() {
    if (++reasonsToLower_ > 1) return;
    aim_.isGunDown = true;
    visit_.game.sound.playSound(gun_down_);
    swing_.cancel();
    swing_ = visit_.scope.animate(lowered_, 1, {swingTime, Easing::inOutQuad});
}

void Sights::raiseGun() {
    if (--reasonsToLower_ > 0) return;
    visit_.game.sound.playSound(gun_up_);
    swing_.cancel();
    swing_ =
        visit_.scope.animate(lowered_, 0, {swingTime, Easing::inOutQuad, [this] { aim_.isGunDown = false; }});
}

void Sights::showShot() {
    if (visit_.game.config.smoke) SmokeBarrett_.start();
    flash_.setAlpha(0.7f).to({.alpha = 0, .time = 100ms, .delay = 10ms});
    picture_.to({.y = -5, .scale = 1.07f, .time = 30ms});
    picture_.scope().after(
        10ms, [this] { picture_.to({.y = 0, .scale = 1, .time = 100ms, .easing = Easing::outQuad}); });
}

void Sights::trail(Vec2 motion) {
    const Vec2 offset = reticleAreaShadow_.position();
    if (offset == Vec2{} && (!aim_.isAiming() || aim_.isRecoiling())) return;

    if (std::abs(motion.x) > 1 || std::abs(motion.y) > 1) {
        steadyCount_ = 0;
        const Vec2 to = clamped(offset + motion * 0.5f, {10, 10});
        trail_.cancel();
        trail_ = reticleAreaShadow_.to({.x = to.x, .y = to.y, .time = 50ms});
    } else if (steadyCount_++ > 2 && !trail_.running()) {
        trail_ = reticleAreaShadow_.to({.x = 0, .y = 0, .time = 200ms, .easing = Easing::inOutQuad});
    }
}

void Sights::pose() const {
    const float zoom = visit_.loadout.zoomScale;
    const float scale = std::lerp(zoom, 1.f, lowered_);
    const Vec2 view = between(aim_.view(), loweredView(aim_.view(), zoom), lowered_);
    // A recoil may carry the aim past its limits, but the edge of the painting never shows.
    const Vec2 slack = (fieldSize * scale - screenArea.size) * 0.5f;
    visit_.layers.group_move_area.setScale(scale).moveTo(screenCentre + clamped(view, slack));
    visit_.layers.group_reticle.moveTo(between(screenCentre, loweredPlace_, lowered_));
}

}  // namespace kestan2::range
