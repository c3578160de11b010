#include "mechanics/puff.h"

namespace kestan2::mechanics {

Puffs::Puffs(Gun& gun, const std::vector<Puff>& puffs) : gun_(&gun) {
    const float forward = gun.rearward() > 0 ? 270 : 90;
    for (const Puff& puff : puffs) {
        const float direction = puff.rises ? puff.lean : puff.backward ? 360 - forward : forward;
        const Emitter emitter(gun.game.stage, puff.ridesOnGun ? gun.underlay : gun.screen.Help,
                              gun.game.random, {.at = puff.at, .direction = direction, .scale = puff.scale});
        emitters_.emplace_back(puff, emitter.attach(*puff.type, puff.emission));
    }
}

void Puffs::start(Vec2 shift) const {
    for (const auto& entry : emitters_) {
        const Puff& puff = entry.first;
        if (puff.isSmoke && !gun_->game.config.smoke) continue;
        entry.second.moveTo(puff.at + shift);
        for (int time = 0; time < puff.times; ++time) {
            gun_->steps.after(
                puff.after + puff.every * time, [emitter = entry.second] { emitter.start(); },
                Tweens::unseen);
        }
    }
}

}  // namespace kestan2::mechanics
