#include "mechanics/barrel.h"

namespace kestan2::mechanics {
namespace {

constexpr float fullTilt = 1;
// The slide's further travel that tilts the barrel fully.
constexpr float tiltTravel = 50;

class BarrelWork : public Mechanism {
public:
    BarrelWork(Gun& gun, const Barrel& barrel)
        : gun_(gun), barrel_(barrel), parts_(gun.parts.all(barrel.parts)) {
        gun.slideMoved.listen(gun.steps, [this](const SlideMove& move) { follow(move); });
        gun.fired.listen(gun.steps, [this] {
            return_.cancel();
            stance_ = {barrel_.travel, fullTilt};
            if (barrel_.onlyRecoils) comeHome();
        });
        gun.slideReturning.listen(gun.steps, [this](const SlideReturn& slide) {
            if (slide.goesHome && !barrel_.onlyRecoils) comeHome();
        });
    }

    void pose() override {
        for (Part& part : parts_) {
            if (barrel_.tiltsAbout) part.turn(stance_.rise * gun_.rearward(), *barrel_.tiltsAbout);
            part.shift({stance_.back * gun_.rearward(), 0});
        }
    }

private:
    void comeHome() { return_ = gun_.steps.animate(stance_, {}, {barrel_.returnsIn, Easing::inExpo}); }

    void follow(const SlideMove& move) {
        if (barrel_.onlyRecoils) return;
        return_.cancel();
        if (!barrel_.tiltsAbout) {
            stance_.back = std::min(stance_.back + 1, barrel_.travel);
        } else if (gun_.state._is_slide_return) {
            stance_ = {std::min(move.offset, barrel_.travel),
                       std::clamp((move.offset - barrel_.travel) / tiltTravel, 0.f, fullTilt)};
        }
    }

    Gun& gun_;
    const Barrel& barrel_;
    PartList parts_;
    Stance stance_;
    Step return_;
};

}  // namespace

void install(Gun& gun, const Barrel& barrel) {
    gun.add<BarrelWork>(barrel);
}

}  // namespace kestan2::mechanics
