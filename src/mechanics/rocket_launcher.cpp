#include "mechanics/rocket_launcher.h"

#include "mechanics/lockwork.h"

namespace kestan2::mechanics {
namespace {

constexpr Millis hammerReturn = 50ms;

class RocketLauncherWork : public Mechanism {
public:
    RocketLauncherWork(Gun& gun, const RocketLauncher& launcher)
        : gun_(gun),
          launcher_(launcher),
          trigger_(gun.parts["trigger"]),
          hammer_(launcher.hammerPivot ? &gun.parts["hammer"] : nullptr),
          projectile_(gun.parts["grenade"]),
          click_(gun.cue("hammer_atack")),
          motor_(gun.cue("fire2")),
          seated_(gun.cue("reload")) {
        gun.state._cockMode = CockMode::full;
        gun.state._is_ammo_loaded = true;
        gun.onTouch(trigger_.widenReach(), [this](const Touch& touch) { onTrigger(touch); });
    }

    void pose() override {
        if (gun_.is_trigger_hold) TriggerBlade{}.pose(trigger_, launcher_.triggerTravel, gun_);
        if (hammer_) hammer_->turn(hammerAngle_, *launcher_.hammerPivot);
        const Vec2 centre = projectile_.ink().centre();
        projectile_.show(!waiting_.running()).turn(turned_, centre).shift(away_);
    }

private:
    void onTrigger(const Touch& touch) {
        gun_.is_trigger_hold = !touch.isOver();
        if (touch.phase == Phase::began) {
            hammerTurn_.cancel();
            hammerAngle_ = launcher_.hammerSnap;
            fireShot();
        } else if (touch.isOver()) {
            hammerTurn_ = gun_.steps.animate(hammerAngle_, 0, {hammerReturn});
        }
    }

    // The hammer is heard on every press; only a seated projectile goes.
    void fireShot() {
        click_();
        if (!gun_.state._is_ammo_loaded) return;
        // The blast shakes the phone, though no stock is spent.
        if (gun_.game.config.vibrate) gun_.game.phone.vibrate();
        gun_.discharge();
        motor_();
        const float forward = -gun_.rearward();
        gun_.steps.animate(away_, {launcher_.flight * forward, 0},
                           {launcher_.flightTime, Easing::inQuad, [this] { reload(); }});
    }

    void reload() {
        waiting_ = gun_.steps.after(launcher_.waits, [this] {
            away_ = launcher_.appearsAt;
            turned_ = launcher_.appearsTurned;
            if (!launcher_.legs.empty()) {
                gun_.steps.animate(turned_, 0, {launcher_.legs.front().time, Easing::inOutQuad});
            }
            runLeg(0);
        });
    }

    void runLeg(std::size_t index) {
        if (index == launcher_.legs.size()) {
            gun_.state._is_ammo_loaded = true;
            return;
        }
        const RocketLauncher::Leg& leg = launcher_.legs[index];
        if (leg.seatHeard) gun_.steps.after(*leg.seatHeard, seated_);
        gun_.steps.animate(away_, leg.to,
                           {leg.time, Easing::inOutQuad, [this, index] { runLeg(index + 1); }});
    }

    Gun& gun_;
    const RocketLauncher& launcher_;
    Part& trigger_;
    Part* hammer_;
    Part& projectile_;
    Cue click_, motor_, seated_;

    float hammerAngle_ = 0;
    Step hammerTurn_;
    // Where the projectile is from home, and how it is turned.
    Vec2 away_;
    float turned_ = 0;
    // It has flown, and the next one is not yet in sight.
    Step waiting_;
};

}  // namespace

void install(Gun& gun, const RocketLauncher& launcher) {
    gun.add<RocketLauncherWork>(launcher);
}

}  // namespace kestan2::mechanics
