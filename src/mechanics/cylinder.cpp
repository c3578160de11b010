#include "mechanics/cylinder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mechanics/ejector.h"

namespace kestan2::mechanics {
namespace {

constexpr Millis pollPeriod = 15ms;
// A finger that has gone this far has dragged; one that has not, has tapped.
constexpr float dragWorks = 6;
constexpr Millis latchTime = 60ms;
constexpr Millis tipTime = 250ms;
constexpr Millis pushTime = 120ms;
constexpr Millis springsBackIn = 200ms;
// The thrown rounds are out of sight by then.
constexpr Millis fallsFor = 2s;
constexpr Millis landsAfter = 450ms;
// The picture of the cylinder follows a turn by this share of a chamber each frame, so that a hammer cocked
// in one go still shows it turning.
constexpr float turnPerFrame = 0.25f;

bool dragged(const Touch& touch) {
    return std::hypot(touch.at.x - touch.start.x, touch.at.y - touch.start.y) >= dragWorks;
}

class CylinderWork : public Mechanism {
public:
    CylinderWork(Gun& gun, const Cylinder& cylinder)
        : gun_(gun),
          state_(gun.state),
          cylinder_(cylinder),
          body_(gun.parts["cylinder"]),
          rod_(gun.parts["ejector"]),
          latch_(gun.parts["magazinecatch"]),
          livePicture_(gun.picturePath("barrett_ib.png")),
          spentPicture_(gun.picturePath("barrett_i.png")),
          click_(gun.cue("clicking")),
          locked_(gun.cue("locked")),
          swingOut_(gun.cue("cylinder_out")),
          swingIn_(gun.cue("cylinder_in")),
          roundsOut_(gun.cue("ammo_noise2")),
          roundIn_(gun.cue("ammo_noise")),
          landing_(gun) {
        for (int number = 1; number <= cylinder.chambers; ++number) {
            const std::string name = fmt::format("chamber{}", number);
            chambers_.push_back({gun.parts[name + "_live"].usePicture(livePicture_, cylinder.roundAt),
                                 gun.parts[name + "_spent"].usePicture(spentPicture_, cylinder.roundAt),
                                 gun.parts[fmt::format("flute{}", number)]});
        }
        load(false);
        publish();
        gun.tilt.about = cylinder.tipsAbout;
        gun.onTouch(latch_, [this](const Touch& touch) { onLatchTouch(touch); });
        const auto out = [this] { return gun_.breechOpen; };
        gun.onTouch(
            rod_, [this](const Touch& touch) { onRodTouch(touch); }, out);
        gun.onTouch(
            body_, [this](const Touch& touch) { onCylinderTouch(touch); }, out);
        gun.fired.listen(gun.steps, [this] { onShot(); });
        gun.steps.every(pollPeriod, [this] { followHammer(); });
    }

    void pose() override {
        const Vec2 out = cylinder_.swingsTo * swing_;
        const float target = static_cast<float>(turns_) + progress_;
        shownTurn_ = std::clamp(target, shownTurn_ - turnPerFrame, shownTurn_ + turnPerFrame);

        body_.shift(out);
        rod_.show(swing_ > 0).shift(out + Vec2{rodPush_ * cylinder_.rodStroke * gun_.rearward(), 0});
        latch_.shift({-latchPush_ * cylinder_.latchTravel * gun_.rearward(), 0});
        for (std::size_t index = 0; index < chambers_.size(); ++index) {
            Chamber& chamber = chambers_[index];
            const float angle = angleOf(index);
            chamber.live.show(chamber.holds == Holds::live);
            chamber.spent.show(chamber.holds == Holds::spent);
            for (Part* round : {&chamber.live, &chamber.spent})
                round->shift(roundPlace(index) - cylinder_.roundAt);

            // A flute lies between two chambers, and only those on the near side are seen, foreshortened.
            const float flute = angle + std::numbers::pi_v<float> / static_cast<float>(chambers_.size());
            const float facing = std::sin(flute);
            chamber.flute.show(facing > 0.05f);
            if (facing > 0.05f) {
                chamber.flute.stretch({1, facing}, cylinder_.axis)
                    .shift(out + Vec2{0, -cylinder_.fluteRadius * std::cos(flute)})
                    .fade(std::min(1.f, facing * 1.5f));
            }
        }
    }

private:
    enum class Holds { nothing, live, spent };

