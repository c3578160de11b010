#include "mechanics/break_open.h"

#include <algorithm>
#include <cmath>

#include "mechanics/ejector.h"

namespace kestan2::mechanics {
namespace {

constexpr Millis latchTime = 400ms;
// The latch and a new round each stop short of home, and then snap in.
constexpr float latchSnap = 10;
constexpr float roundSnap = 19;
constexpr Millis snapTime = 100ms;
constexpr int shakes = 10;

class BreakOpenWork : public Mechanism {
public:
    BreakOpenWork(Gun& gun, const BreakOpen& action)
        : gun_(gun),
          state_(gun.state),
          action_(action),
          barrel_(gun.parts["barrel"]),
          latch_(gun.parts["magazinecatch"]),
          click_(gun.cue("clicking")),
          swing_(gun.cue("barrel_move")),
          roundIn_(gun.cue("ammo_noise")),
          roundsOut_(gun.cue("ammo_noise2")),
          landing_(gun),
          latchAngle_(action.latchClosed),
          firing_barrel_(action.chambers.size() - 1) {
        for (const BreakOpen::Chamber& chamber : action.chambers) {
            chambers_.push_back(
                {chamber,
                 gun.parts[chamber.name + "_live"].usePicture(gun.picturePath("barrett_ib.png"), chamber.at),
                 gun.parts[chamber.name + "_spent"].usePicture(gun.picturePath("barrett_i.png"),
                                                               chamber.at)});
        }
        fillChambers();
        lockUp();
        gun.tilt.about = action.tipsAbout;
        gun.onTouch(latch_, [this](const Touch& touch) { onLatchTouch(touch); });
        gun.hammerCocked.listen(gun.steps,
                                [this] { firing_barrel_ = (firing_barrel_ + 1) % chambers_.size(); });
        gun.hammerFell.listen(gun.steps, [this] { strike(chambers_[firing_barrel_]); });
    }

    void pose() override {
        latch_.turn(latchAngle_, action_.latchPivot);
        barrel_.turn(openAngle_, action_.hinge);
        for (const Chamber& chamber : chambers_) {
            chamber.live.show(chamber.holds == Holds::live);
            chamber.spent.show(chamber.holds == Holds::spent);
            for (Part* round : {&chamber.live, &chamber.spent}) {
                round->turn(chamber.tumble, chamber.place.pivot).shift({chamber.back * gun_.rearward(), 0});
                round->turn(openAngle_, action_.hinge);
            }
        }
    }

private:
    enum class Holds { nothing, live, spent };

    struct Chamber {
        const BreakOpen::Chamber& place;
        Part& live;
        Part& spent;
        Holds holds = Holds::nothing;
        float back = 0;
        float tumble = 0;
    };

    void strike(Chamber& chamber) {
        if (chamber.holds != Holds::live) return;
        chamber.holds = Holds::spent;
        gun_.boreShift = chamber.place.boreShift;
        gun_.discharge();
        state_._is_ammo_loaded = --state_._magazine_ammo_num > 0;
    }

    // One drag turns the latch once.
    void onLatchTouch(const Touch& touch) {
        if (touch.phase == Phase::began) latchWorked_ = false;
        if (touch.phase != Phase::moved || touch.at.y <= touch.start.y || latchWorked_ ||
            latchTurn_.running())
            return;
        latchWorked_ = true;
        click_();
        gun_.unlatched ? closeLatch() : openLatch();
    }

    void openLatch() {
        gun_.unlatched = true;
        turnLatch(action_.latchOpen, {latchTime, Easing::inOutQuad, [this] { open(); }});
    }

    void closeLatch() {
        const auto snap = [this] {
            turnLatch(action_.latchClosed, {snapTime, Easing::inQuad, [this] { gun_.unlatched = false; }});
        };
        const float shortOfHome =
            action_.latchClosed + std::copysign(latchSnap, action_.latchOpen - action_.latchClosed);
        turnLatch(shortOfHome, {latchTime, Easing::inOutQuad, snap});
    }

    void turnLatch(float angle, Motion motion) {
        latchTurn_ = gun_.steps.animate(latchAngle_, angle, std::move(motion));
    }

    void open() {
        if (std::exchange(gun_.breechOpen, true)) return;
        swing_();
        state_._magazine_ammo_num = 0;
        state_._is_ammo_loaded = false;
        gun_.steps.animate(gun_.tilt.angle, action_.tipsBy, {800ms, Easing::inOutQuad});
        gun_.steps.animate(openAngle_, action_.opensBy,
                           {800ms, Easing::inOutQuad, [this] { shake(shakes); }});
    }

    void shake(int left) {
        if (left == 0) return eject();
        gun_.steps.animate(gun_.tilt.lift, left % 2 == 0 ? 5 : 0,
                           {50ms, Easing::outQuad, [this, left] { shake(left - 1); }});
    }

    void eject() {
        roundsOut_();
        gun_.steps.every(500ms, landing_, 2);
        for (Chamber& chamber : chambers_) {
            const Motion motion{chamber.place.time, Easing::inOutQuad};
            gun_.steps.animate(chamber.tumble, chamber.place.tumbles, motion);
            gun_.steps.animate(chamber.back, chamber.place.throwsBack, motion);
        }
        gun_.steps.animate([](float) {}, {.time = slowest(), .onComplete = [this] { load(); }});
    }

    void load() {
        fillChambers();
        for (Chamber& chamber : chambers_) {
            chamber.tumble = 0;
            const auto snap = [this, &chamber] {
                if (chamber.holds == Holds::live) roundIn_();
                gun_.steps.animate(chamber.back, 0, {snapTime, Easing::inQuad});
            };
            gun_.steps.animate(chamber.back, roundSnap, {chamber.place.time, Easing::outQuad, snap});
        }
        gun_.steps.after(slowest() + snapTime, [this] { close(); });
    }

    void close() {
        gun_.steps.animate(gun_.tilt.angle, 0, {800ms, Easing::inOutQuad});
        gun_.steps.animate(openAngle_, 0, {900ms, Easing::inOutQuad, [this] {
                                               swing_();
                                               lockUp();
                                           }});
    }

    void fillChambers() {
        int left = state_.StockAmmo;
        for (Chamber& chamber : chambers_) chamber.holds = left-- > 0 ? Holds::live : Holds::nothing;
    }

    void lockUp() {
        gun_.breechOpen = false;
        state_._magazine_ammo_num =
            static_cast<int>(std::ranges::count(chambers_, Holds::live, &Chamber::holds));
        state_._is_ammo_loaded = state_._magazine_ammo_num > 0;
    }

    Millis slowest() const { return action_.chambers.back().time; }

    Gun& gun_;
    GunState& state_;
    const BreakOpen& action_;
    Part& barrel_;
    Part& latch_;
    Cue click_, swing_, roundIn_, roundsOut_;
    LandingSound landing_;

    std::vector<Chamber> chambers_;
    float openAngle_ = 0;
    float latchAngle_;
    std::size_t firing_barrel_;
    bool latchWorked_ = false;
    Step latchTurn_;
};

}  // namespace

void install(Gun& gun, const BreakOpen& action) {
    gun.add<BreakOpenWork>(action);
}

}  // namespace kestan2::mechanics
