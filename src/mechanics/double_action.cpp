#include "mechanics/double_action.h"

namespace kestan2::mechanics {
namespace {

constexpr Millis pollPeriod = 15ms;
constexpr float triggerStep = 5;
constexpr Millis settleTime = 20ms;

class DoubleActionWork : public Mechanism {
public:
    DoubleActionWork(Gun& gun, const DoubleAction& action)
        : gun_(gun),
          state_(gun.state),
          action_(action),
          trigger_(action.trigger),
          hammer_(gun, action.hammer),
          blade_(gun.parts["trigger"]),
          locked_(gun.cue("locked")),
          clicking_(gun.cue("clicking")),
          blow_(gun.cue("hammer_atack")) {
        gun.onTouch(blade_.widenReach(), [this](const Touch& touch) {
            gun_.is_trigger_hold = !touch.isOver();
            if (touch.isOver()) gun_.triggerReleased.dispatch();
        });
        if (!action.release) {
            gun.onTouch(gun.parts["hammer"].widenReach(), [this](const Touch& touch) {
                is_hammer_hold_ = !touch.isOver() && !state_.locked();
            });
        }
        gun.decockAsked.listen(gun.steps, [this] { decock_pending_ = true; });
        gun.safetyTakenOff.listen(gun.steps, [this] {
            if (std::exchange(hammer_decocked_, false)) blow_();
        });
        gun.fired.listen(gun.steps, [this] {
            shot_in_pull_ = true;
            ++burstSoFar_;
        });
        gun.slideStopped.listen(gun.steps, [this] { continueBurst(); });
        gun.steps.every(pollPeriod, [this] { action_.release ? pollRelease() : pollTriggerHold(); });
        gun.steps.every(pollPeriod, [this] { pollHammer(); });
    }

    void pose() override {
        hammer_.pose();
        const float travel = !action_.release ? travel_ : gun_.is_trigger_hold ? action_.release->pulled : 0;
        blade_.turn(travel * gun_.rearward(), trigger_.pivot);
    }

private:
    // One shot at a time: a fall that is under way keeps the next poll from starting another.
    void pollRelease() {
        if (!gun_.is_trigger_hold) {
            shot_in_pull_ = locked_sounded_ = false;
            return;
        }
        const bool again = state_._selectorMode == SelectorMode::full || !shot_in_pull_;
        if (again && gun_.slideAtRest() && state_.triggerLive() && !fall_.running()) {
            fall_ = gun_.steps.after(action_.release->fallsAfter, [this] {
                if (gun_.state._is_slide_return) hammer_.fireShot();
            });
        }
        if (!std::exchange(locked_sounded_, true)) locked_();
    }

    void pollTriggerHold() {
        if (!gun_.is_trigger_hold) {
            shot_in_pull_ = locked_sounded_ = false;
            return restTrigger();
        }
        rest_.cancel();
        if (!gun_.slideAtRest()) {
            if (!std::exchange(locked_sounded_, true)) locked_();
            travel_ = trigger_.blockedAt;
        } else if (travel_ > trigger_.end) {
            advanceTrigger();
        }
    }

    void advanceTrigger() {
        travel_ -= triggerStep;
        if (!state_.cocked() && !state_.locked() && !hammer_.falling()) hammer_.rotatehammer({.times = 1});
        if (travel_ > trigger_.breaksAt) return;

        travel_ = trigger_.end;
        if (state_.locked() || shot_in_pull_) return;
        hammer_.drop();
    }

    // A burst runs to its end even when the trigger is let go.
    void continueBurst() {
        const bool bursting = state_._selectorMode == SelectorMode::burst && burstSoFar_ > 0;
        if (bursting && burstSoFar_ < action_.burstLength && state_.readyToFire()) return hammer_.drop();
        burstSoFar_ = 0;
    }

    void restTrigger() {
        const float rest = restingTravel();
        if (travel_ == rest || (rest_.running() && restTarget_ == rest)) return;
        rest_.cancel();
        restTarget_ = rest;
        rest_ = gun_.steps.animate(travel_, rest, {trigger_.restsIn, Easing::inOutQuad});
    }

    float restingTravel() const {
        if (trigger_.staysBackWhenDecocked && state_.locked()) {
            return hammer_decocked_ && travel_ < 0 ? trigger_.restAtFullCock : 0;
        }
        if (state_.cocked() || hammer_decocked_) return trigger_.restAtFullCock;
        return state_._cockMode == CockMode::half ? trigger_.restAtHalfCock : 0;
    }

    void pollHammer() {
        state_._cockMode = hammer_.notch();
        if (is_hammer_hold_) hammer_.rotatehammer();

        const bool part_held = gun_.slideHeld || gun_.is_trigger_hold || is_hammer_hold_;
        if (part_held || hammer_.turning() || hammer_.falling()) return;
        // With nothing to drop, the request lapses rather than wait for the next cocking.
        if (state_._cockMode == CockMode::down && gun_.slide_ready) decock_pending_ = false;
        decock_pending_ ? decock() : settle();
    }

    void decock() {
        if (!gun_.slideAtRest()) return;
        hammer_decocked_ = trigger_.staysBackWhenDecocked;
        hammer_.turnTo(0, {settleTime, Easing::inExpo, [this] {
                               decock_pending_ = false;
                               blow_();
                           }});
    }

    void settle() {
        const float notch = hammer_.angleOf(hammer_.notch());
        if (hammer_.angle() > notch) hammer_.turnTo(notch, {settleTime, Easing::inExpo, clicking_});
    }

    Gun& gun_;
    GunState& state_;
    const DoubleAction& action_;
    const DoubleAction::Trigger& trigger_;
    HammerWork hammer_;
    Part& blade_;
    Cue locked_, clicking_, blow_;

    float travel_ = 0;
    float restTarget_ = 0;
    Step rest_;
    Step fall_;
    int burstSoFar_ = 0;
    bool is_hammer_hold_ = false;
    bool shot_in_pull_ = false;
    bool locked_sounded_ = false;
    bool decock_pending_ = false;
    bool hammer_decocked_ = false;
};

}  // namespace

void install(Gun& gun, const DoubleAction& action) {
    gun.add<DoubleActionWork>(action);
}

}  // namespace kestan2::mechanics
