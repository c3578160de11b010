#include "mechanics/rotary_barrel.h"

#include "mechanics/gun_definition.h"

namespace kestan2::mechanics {
namespace {

// The spin sounds are cut short by the next press or release, but never with a click.
constexpr Millis spinSoundCut = 30ms;

// A motor sound that a later one stops.
class MotorSound {
public:
    MotorSound(Gun& gun, std::string_view stem)
        : sound_(gun.game.sound), clip_(gun.game.sound.loadGunSound(gun.definition.id, stem)) {}

    void play() {
        stop();
        channel_ = sound_.playSound(clip_);
    }
    void stop() { sound_.stopSound(std::exchange(channel_, Channel::none), spinSoundCut); }

private:
    Sound& sound_;
    ClipRef clip_;
    Channel channel_ = Channel::none;
};

class RotaryBarrelWork : public Mechanism {
public:
    RotaryBarrelWork(Gun& gun, const RotaryBarrel& barrel)
        : gun_(gun),
          barrel_(barrel),
          cluster_(gun.parts[barrel.cluster]),
          belt_(gun.parts[barrel.belt]),
          beltAdvanced_(gun.parts[barrel.beltAdvanced]),
          spinUp_(gun, barrel.spinUp),
          spinDown_(gun, barrel.spinDown) {
        // Nothing of the gun ever stands in the way of the next round.
        GunState& state = gun.state;
        state._cockMode = CockMode::full;
        state._is_ammo_loaded = true;
        state._is_slide_return = true;

        gun.onTouch(gun.parts["trigger"], [this](const Touch& touch) { onTrigger(touch); });
        gun.rebuilt.listen(gun.steps, [this] {
            cluster_.node().setFrameSize(barrel_.frameSize);
            frame_ = 0;
            advanced_ = false;
        });
        gun.steps.every(barrel.period, [this] { poll(); });
    }

    void pose() override {
        cluster_.node().setFrame(frame_);
        belt_.show(!advanced_);
        beltAdvanced_.show(advanced_);
    }

private:
    // A touch that is cancelled lets go of the trigger as surely as one that ends.
    void onTrigger(const Touch& touch) {
        if (touch.phase == Phase::began) {
            gun_.is_trigger_hold = true;
            spinDown_.stop();
            spinUp_.play();
        } else if (touch.isOver() && std::exchange(gun_.is_trigger_hold, false)) {
            spinUp_.stop();
            spinDown_.play();
            advanced_ = false;
        }
    }

    void poll() {
        if (gun_.is_trigger_hold) {
            turn();
            ++spin_count_;
        } else if (spin_count_ > barrel_.coastsAfter) {
            spin_count_ = 0;
            startCoast();
        }
    }

    // A new coast takes the place of one that is still running, so the cluster never turns faster for it.
    void startCoast() {
        const RotaryBarrel::Coast& coast = barrel_.coast;
        coast_.cancel();
        coast_ = gun_.steps.after(coast.after - coast.every, [this, coast] {
            coast_ = gun_.steps.every(
                coast.every, [this] { turn(); }, coast.frames);
        });
    }

    // One frame on; with the trigger held, one round.
    void turn() {
        frame_ = (frame_ + 1) % barrel_.frames;
        if (!gun_.is_trigger_hold) return;
        gun_.discharge();
        gun_.state._is_ammo_loaded = true;
        advanced_ = !advanced_;
    }

    Gun& gun_;
    const RotaryBarrel& barrel_;
    Part& cluster_;
    Part& belt_;
    Part& beltAdvanced_;
    MotorSound spinUp_, spinDown_;

    int frame_ = 0;
    bool advanced_ = false;
    // Held polls since the last coast.
    int spin_count_ = 0;
    Step coast_;
};

}  // namespace

void install(Gun& gun, const RotaryBarrel& barrel) {
    gun.add<RotaryBarrelWork>(barrel);
}

}  // namespace kestan2::mechanics
