#include "mechanics/lever.h"

namespace kestan2::mechanics {
namespace {

constexpr Millis strokeTime = 100ms;

class LeverWork : public Mechanism {
public:
    LeverWork(Gun& gun, const Lever& lever)
        : gun_(gun),
          state_(gun.state),
          lever_(lever),
          part_(gun.parts[lever.images.empty() ? lever.part : lever.images.front()]),
          images_(gun.parts.all(lever.images)),
          click_(gun.cue(lever.clicksAt == Lever::Moment::never ? "" : "clicking")),
          angle_(lever.positions.front().angle),
          shift_(lever.positions.front().shift),
          width_(lever.positions.front().width) {
        publish();
        for (Part& part : images_.empty() ? PartList{part_} : images_) {
            gun.onTouch(part, [this](const Touch& touch) { onTouch(touch); });
        }
        if (lever.restsOnRebuild) {
            gun.rebuilt.listen(gun.steps, [this] { rest(); });
        }
        if (lever.decocksAfter) {
            gun.slideReturning.listen(gun.steps, [this](const SlideReturn& slide) {
                if (slide.goesHome && state_.locked()) gun_.decockAsked.dispatch();
            });
        }
    }

    void pose() override {
        if (images_.empty()) {
            if (width_ != 1) part_.stretch({width_, 1}, lever_.pivot);
            part_.turn(angle_, lever_.pivot).shift(shift_);
            return;
        }
        for (int index = 0; index < std::ssize(images_); ++index) {
            images_[static_cast<std::size_t>(index)].get().show(index == position_);
        }
    }

private:
    const Lever::Position& at(int index) const { return lever_.positions[static_cast<std::size_t>(index)]; }
    bool exists(int index) const { return index >= 0 && index < std::ssize(lever_.positions); }

    bool free() const {
        switch (lever_.needs) {
        case Lever::Needs::nothing: return true;
        case Lever::Needs::slideReady: return gun_.slide_ready;
        case Lever::Needs::slideForward: return state_._is_slide_return;
        case Lever::Needs::slideAtRest: return gun_.slideAtRest();
        }
        return true;
    }

    void onTouch(const Touch& touch) {
        if (touch.phase == Phase::began) spent_ = stroked_ = false;
        if (turn_.running() || spent_ || !free()) return;

        if (lever_.advancedBy == Gesture::tap) {
            if (touch.phase == Phase::began) walk();
        } else if (touch.phase == Phase::moved && touch.at.y != touch.start.y) {
            const Gesture drag = touch.at.y < touch.start.y ? Gesture::up : Gesture::down;
            push(drag == lever_.advancedBy ? 1 : -1);
        }
    }

    void walk() {
        if (!exists(position_ + heading_)) heading_ = -heading_;
        turnTo(position_ + heading_);
    }

    void push(int direction) {
        if (exists(position_ + direction)) {
            spent_ = lever_.oncePerTouch;
            turnTo(position_ + direction);
        } else if (direction < 0 && lever_.decockStroke && !std::exchange(stroked_, true)) {
            stroke();
        }
    }

    void turnTo(int index) {
        const bool locks = at(index).safety == SafetyMode::lock;
        if (lever_.clicksAt == Lever::Moment::start) click_();
        if (locks && lever_.locksOnlyWhenCocked && !(state_.cocked() && state_._is_slide_return)) return;

        position_ = index;
        if (lever_.actsAt == Lever::Moment::start) publish();
        turn_ = moveTo(at(index), {lever_.turnsIn, Easing::inQuad, [this] { arrive(); }});
        if (locks && lever_.decocksAfter) {
            gun_.steps.after(*lever_.decocksAfter, [this] { gun_.decockAsked.dispatch(); });
        }
    }

    void arrive() {
        if (lever_.clicksAt == Lever::Moment::end) click_();
        publish();
    }

    void publish() {
        const bool wasLocked = state_.locked();
        state_._safetyMode = at(position_).safety.value_or(state_._safetyMode);
        state_._selectorMode = at(position_).selector.value_or(state_._selectorMode);
        if (wasLocked && !state_.locked()) gun_.safetyTakenOff.dispatch();
    }

    void rest() {
        turn_.cancel();
        position_ = 0;
        heading_ = 1;
        angle_ = at(0).angle;
        shift_ = at(0).shift;
        width_ = at(0).width;
        publish();
    }

    void stroke() {
        const auto springBack = [this] {
            gun_.decockAsked.dispatch();
            turn_ = moveTo(at(position_), {strokeTime, Easing::inQuad});
        };
        turn_ = moveTo({.angle = *lever_.decockStroke, .shift = shift_, .width = width_},
                       {strokeTime, Easing::outQuad, springBack});
    }

    Step moveTo(const Lever::Position& target, Motion motion) {
        return gun_.steps.animate(
            [this, fromAngle = angle_, fromShift = shift_, fromWidth = width_, toAngle = target.angle,
             toShift = target.shift, toWidth = target.width](float t) {
                angle_ = t == 1 ? toAngle : fromAngle + (toAngle - fromAngle) * t;
                shift_ = t == 1 ? toShift : fromShift + (toShift - fromShift) * t;
                width_ = t == 1 ? toWidth : fromWidth + (toWidth - fromWidth) * t;
            },
            std::move(motion));
    }

    Gun& gun_;
    GunState& state_;
    const Lever& lever_;
    Part& part_;
    PartList images_;
    Cue click_;

    float angle_;
    Vec2 shift_;
    float width_;
    int position_ = 0;
    // The way that the next tap takes it.
    int heading_ = 1;
    // What the present touch has already done.
    bool spent_ = false;
    bool stroked_ = false;
    Step turn_;
};

}  // namespace

void install(Gun& gun, const Lever& lever) {
    gun.add<LeverWork>(lever);
}

}  // namespace kestan2::mechanics
