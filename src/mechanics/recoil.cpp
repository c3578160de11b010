#include "mechanics/recoil.h"

namespace kestan2::mechanics {
namespace {

constexpr Millis kickTime = 40ms;
constexpr Millis tickTime = 10ms;

bool automatic(const Gun& gun) {
    return gun.state._selectorMode == SelectorMode::full;
}

void playRecoil(Gun& gun, const Recoil& recoil) {
    const Stance kicked{gun.stance.back + recoil.kick.back,
                        recoil.kick.rise + (recoil.riseAddsUp ? gun.stance.rise : 0)};
    gun.recoil_running = recoil.blocksTrigger;
    gun.moveStance({{kicked, kickTime, Easing::outQuad}, recoil.overshoot, {{}, recoil.restsIn}},
                   [&gun](std::size_t leg) {
                       if (leg == 1) gun.recoil_running = false;
                   });
}

void playRecoil(Gun& gun, const Recoil::Automatic& recoil) {
    Stance kicked = gun.stance + recoil.kick;
    if (gun.stance.rise > recoil.kick.rise) {
        kicked.rise = gun.game.random.between(recoil.dancesFrom, recoil.dancesTo);
    }
    gun.moveStance({{kicked, kickTime, Easing::outQuad}, {{}, recoil.restsIn}});
}

void playRecoil(Gun& gun, const TickRecoil& recoil) {
    gun.steps.after(tickTime, [&] {
        gun.moveStance({});
        gun.stance = gun.stance + recoil.kick;
    });
    gun.steps.after(2 * tickTime, [&] {
        gun.stance = gun.stance - recoil.kick * 0.5f;
        if (!automatic(gun) || recoil.mounted) {
            gun.moveStance({{{}, recoil.singleRestsIn, Easing::outQuad}});
        } else if (!gun.is_trigger_hold) {
            gun.moveStance({{{}, recoil.automaticRestsIn}});
        }
    });
}

}  // namespace

void install(Gun& gun, const Recoil& recoil) {
    gun.fired.listen(gun.steps, [&] {
        if (automatic(gun) && recoil.automatic) return playRecoil(gun, *recoil.automatic);
        playRecoil(gun, recoil);
    });
}

void install(Gun& gun, const TickRecoil& recoil) {
    gun.fired.listen(gun.steps, [&] { playRecoil(gun, recoil); });
    gun.triggerReleased.listen(gun.steps, [&] {
        if (automatic(gun)) gun.moveStance({{{}, recoil.automaticRestsIn}});
    });
}

}  // namespace kestan2::mechanics
