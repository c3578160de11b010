#pragma once

#include "engine/signal.h"
#include "range/field.h"
#include "range/sights.h"

namespace kestan2::range {

// The gun in the player's hands: it fires, cycles and reloads, and tells what each round has struck. What
// that is worth is for its listeners to say.
class Weapon {
public:
    Weapon(const Visit& visit, const Field& field);
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    // Brings it up to the eye for the round.
    void start();

    // The trigger has been pulled through; this may be told many times in one pull.
    void pullTrigger();
    void releaseTrigger();
    void turnSelector();
    void reload();
    void lowerGun() { sights_.lowerGun(); }
    void raiseGun() { sights_.raiseGun(); }

    const Ammunition& ammunition() const { return ammunition_; }
    FireMode fireMode() const { return selector_.fireMode(); }
    bool isGunDown() const { return aim_.isGunDown; }
    bool isReloading() const { return reloading_.running(); }
    // The last shot has left nothing to chamber, and no reload has helped since.
    bool hasRunDry() const { return hasRunDry_; }

    Signal<> fired, reloadBegan;
    // At the moment of the shot, before the impact can be seen.
    Signal<TargetHit> struckTarget;
    Signal<WallHit> struckWall;

private:
    struct Sounds {
        explicit Sounds(const Visit& visit);

        ClipRef soundFire, soundSlidePush, clicking, mag_range, shootingLoad;
    };

    struct Pull {
        bool isTriggerPulled = false;
        bool isClicked = false;
        int burstCount = 0;
        Step triggerTimer;
    };

    void calcHitPoint();
    void autoFire();
    void fireRound();
    void strike();
    void chamberRound();
    void play(const ClipRef& clip) const;

    const Visit& visit_;
    const Field& field_;
    const Sounds sounds_;
    Aim aim_;
    Sights sights_;
    Ammunition ammunition_;
    FireSelector selector_;
    ShotPoints shotPoints_;
    Vec2 lastView_;
    Pull pull_;
    // The round in flight, for as long as `shotWindow_` runs.
    Shot shot_;
    Step shotWindow_, reloading_;
    bool hasRunDry_ = false;
};

}  // namespace kestan2::range
