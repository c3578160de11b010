#include "mechanics/belt.h"

namespace kestan2::mechanics {
namespace {

class BeltWork : public Mechanism {
public:
    BeltWork(Gun& gun, const Belt& belt)
        : gun_(gun), state_(gun.state), belt_(belt), part_(gun.parts[belt.part]) {
        gun.slideReturning.listen(gun.steps, [this](const SlideReturn&) { takeUp(); });
    }

    // The links are all alike, so the belt can go back by one as soon as it has moved by one.
    void pose() override { part_.shift(belt_.pitch * along_); }

private:
    void takeUp() {
        const int full = state_._gun_info.DefaultMagazineNum;
        if (state_._magazine_ammo_num >= full) return;
        state_._magazine_ammo_num = full;
        along_ = 0;
        move_ = gun_.steps.animate(along_, 1.f, {belt_.drawnIn, Easing::outQuad, [this] { along_ = 0; }});
    }

    Gun& gun_;
    GunState& state_;
    const Belt& belt_;
    Part& part_;

    // Of the pitch.
    float along_ = 0;
    Step move_;
};

}  // namespace

void install(Gun& gun, const Belt& belt) {
    gun.add<BeltWork>(belt);
}

}  // namespace kestan2::mechanics
