#include "mechanics/bolt_action.h"

namespace kestan2::mechanics {
namespace {

// A bolt is drawn hard: what it pulls out flies as far as a shot's case.
constexpr float throwSpeed = 300;
constexpr Millis handleTick = 20ms;
constexpr Millis drawsAfter = 100ms;
constexpr Millis drawTime = 300ms;

class BoltActionWork : public Mechanism {
public:
    BoltActionWork(Gun& gun, const BoltAction& bolt)
        : gun_(gun),
          state_(gun.state),
          bolt_(bolt),
          handle_(gun.parts.all(bolt.handle)),
          carried_(gun.parts.all(bolt.carries)),
          round_(gun.parts[bolt.round]),
          push_(gun.cue("slide_push1")),
          stop_(gun.cue(bolt.stopSound)),
          smoke_(gun, bolt.smoke ? std::vector{*bolt.smoke} : std::vector<Puff>{}) {
        gun.cycledByHand = true;
        for (const auto& sound : bolt.pullSounds) pullCues_.push_back(gun.cue(sound.second));
        for (Part& image : handle_) gun.onTouch(image, [this](const Touch& touch) { onHandle(touch); });
        gun.fired.listen(gun.steps, [this] { gun_.in_fire_cycle = true; });
        gun.loadingBegun.listen(gun.steps, [this] { openForLoading(); });
        publish();
    }

    void pose() override {
        const Vec2 ride{drawn_ * gun_.rearward(), 0};
        for (std::size_t each = 0; each < handle_.size(); ++each) {
            handle_[each].get().ride(ride).show(static_cast<int>(each) == position_);
        }
        for (Part& part : carried_) part.ride(ride);
        poseRound(ride);
    }

private:
    int top() const { return static_cast<int>(handle_.size()) - 1; }
    bool lifted() const { return position_ == top(); }
    // The top round has been pushed out of the magazine and is on its way to the chamber.
    bool stripping() const {
        return slide_cycled_ && state_._magazine_ammo_num > 0 && !state_._is_ammo_loading;
    }

    void poseRound(Vec2 ride) {
        if (state_._is_ammo_loading) {
            round_.ride(ride);
            return;
        }
        if (!stripping() || drawn_ <= 0) return void(round_.show(false));
        // Ahead of the bolt face it rises and levels as the bolt closes; behind, it waits on the magazine.
        const float low = std::min(drawn_ / bolt_.stripsFrom, 1.f);
        const float along = std::min(drawn_, bolt_.stripsFrom);
        round_.turn(bolt_.tilt * low, round_.ink().centre())
            .shift({0, bolt_.liesBelow * low})
            .ride({along * gun_.rearward(), 0});
    }

    // A touch that came down during a loading is ignored to its end, as the loading works the bolt itself.
    void onHandle(const Touch& touch) {
        if (touch.phase == Phase::began) ignored_ = state_.loadingByHand;
        if (ignored_) return;
        gun_.slideHeld = !touch.isOver();
        if (touch.phase == Phase::began) {
            startY_ = touch.at.y;
            fall_.cancel();
        } else if (touch.phase == Phase::moved) {
            turnHandle(touch.at.y);
            if (lifted()) moveBolt((touch.at.x - lastX_) * gun_.rearward());
            publish();
        } else if (touch.isOver() && position_ > 0 && !lifted()) {
            fallBack();
        }
        lastX_ = touch.at.x;
    }

    void fallBack() {
        fall_ = gun_.steps.every(
            handleTick,
            [this] {
                if (--position_ == 0) stop_();
                publish();
            },
            position_);
    }

    // One frame an event, and only with the bolt home.
    void turnHandle(float y) {
        if (drawn_ > 0 || y == startY_) return;
        const int to = std::clamp(position_ + (y < startY_ ? 1 : -1), 0, top());
        if (to == position_) return;
        position_ = to;
        if (position_ == 0 || position_ == top()) stop_();
    }

    void moveBolt(float rearward) {
        if (rearward > 0) gun_.slideMoved.dispatch({SlideMove::Kind::back, drawn_});
        drawn_ = std::clamp(drawn_ + rearward, 0.f, bolt_.travel);
        if (drawn_ == 0) {
            feed();
            pullsHeard_ = 0;
        }
        while (pullsHeard_ < pullCues_.size() && drawn_ > bolt_.pullSounds[pullsHeard_].first) {
            pullCues_[pullsHeard_++]();
        }
        if (drawn_ > bolt_.extractsAt && !slide_cycled_) extract();
    }

    // At home, or pushed against it.
    void feed() {
        if (!stripping()) return;
        --state_._magazine_ammo_num;
        slide_cycled_ = false;
        state_._is_ammo_loading = true;
        if (!std::exchange(pushHeard_, true)) push_();
    }

    void extract() {
        slide_cycled_ = true;
        pushHeard_ = false;
        if (!std::exchange(state_._is_ammo_loading, false)) return;
        state_._is_ammo_loaded = false;
        if (std::exchange(gun_.in_fire_cycle, false)) {
            gun_.cycled.dispatch();
            if (gun_.game.config.smoke) smoke_.start();
        } else {
            gun_.roundPulledOut.dispatch(throwSpeed);
        }
    }

    // The hand lifts the handle and throws the bolt open, which cocks it, so that rounds can go in from
    // above.
    void openForLoading() {
        gun_.steps.every(
            handleTick,
            [this] {
                if (++position_ == top()) stop_();
                publish();
            },
            top() - position_);
        gun_.steps.after(drawsAfter, [this] {
            for (; pullsHeard_ < pullCues_.size(); ++pullsHeard_) pullCues_[pullsHeard_]();
            slide_cycled_ = true;
            gun_.steps.animate(drawn_, bolt_.travel, {drawTime, Easing::inOutQuad, [this] { publish(); }});
            // Its run cocks the hammer as a hand's draw would.
            gun_.steps.every(
                drawTime / 6,
                [this] {
                    gun_.slideMoved.dispatch({SlideMove::Kind::back, drawn_});
                },
                6);
        });
    }

    void publish() {
        if (position_ == 0) {
            if (state_._is_ammo_loading && !gun_.in_fire_cycle) state_._is_ammo_loaded = true;
        } else {
            state_._is_ammo_loaded = false;
        }
        state_._is_slide_return = position_ == 0 && drawn_ == 0;
        gun_.bolt = {.drawn = drawn_,
                     .lifted = lifted(),
                     .turned = position_ > 0,
                     .handle = handle_[position_].get().ink().centre()};
    }

    Gun& gun_;
    GunState& state_;
    const BoltAction& bolt_;
    PartList handle_, carried_;
    Part& round_;
    Cue push_, stop_;
    std::vector<Cue> pullCues_;
    Puffs smoke_;
    Step fall_;

    int position_ = 0;
    float drawn_ = 0;
    // It has been behind the extractor since it last fed, so it will push a round home if there is one.
    bool slide_cycled_ = false;
    std::size_t pullsHeard_ = 0;
    bool pushHeard_ = false;
    float startY_ = 0;
    float lastX_ = 0;
    bool ignored_ = false;
};

}  // namespace

void install(Gun& gun, const BoltAction& bolt) {
    gun.add<BoltActionWork>(bolt);
}

}  // namespace kestan2::mechanics
