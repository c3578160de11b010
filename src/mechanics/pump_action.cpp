#include "mechanics/pump_action.h"

#include <limits>

namespace kestan2::mechanics {
namespace {

// How far off home a fore-end that is not home counts as drawn, at the least.
constexpr float offHome = 1;

class PumpActionWork : public Mechanism {
public:
    PumpActionWork(Gun& gun, const PumpAction& pump)
        : gun_(gun),
          state_(gun.state),
          pump_(pump),
          foreEnd_(gun.parts.all(pump.foreEnd)),
          bolt_(gun.parts.all(pump.bolt)),
          trigger_(gun.parts["trigger"]),
          firstPull_(gun.cue("slide_pull1")),
          secondPull_(gun.cue("slide_pull2")),
          push_(gun.cue("slide_push1")),
          locked_(gun.cue("locked")),
          blow_(gun.cue("hammer_atack")) {
        gun.cycledByHand = true;
        gun.onTouch(foreEnd_.front(), [this](const Touch& touch) { onForeEnd(touch); });
        gun.onTouch(trigger_.widenReach(), [this](const Touch& touch) { onTrigger(touch); });
        gun.cycled.listen(gun.steps, [this] { cycleByShot(); });
        if (const auto& self = pump.selfLoading) {
            switches_ = gun.parts.all({self->pumpImage, self->selfImage});
            for (Part& image : switches_) {
                gun.onTouch(image, [this](const Touch& touch) {
                    if (touch.phase == Phase::ended) flipSwitch();
                });
            }
        }
        publish();
    }

    void pose() override {
        const Vec2 ride{offset_ * gun_.rearward(), 0};
        for (Part& part : foreEnd_) part.ride(ride);
        for (Part& part : bolt_) part.ride({std::max(offset_, 0.f) * gun_.rearward(), 0});
        for (std::size_t each = 0; each < switches_.size(); ++each) {
            switches_[each].get().show(static_cast<std::size_t>(selfLoading_) == each).ride(ride);
        }
        pump_.trigger.blade.pose(trigger_, angle_, gun_);
        if (const auto& jolt = pump_.jolt) {
            gun_.parts[jolt->part].turn(jolt->angle * jolted_, jolt->pivot).shift(jolt->shift * jolted_);
        }
    }

private:
    float home() const { return selfLoading_ ? pump_.selfLoading->home : 0; }
    bool isHome(float offset) const {
        return offset == 0 || (pump_.selfLoading && offset == pump_.selfLoading->home);
    }
    float restAngle() const { return state_.cocked() ? pump_.trigger.cocked : 0; }

    // A touch that came down during a loading is ignored to its end, so that the fore-end never jumps.
    void onForeEnd(const Touch& touch) {
        if (touch.phase == Phase::began) {
            dragging_ = !state_.loadingByHand;
            if (dragging_) switchShift_.cancel();
            startOffset_ = offset_;
            moves_ = 0;
            // A stroke that starts behind the first sound's place does not make it.
            firstHeard_ = offset_ > pump_.firstSoundAt;
        }
        if (!dragging_) return;
        gun_.slideHeld = !touch.isOver();
        if (touch.isOver()) {
            dragging_ = false;
        } else if (touch.phase == Phase::moved) {
            const float travelled = (touch.at.x - touch.start.x) * gun_.rearward();
            const float speed = moves_ == 0 ? std::numeric_limits<float>::infinity() : travelled / moves_;
            ++moves_;
            moveTo(std::clamp(startOffset_ + travelled, home(), pump_.travel), speed);
        }
    }

    void moveTo(float offset, float speed) {
        offset_ = offset;
        if (offset > pump_.firstSoundAt && !std::exchange(firstHeard_, true)) firstPull_();
        if (offset == pump_.travel) {
            atRear_ = true;
            atHome_ = false;
            state_._cockMode = CockMode::full;
            angle_ = pump_.trigger.cocked;
        } else if (isHome(offset)) {
            atHome_ = true;
            atRear_ = false;
            comeHome();
        } else {
            atHome_ = atRear_ = false;
        }
        if (offset > pump_.secondSoundAt && std::exchange(secondArmed_, false)) {
            secondPull_();
            pushArmed_ = true;
        }
        if (offset > pump_.extractsAt && !std::exchange(slide_cycled_, true)) extract(speed);
        publish();
    }

