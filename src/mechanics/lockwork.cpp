#include "mechanics/lockwork.h"

namespace kestan2::mechanics {

void TriggerBlade::pose(Part& part, float travel, const Gun& gun) const {
    pivot ? part.turn(travel, *pivot) : part.shift({travel * gun.rearward(), 0});
}

HammerWork::HammerWork(Gun& gun, const Hammer& hammer, Action ticked)
    : gun_(gun),
      hammer_(hammer),
      ticked_(std::move(ticked)),
      part_(gun.parts["hammer"]),
      blow_(gun.cue("hammer_atack")) {
    gun.slideMoved.listen(gun.steps, [this](const SlideMove& move) { followSlide(move.kind); });
}

void HammerWork::followSlide(SlideMove::Kind kind) {
    switch (kind) {
    case SlideMove::Kind::back: return rotatehammer(hammer_.slideBack);
    case SlideMove::Kind::beyond: return rotatehammer(hammer_.slideBeyond);
    case SlideMove::Kind::creep: return;
    case SlideMove::Kind::forth:
        gun_.steps.every(
            hammer_.slideForth.period, [this] { rotatehammer_reverse(); }, hammer_.slideForth.times);
    }
}

void HammerWork::rotatehammer(Ticks ticks) {
    gun_.steps.every(
        ticks.period, [this] { rotatehammer(); }, ticks.times);
}

void HammerWork::rotatehammer() {
    if (angle_ < hammer_.cockedAt) jumpTo(angle_ + hammer_.step);
    if (ticked_) ticked_();
}

// Once the sear has caught, easing off the slide no longer lets the hammer down.
void HammerWork::rotatehammer_reverse() {
    if (angle_ < hammer_.cockedAt) jumpTo(angle_ - hammer_.step);
    if (ticked_) ticked_();
}

CockMode HammerWork::notch() const {
    if (angle_ >= hammer_.cockedAt) return CockMode::full;
    return hammer_.halfFrom && angle_ >= *hammer_.halfFrom ? CockMode::half : CockMode::down;
}

float HammerWork::angleOf(CockMode mode) const {
    return mode == CockMode::full ? hammer_.cockedAt : mode == CockMode::half ? halfCock : 0;
}

void HammerWork::drop() {
    if (falling()) return;
    turn_.cancel();
    fall_ = gun_.steps.every(10ms, [this] {
        angle_ -= hammer_.fallStep;
        if (angle_ <= 0) fireShot();
    });
}

void HammerWork::fireShot() {
    GunState& state = gun_.state;
    fall_.cancel();
    jumpTo(0);
    state._cockMode = CockMode::down;
    if (hammer_.heardInShot || !state._is_ammo_loaded) blow_();
    if (!state._is_ammo_loaded) return;

    if (hammer_.cockedByShot) {
        angle_ = hammer_.cockedAt;
        state._cockMode = CockMode::full;
    }
    gun_.discharge();
}

void HammerWork::turnTo(float target, Motion motion) {
    turn_.cancel();
    turn_ = gun_.steps.animate(angle_, target, std::move(motion));
}

void HammerWork::jumpTo(float angle) {
    turn_.cancel();
    angle_ = angle;
}

// A wavering pull can count below 0, but the hammer rests on the frame.
void HammerWork::pose() {
    part_.turn(std::max(angle_, 0.f) * gun_.rearward(), hammer_.pivot);
}

}  // namespace kestan2::mechanics
