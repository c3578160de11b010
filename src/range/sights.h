#pragma once

#include "engine/audio.h"
#include "engine/particles.h"
#include "range/aim.h"
#include "range/visit.h"

namespace kestan2::range {

// What the player sees over the gun: the world, moved by the aim and magnified by the optic, and the sight
// picture in front of it. The gun begins lowered.
class Sights {
public:
    Sights(const Visit& visit, Aim& aim);
    Sights(const Sights&) = delete;
    Sights& operator=(const Sights&) = delete;

    // They come in pairs: the gun stays down until every reason for lowering it has ended.
    void lowerGun();
    void raiseGun();

    void showShot();
    // The front of the sight picture lags behind a swing. `motion` is the view's since the last call.
    void trail(Vec2 motion);

private:
    void pose() const;

    const Visit& visit_;
    Aim& aim_;
    ClipRef gun_up_, gun_down_;
    Node flash_, picture_, reticleAreaShadow_;
    Emitter SmokeBarrett_;
    Vec2 loweredPlace_;

    int reasonsToLower_ = 1;
    // From 0 at the eye to 1 out of sight.
    float lowered_ = 1;
    Step swing_, trail_;
    int steadyCount_ = 0;
};

}  // namespace kestan2::range
