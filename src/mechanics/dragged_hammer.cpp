#include "mechanics/dragged_hammer.h"

namespace kestan2::mechanics {
namespace {

constexpr Millis triggerEase = 100ms;

class DraggedHammerWork : public Mechanism {
public:
    DraggedHammerWork(Gun& gun, const DraggedHammer& hammer)
        : gun_(gun),
          state_(gun.state),
          hammer_(hammer),
          spur_(gun.parts["hammer"]),
          trigger_(gun.parts["trigger"]),
          cock_(gun.cue("hammer_cock")),
          blow_(gun.cue("hammer_atack")),
          locked_(gun.cue("locked")) {
        gun.onTouch(spur_, [this](const Touch& touch) { onHammerTouch(touch); });
        gun.onTouch(trigger_.widenReach(), [this](const Touch& touch) {
            if (touch.phase == Phase::began) pressTrigger();
            if (touch.isOver()) pull_ = 0;
        });
    }

    void pose() override {
        spur_.turn(angle_, hammer_.pivot);
        hammer_.blade.pose(trigger_, pull_ != 0 ? pull_ : easedPull_, gun_);
    }

private:
    void onHammerTouch(const Touch& touch) {
        if (turn_.running()) return;
        if (touch.phase == Phase::began && state_.cocked()) lower();
        const bool drawnBack =
            touch.phase == Phase::moved && (touch.at.x - touch.start.x) * gun_.rearward() > 0;
        if (drawnBack && !state_.cocked()) cock();
    }

    void cock() {
        turnTo(hammer_.cockedAngle, [this] {
            state_._cockMode = CockMode::full;
            gun_.hammerCocked.dispatch();
        });
    }

    // The trigger is held back while the thumb eases the hammer down.
    void lower() {
        gun_.steps.animate(easedPull_, hammer_.pulled, {triggerEase, Easing::inOutQuad});
        gun_.steps.after(hammer_.turnsIn, [this] {
            gun_.steps.animate(easedPull_, 0, {triggerEase, Easing::inOutQuad});
        });
        turnTo(0, [this] { state_._cockMode = CockMode::down; });
    }

    void turnTo(float angle, Action arrived) {
        cock_();
        turn_ = gun_.steps.animate(angle_, angle, {hammer_.turnsIn, Easing::inOutQuad, std::move(arrived)});
    }

    void pressTrigger() {
        const bool live = state_.triggerLive() && !gun_.unlatched && !gun_.breechOpen;
        pull_ = live ? hammer_.pulled : hammer_.refused;
        if (!live) return locked_();

        turn_.cancel();
        angle_ = 0;
        state_._cockMode = CockMode::down;
        blow_();
        gun_.hammerFell.dispatch();
    }

    Gun& gun_;
    GunState& state_;
    const DraggedHammer& hammer_;
    Part& spur_;
    Part& trigger_;
    Cue cock_, blow_, locked_;

    float angle_ = 0;
    float pull_ = 0;
    float easedPull_ = 0;
    Step turn_;
};

}  // namespace

void install(Gun& gun, const DraggedHammer& hammer) {
    gun.add<DraggedHammerWork>(hammer);
}

}  // namespace kestan2::mechanics
