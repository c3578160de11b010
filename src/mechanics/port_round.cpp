#include "mechanics/port_round.h"

namespace kestan2::mechanics {
namespace {

class PortRoundWork : public Mechanism {
public:
    PortRoundWork(Gun& gun, const PortRound& round) : gun_(gun), round_(round), part_(gun.parts[round.part]) {
        gun.fired.listen(gun.steps, [this] { seen_ = false; });
        gun.roundPulledOut.listen(gun.steps, [this](float) { seen_ = false; });
        gun.slideReturning.listen(gun.steps, [this](const SlideReturn& slide) {
            if (!slide.goesHome || !gun_.state._is_ammo_loaded || std::exchange(seen_, true)) return;
            const Millis time = std::max(slide.time - round_.ahead, round_.ahead);
            drop_ = round_.risesBy;
            rise_ = gun_.steps.animate(drop_, 0.f, {time, Easing::linear});
        });
    }

    void pose() override { part_.shift({0, drop_}).show(gun_.state._is_ammo_loaded); }

private:
    Gun& gun_;
    const PortRound& round_;
    Part& part_;

    // It has been in view since it was chambered.
    bool seen_ = false;
    float drop_ = 0;
    Step rise_;
};

}  // namespace

void install(Gun& gun, const PortRound& round) {
    gun.add<PortRoundWork>(round);
}

}  // namespace kestan2::mechanics