    void comeHome() {
        if (std::exchange(pushArmed_, false)) {
            push_();
            secondArmed_ = true;
        }
        if (!std::exchange(slide_cycled_, false)) return;
        gun_.in_fire_cycle = false;
        feed();
    }

    // What the chamber holds goes out: a hull, or a live shell that the stock still counts.
    void extract(float speed) {
        if (state_._is_ammo_loading) {
            state_._is_ammo_loaded ? gun_.roundPulledOut.dispatch(speed) : gun_.casePulledOut.dispatch(speed);
        }
        state_._is_ammo_loaded = state_._is_ammo_loading = false;
    }

    void feed() {
        if (state_._magazine_ammo_num == 0) return;
        --state_._magazine_ammo_num;
        state_._is_ammo_loaded = state_._is_ammo_loading = true;
    }

    void onTrigger(const Touch& touch) {
        if (touch.phase == Phase::began) {
            gun_.is_trigger_hold = true;
            // The fore-end home closes the action, so the shared test holds it too.
            if (state_.triggerLive()) {
                angle_ += pump_.trigger.pulled;
                gun_.steps.after(pump_.fallsIn, [this] { fireShot(); });
            } else {
                locked_();
                angle_ += pump_.trigger.refused;
            }
        }
        if (touch.isOver()) {
            gun_.is_trigger_hold = false;
            angle_ = restAngle();
        }
    }

    // The hammer falls. A live shell fires and leaves its hull in the chamber.
    void fireShot() {
        state_._cockMode = CockMode::down;
        blow_();
        if (!state_._is_ammo_loaded) return;
        angle_ = 0;
        gun_.in_fire_cycle = true;
        if (const auto& jolt = pump_.jolt) {
            jolted_ = 1;
            gun_.steps.animate(jolted_, 0.f, {jolt->time, Easing::inExpo});
        }
        gun_.discharge();
        publish();
    }

    // Set to load itself, the shot throws its hull out, chambers the next shell and cocks the action.
    void cycleByShot() {
        state_._is_ammo_loading = false;
        feed();
        state_._cockMode = CockMode::full;
        angle_ = pump_.trigger.cocked;
    }

    // Carrying the fore-end to where the switch sets it is no stroke: it feeds nothing.
    void flipSwitch() {
        selfLoading_ = !selfLoading_;
        gun_.cycledByHand = !selfLoading_;
        switchShift_ = gun_.steps.animate(
            offset_, home(), {pump_.selfLoading->shiftsIn, Easing::inOutQuad, [this] { publish(); }});
        publish();
    }

    // Off home it counts as drawn however near it stands, since the switch can carry it to the home place
    // without bringing it home.
    void publish() {
        state_._is_slide_return = atHome_;
        gun_.bolt = {.drawn = atHome_ ? 0 : std::max(offHome, offset_ - home()), .back = atRear_};
    }

    Gun& gun_;
    GunState& state_;
    const PumpAction& pump_;
    PartList foreEnd_, bolt_, switches_;
    Part& trigger_;
    Cue firstPull_, secondPull_, push_, locked_, blow_;

    // Behind home.
    float offset_ = 0;
    bool atHome_ = true;
    bool atRear_ = false;
    // This stroke has thrown out what the chamber held.
    bool slide_cycled_ = false;
    bool selfLoading_ = false;
    float angle_ = 0;
    float jolted_ = 0;
    // The switch carrying the fore-end to where it sets it, until a hand takes it.
    Step switchShift_;

    // The touch on the fore-end.
    bool dragging_ = false;
    float startOffset_ = 0;
    int moves_ = 0;
    bool firstHeard_ = false;
    // The stop at the rear is heard once a stroke, and the push home once after it.
    bool secondArmed_ = true;
    bool pushArmed_ = false;
};

}  // namespace

void install(Gun& gun, const PumpAction& pump) {
    gun.add<PumpActionWork>(pump);
}

}  // namespace kestan2::mechanics
