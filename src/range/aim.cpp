#include "range/aim.h"

namespace kestan2::range {
namespace {

constexpr Millis breathCheck = 100ms;
constexpr int checksToRest = 7;
constexpr Millis breathLeg = 1500ms;

Millis millis(double count) {
    return Millis(static_cast<Millis::rep>(count));
}

}  // namespace

Aim::Aim(Scope scope, const Loadout& loadout, Random& random)
    : scope_(std::move(scope)), loadout_(loadout), random_(random), moveLimit_(loadout.zoomScale) {
    scope_.every(breathCheck, [this] { checkBreath(); });
}

void Aim::onAimTouch(const Touch& touch) {
    if (touch.phase == Phase::began && !finger_) finger_ = {.id = touch.id, .at = touch.at};
    if (!finger_ || finger_->id != touch.id) return;
    if (touch.phase == Phase::moved && touch.at != finger_->at) drag(*finger_, touch.at);
    if (touch.isOver()) finger_.reset();
}

void Aim::drag(Finger& finger, Vec2 to) {
    const Vec2 from = std::exchange(finger.at, to);
    finger.restless = checksToRest;
    if (isGunDown || isRecoiling() || breath_.running()) return finger.anchor.reset();

    if (!finger.anchor) finger.anchor = {from, view_};
    const Vec2 wanted = finger.anchor->view + dragShift(to - finger.anchor->finger);
    if (moveLimit_.allowsX(wanted.x)) view_.x = wanted.x;
    if (moveLimit_.allowsY(wanted.y)) view_.y = wanted.y;
}

void Aim::checkBreath() {
    if (finger_ && finger_->restless > 0) --finger_->restless;
    const bool isStill = !isGunDown && !isRecoiling() && (!finger_ || finger_->restless == 0);
    if (!isStill) return breath_.cancel();
    if (!breath_.running()) startBreath();
}

void Aim::startBreath() {
    const Vec2 sway = breathSway(loadout_, random_);
    if (!moveLimit_.allowsX(view_.x + sway.x) || !moveLimit_.allowsY(view_.y + sway.y)) return;
    breath_ = glide(sway, breathLeg, [this] {
        breath_ = glide(breathSway(loadout_, random_) * -1, breathLeg, [this] { startBreath(); });
    });
}

// In automatic fire the kicks overlap, and each takes over from the swing back of the one before.
void Aim::playRecoil() {
    const GunRecord& gun = loadout_.gun;
    const Vec2 kick = Vec2{-gun.RecoilX, gun.RecoilY} * loadout_.zoomScale;
    breath_.cancel();
    kick_ = glide(moveLimit_.allowsY(view_.y + kick.y) ? kick : Vec2{}, 100ms, [this, kick, &gun] {
        settle_.cancel();
        settle_ = glide(kick * (-4.f / 3), millis(gun.RecoilY * 2.5),
                        [this, kick, &gun] { settle_ = glide(kick * 0.2f, millis(gun.RecoilY * 3), {}); });
    });
}

// Whatever moves the view by itself ends the drag so far; the finger goes on from where the view arrives.
Step Aim::glide(Vec2 shift, Millis time, Action then) {
    if (finger_) finger_->anchor.reset();
    return scope_.animate(view_, view_ + shift, {time, Easing::inOutQuad, std::move(then)});
}

}  // namespace kestan2::range