    struct Chamber {
        Part& live;
        Part& spent;
        Part& flute;
        Holds holds = Holds::nothing;
        // How far a round stands out behind the cylinder while it goes in.
        float back = 0;
    };

    // From the top, where the chamber under the hammer stands, in the way that the cylinder turns: the near
    // side comes up.
    float angleOf(std::size_t index) const {
        const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(chambers_.size());
        return (static_cast<float>(index) - shownTurn_) * step;
    }

    Vec2 roundPlace(std::size_t index) const {
        const float rearward = (chambers_[index].back + rodPush_ * cylinder_.rodStroke) * gun_.rearward();
        const Vec2 fromAxis{rearward, -cylinder_.chamberRadius * std::cos(angleOf(index))};
        return Vec2{cylinder_.roundAt.x, cylinder_.axis.y} + fromAxis + cylinder_.swingsTo * swing_;
    }

    std::size_t aligned() const { return static_cast<std::size_t>(turns_) % chambers_.size(); }
    // The chamber that the hammer falls on next.
    std::size_t underHammer() const { return (aligned() + (indexed_ ? 0 : 1)) % chambers_.size(); }
    int live() const { return static_cast<int>(std::ranges::count(chambers_, Holds::live, &Chamber::holds)); }

    void publish() {
        state_._magazine_ammo_num = live();
        state_._is_ammo_loaded = !gun_.breechOpen && chambers_[underHammer()].holds == Holds::live;
        gun_.casesInBreech =
            gun_.breechOpen && std::ranges::count(chambers_, Holds::spent, &Chamber::holds) > 0;
    }

    bool busy() const { return swinging_.running() || ejecting_; }

    // The hand turns the cylinder as the hammer rises, whether the trigger or the thumb raises it.
    void followHammer() {
        if (gun_.breechOpen) return;
        const bool rising = state_.cocked() || gun_.is_trigger_hold;
        if (!rising) {
            if (std::exchange(indexed_, false)) publish();
            return;
        }
        if (indexed_) return;
        progress_ = state_.cocked() ? 1
                                    : progress_ + static_cast<float>(pollPeriod.count()) /
                                                      static_cast<float>(cylinder_.turnsIn.count());
        if (progress_ < 1) return;
        progress_ = 0;
        ++turns_;
        indexed_ = true;
        publish();
    }

    void onShot() {
        chambers_[underHammer()].holds = Holds::spent;
        publish();
    }

    void onLatchTouch(const Touch& touch) {
        if (touch.phase == Phase::began) latchWorked_ = false;
        const bool pushed =
            touch.phase == Phase::moved && (touch.at.x - touch.start.x) * gun_.rearward() <= -dragWorks;
        const bool tapped = touch.phase == Phase::ended && !dragged(touch);
        if (latchWorked_ || !(pushed || tapped)) return;
        latchWorked_ = true;
        swingOut();
    }

    // A cocked hammer holds the cylinder shut.
    void swingOut() {
        if (gun_.breechOpen || busy()) return;
        if (state_.cocked()) return locked_();
        click_();
        gun_.steps.animate(latchPush_, 1, {latchTime, Easing::outQuad, [this] {
                                               gun_.steps.animate(latchPush_, 0, {latchTime, Easing::inQuad});
                                           }});
        gun_.breechOpen = true;
        state_._is_slide_return = false;
        publish();
        swingOut_();
        swinging_ = gun_.steps.animate(swing_, 1, {cylinder_.swingsIn, Easing::outBack});
    }

    void swingIn() {
        swinging_ = gun_.steps.animate(swing_, 0, {cylinder_.swingsIn, Easing::inQuad, [this] {
                                                       swingIn_();
                                                       gun_.breechOpen = false;
                                                       state_._is_slide_return = true;
                                                       publish();
                                                   }});
    }

