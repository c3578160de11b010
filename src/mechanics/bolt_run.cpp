#include "mechanics/bolt_run.h"

namespace kestan2::mechanics {
namespace {

class BoltRunWork : public Mechanism {
public:
    BoltRunWork(Gun& gun, const BoltRun& bolt)
        : gun_(gun),
          state_(gun.state),
          bolt_(bolt),
          trigger_(gun.parts["trigger"]),
          blow_(gun.cue("hammer_atack")) {
        gun.onTouch(trigger_.widenReach(), [this](const Touch& touch) {
            gun_.is_trigger_hold = !touch.isOver();
            if (touch.phase == Phase::began) pressTrigger();
            if (touch.isOver()) gun_.triggerReleased.dispatch();
        });
        gun.slideMoved.listen(gun.steps, [this](const SlideMove& move) {
            if (move.offset >= bolt_.cocksAt) state_._cockMode = CockMode::full;
        });
    }

    void pose() override {
        if (!gun_.is_trigger_hold) return;
        const bool blocked = state_.locked() && bolt_.pulledOnSafe;
        bolt_.blade.pose(trigger_, blocked ? *bolt_.pulledOnSafe : bolt_.pulled, gun_);
    }

private:
    // A pull during a run only keeps the chain of shots going; it starts no second one.
    void pressTrigger() {
        const bool trips =
            state_.triggerLive() || (bolt_.tripsWhileHeldOpen && state_.cocked() && !state_.locked());
        if (!trips || run_.running()) return;
        state_._cockMode = CockMode::down;
        shotsOfPull_ = 0;
        runBolt();
    }

    // As a tween it arrives after the action's return, which takes the same time, has ended.
    void runBolt() {
        run_ =
            gun_.steps.animate([](float) {}, {.time = bolt_.cycleTime, .onComplete = [this] { fireShot(); }});
        gun_.boltReleased.dispatch(bolt_.cycleTime);
    }

    void fireShot() {
        if (!state_._is_slide_return) return;
        if (!state_._is_ammo_loaded) {
            state_._cockMode = CockMode::down;
            return blow_();
        }
        state_._cockMode = CockMode::full;
        gun_.discharge();
        ++shotsOfPull_;
        if (runsOn() && state_._is_slide_return) runBolt();
    }

    bool runsOn() const {
        switch (state_._selectorMode) {
        case SelectorMode::full: return gun_.is_trigger_hold;
        case SelectorMode::burst: return shotsOfPull_ < bolt_.burstLength;
        default: return false;
        }
    }

    Gun& gun_;
    GunState& state_;
    const BoltRun& bolt_;
    Part& trigger_;
    Cue blow_;
    Step run_;
    int shotsOfPull_ = 0;
};

}  // namespace

void install(Gun& gun, const BoltRun& bolt) {
    gun.add<BoltRunWork>(bolt);
}

}  // namespace kestan2::mechanics
