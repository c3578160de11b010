#include "mechanics/hand_loading.h"

namespace kestan2::mechanics {
namespace {

class HandLoadingWork : public Mechanism {
public:
    HandLoadingWork(Gun& gun, const HandLoading& loading)
        : gun_(gun),
          state_(gun.state),
          loading_(loading),
          round_(gun.parts[loading.round]),
          inserted_(gun.cue(loading.sound)),
          station_(loading.from) {
        gun.onTouch(gun.parts[loading.control], [this](const Touch& touch) {
            if (touch.phase == Phase::ended) begin();
        });
    }

    void pose() override {
        round_.turn(station_.angle, round_.ink().centre()).shift(station_.shift).show(throw_.running());
    }

private:
    // What the magazine can still take, and what the stock has beyond the rounds already in the gun.
    int roundsToLoad() const {
        const bool chambered = state_._is_ammo_loaded || (state_._is_ammo_loading && !gun_.in_fire_cycle);
        const int inGun = state_._magazine_ammo_num + (chambered ? 1 : 0);
        const int room = state_._gun_info.DefaultMagazineNum - state_._magazine_ammo_num;
        return std::max(0, std::min(room, state_.StockAmmo - inGun));
    }

    bool mayBegin() const {
        if (state_.loadingByHand) return false;
        if (!loading_.onlyWhenEmpty) return true;
        const bool chamberEmpty = !state_._is_ammo_loaded && !state_._is_ammo_loading;
        return state_._is_slide_return && chamberEmpty && state_._magazine_ammo_num == 0;
    }

    void begin() {
        if (!mayBegin()) return;
        left_ = roundsToLoad();
        if (left_ == 0) return;
        state_.loadingByHand = true;
        gun_.loadingBegun.dispatch();
        gun_.steps.after(loading_.opensIn, [this] {
            throwRound();
            gun_.steps.every(
                loading_.every, [this] { throwRound(); }, left_ - 1);
        });
    }

    void throwRound() {
        station_ = loading_.from;
        const HandLoading::Station over{};
        throw_ =
            gun_.steps.animate([this, over](float t) { station_ = between(loading_.from, over, t); },
                               {loading_.comesIn, Easing::outQuad, [this, over] {
                                    inserted_();
                                    throw_ = gun_.steps.animate(
                                        [this, over](float t) { station_ = between(over, loading_.into, t); },
                                        {loading_.dropsIn, Easing::outQuad, [this] { arrive(); }});
                                }});
    }

    void arrive() {
        ++state_._magazine_ammo_num;
        if (--left_ == 0) state_.loadingByHand = false;
    }

    static HandLoading::Station between(const HandLoading::Station& a, const HandLoading::Station& b,
                                        float t) {
        return {a.shift + (b.shift - a.shift) * t, a.angle + (b.angle - a.angle) * t};
    }

    Gun& gun_;
    GunState& state_;
    const HandLoading& loading_;
    Part& round_;
    Cue inserted_;

    HandLoading::Station station_;
    int left_ = 0;
    Step throw_;
};

}  // namespace

void install(Gun& gun, const HandLoading& loading) {
    gun.add<HandLoadingWork>(loading);
}

}  // namespace kestan2::mechanics