    void onRodTouch(const Touch& touch) {
        if (touch.phase != Phase::began || busy()) return;
        ejecting_ = true;
        gun_.steps.animate(
            gun_.tilt.angle, cylinder_.tipsBy,
            {tipTime, Easing::inOutQuad, [this] {
                 gun_.steps.animate(rodPush_, 1, {pushTime, Easing::outQuad, [this] { throwOut(); }});
             }});
    }

    void throwOut() {
        if (std::ranges::any_of(chambers_,
                                [](const Chamber& each) { return each.holds != Holds::nothing; })) {
            roundsOut_();
            gun_.steps.after(landsAfter, landing_);
        }
        for (std::size_t index = 0; index < chambers_.size(); ++index) {
            Chamber& chamber = chambers_[index];
            if (chamber.holds == Holds::nothing) continue;
            fall(chamber.holds == Holds::live ? livePicture_ : spentPicture_, roundPlace(index));
            chamber.holds = Holds::nothing;
        }
        publish();
        gun_.steps.animate(rodPush_, 0, {springsBackIn, Easing::inOutQuad});
        gun_.steps.animate(gun_.tilt.angle, 0,
                           {tipTime, Easing::inOutQuad, [this] { ejecting_ = false; }, springsBackIn});
    }

    // A round leaves the gun where it stands, and falls.
    void fall(const std::string& picture, Vec2 place) {
        const Node& box = gun_.screen.ExtractCase;
        const Node round = box.addImage(picture)
                               .moveTo(box.toLocal(gun_.screen.Gun.toScreen(place)))
                               .setRotation(gun_.screen.Gun.rotation());
        const float drift = static_cast<float>(gun_.game.random.between(100, 400));
        gun_.physics.addBody(round, {.mask = 0}).applyForce({drift * gun_.rearward(), 0}, round.position());
        gun_.steps.after(fallsFor, [round] { round.remove(); });
    }

    void onCylinderTouch(const Touch& touch) {
        if (touch.phase == Phase::began) cylinderWorked_ = false;
        if (cylinderWorked_ || busy()) return;
        const bool swungUp = touch.phase == Phase::moved && touch.start.y - touch.at.y >= dragWorks;
        const bool tapped = touch.phase == Phase::ended && !dragged(touch);
        if (!swungUp && !tapped) return;
        cylinderWorked_ = true;
        swungUp ? swingIn() : load(true);
    }

    // Fills the empty chambers from the one that comes up next, as far as the stock goes. The rounds in the
    // gun are part of the stock already.
    void load(bool byHand) {
        int loaded = 0;
        for (std::size_t step = 0; step < chambers_.size(); ++step) {
            Chamber& chamber = chambers_[(underHammer() + step) % chambers_.size()];
            if (chamber.holds != Holds::nothing || live() >= state_.StockAmmo) continue;
            chamber.holds = Holds::live;
            if (!byHand) continue;
            chamber.back = cylinder_.rodStroke;
            const Millis delay = cylinder_.loadsEvery * loaded++;
            gun_.steps.animate(chamber.back, 0, {cylinder_.loadsEvery, Easing::inQuad, roundIn_, delay});
        }
        publish();
    }

    Gun& gun_;
    GunState& state_;
    const Cylinder& cylinder_;
    Part& body_;
    Part& rod_;
    Part& latch_;
    std::string livePicture_, spentPicture_;
    Cue click_, locked_, swingOut_, swingIn_, roundsOut_, roundIn_;
    LandingSound landing_;

    std::vector<Chamber> chambers_;
    // Whole chambers turned since the visit began, and the share of the next turn that a pull has made.
    int turns_ = 0;
    float progress_ = 0;
    float shownTurn_ = 0;
    // The hammer has brought the chamber that it will fall on under it.
    bool indexed_ = false;

    float swing_ = 0;
    float rodPush_ = 0;
    float latchPush_ = 0;
    Step swinging_;
    bool ejecting_ = false;
    bool latchWorked_ = false;
    bool cylinderWorked_ = false;
};

}  // namespace

void install(Gun& gun, const Cylinder& cylinder) {
    gun.add<CylinderWork>(cylinder);
}

}  // namespace kestan2::mechanics
