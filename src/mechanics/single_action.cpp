#include "mechanics/single_action.h"

namespace kestan2::mechanics {
namespace {

// How long a striker's trigger takes to come forward once the slide has cocked it.
constexpr Millis triggerReset = 200ms;

class SingleActionWork : public Mechanism {
public:
    SingleActionWork(Gun& gun, const SingleAction& action)
        : gun_(gun),
          state_(gun.state),
          action_(action),
          hammer_(gun, action.hammer, [this] { catchInNotch(); }),
          trigger_(gun.parts["trigger"]),
          pressedTrigger_(gun.parts.has("trigger_on") ? &gun.parts["trigger_on"] : nullptr),
          locked_(gun.cue("locked")),
          cock_(gun.cue(action.thumb ? "hammer_cock" : "")),
          travel_(action.trigger.uncockedRest) {
        const auto onTrigger = [this](const Touch& touch) {
            if (touch.phase == Phase::began) pressTrigger();
            if (touch.isOver()) releaseTrigger();
        };
        gun.onTouch(trigger_.widenReach(), onTrigger);
        if (pressedTrigger_) gun.onTouch(pressedTrigger_->widenReach(), onTrigger);
        if (action.thumb) {
            gun.onTouch(gun.parts["hammer"].widenReach(), [this](const Touch& touch) {
                if (touch.phase == Phase::ended) thumbHammer();
            });
        }
        if (action.gripSafety) {
            gun.onTouch(gun.parts["gripsafety"], [this](const Touch& touch) { gripHeld_ = !touch.isOver(); });
        }
        if (action.automaticPoll) gun.steps.every(*action.automaticPoll, [this] { pollTriggerHold(); });
        gun.slideReturning.listen(
            gun.steps, [this](const SlideReturn&) { hammer_.jumpTo(hammer_.angleOf(state_._cockMode)); });
    }

    void pose() override {
        hammer_.pose();
        const bool lowering = hammer_.turning();
        const float travel = lowering ? action_.thumb->triggerTravel : travel_;
        action_.trigger.blade.pose(trigger_, travel, gun_);
        if (pressedTrigger_) {
            trigger_.show(!gun_.is_trigger_hold);
            action_.trigger.blade.pose(pressedTrigger_->show(gun_.is_trigger_hold), travel, gun_);
        }
        if (action_.gripSafety && (gripHeld_ || gun_.is_trigger_hold || lowering)) {
            gun_.parts["gripsafety"].turn(action_.gripSafety->angle, action_.gripSafety->pivot);
        }
    }

private:
    bool automatic() const { return state_._selectorMode == SelectorMode::full; }

    // A notch that has been reached holds, however far the hammer is eased off again.
    void catchInNotch() {
        if (hammer_.notch() <= state_._cockMode) return;
        state_._cockMode = hammer_.notch();
        if (!gun_.is_trigger_hold) restTrigger(triggerReset);
    }

    void pressTrigger() {
        using enum SingleAction::Trigger::Slack;
        if (gun_.recoil_running) return;
        gun_.is_trigger_hold = true;
        springBack_.cancel();

        const bool slack = action_.trigger.slack == (state_.locked() ? onSafe : offSafe);
        const bool goesThrough = state_.triggerLive() || slack;
        travel_ += goesThrough ? action_.trigger.pulled : action_.trigger.refused;
        if (!goesThrough) locked_();
        if (state_.triggerLive() && !automatic()) hammer_.drop();
    }

    void releaseTrigger() {
        gun_.is_trigger_hold = false;
        restTrigger(action_.trigger.springsBackIn);
    }

    void restTrigger(Millis time) {
        springBack_.cancel();
        springBack_ = gun_.steps.animate(travel_, state_.cocked() ? 0 : action_.trigger.uncockedRest, {time});
    }

    void pollTriggerHold() {
        if (automatic() && gun_.is_trigger_hold && state_.triggerLive() && gun_.slide_ready) {
            hammer_.fireShot();
        }
    }

    void thumbHammer() {
        cock_();
        if (state_.cocked()) {
            if (!state_.locked()) decockhammer();
            return;
        }
        const float target =
            hammer_.angleOf(state_._cockMode == CockMode::half ? CockMode::full : CockMode::half);
        hammer_.rotatehammer(
            {.times = std::max(1, static_cast<int>((target - hammer_.angle()) / action_.hammer.step))});
    }

    // The gun counts as cocked until the hammer is down. A shot meanwhile ends the lowering.
    void decockhammer() {
        hammer_.turnTo(0, {action_.thumb->lowersIn, action_.thumb->easing,
                           [this] { state_._cockMode = CockMode::down; }});
    }

    Gun& gun_;
    GunState& state_;
    const SingleAction& action_;
    HammerWork hammer_;
    Part& trigger_;
    Part* pressedTrigger_;
    Cue locked_, cock_;

    float travel_;
    bool gripHeld_ = false;
    Step springBack_;
};

}  // namespace

void install(Gun& gun, const SingleAction& action) {
    gun.add<SingleActionWork>(action);
}

}  // namespace kestan2::mechanics
