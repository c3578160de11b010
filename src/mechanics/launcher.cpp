#include "mechanics/launcher.h"

#include "catalogue/items.h"

namespace kestan2::mechanics {
namespace {

constexpr float kick = 10;
constexpr float flightLength = 1200;
// The next grenade swings in from below, about a point this far forward of the seat and under it.
constexpr Vec2 swingPivot{100, 600};
constexpr float swingFrom = 120;

class LauncherWork : public Mechanism {
public:
    LauncherWork(Gun& gun, const Launcher& launcher)
        : gun_(gun),
          launcher_(launcher),
          stock_(gun.state.StockAmmoGl.emplace(std::max(0, gun.game.db.getHeldAmmo(items::grenadeAmmoId)))),
          barrel_(gun.parts.all(launcher.barrel)),
          trigger_(gun.parts["gl_trigger"]),
          live_(gun.parts["gl_ammo"]),
          spent_(gun.parts["gl_ammo_none"]),
          projectile_(gun.parts["gl_barret"]),
          fire_(gun.cue("gl_fire")),
          locked_(gun.cue("locked")),
          shellOut_(gun.cue("gl_ammo")),
          shellIn_(gun.cue("gl_close_ammo")),
          atShot_(gun, launcher.atShot),
          fromBreech_(gun, {launcher.fromBreech}),
          shell_(stock_ > 0 ? Shell::live : Shell::none),
          gl_seated_(stock_ > 0) {
        for (const auto& band : launcher.sounds) bandCues_.push_back(gun.cue(band.stem));
        gun.onTouch(barrel_.front(), [this](const Touch& touch) { onBarrelTouch(touch); });
        gun.onTouch(trigger_, [this](const Touch& touch) {
            triggerHeld_ = !touch.isOver();
            if (touch.phase == Phase::began) armed() ? fireGrenade() : locked_();
        });
    }

    void pose() override {
        const float forward = -gun_.rearward();
        for (Part& part : barrel_) part.shift({opened_ * forward, 0});
        if (triggerHeld_) launcher_.blade.pose(trigger_, launcher_.pulled, gun_);
        projectile_.shift({flown_ * forward, 0}).show(flight_.running());
        poseShell(live_.show(shell_ == Shell::live));
        poseShell(spent_.show(shell_ == Shell::spent));
    }

private:
    enum class Shell { none, live, spent };

    // What one touch on the barrel has done; each thing happens once.
    struct Stroke {
        float lastX = 0;
        bool threw = false;
        std::vector<bool> bandHeard;
    };

    bool armed() const { return gl_seated_ && shell_ == Shell::live && opened_ == 0; }

    void poseShell(Part& part) const {
        if (thrown_) {
            part.turn(thrown_.rotation(), launcher_.seat).shift(thrown_.position() - launcher_.seat);
        } else {
            part.turn(swing_ * gun_.rearward(), launcher_.seat + swingPivot * Vec2{-gun_.rearward(), 1});
        }
    }

    void fireGrenade() {
        --stock_;
        shell_ = Shell::spent;
        fire_();
        const auto& longer = launcher_.longBarrel;
        atShot_.start(
            {longer && gun_.isFitted({"gl", longer->items}) ? -longer->by * gun_.rearward() : 0, 0});
        gun_.flashed.dispatch();

        gun_.stance.back += kick;
        gun_.moveStance({{{}, 200ms, Easing::outQuad}});
        flown_ = 0;
        flight_ = gun_.steps.animate(flown_, flightLength, {100ms, Easing::outQuad});
    }

    void onBarrelTouch(const Touch& touch) {
        if (touch.phase == Phase::began) {
            stroke_ = {.lastX = touch.at.x, .bandHeard = std::vector<bool>(bandCues_.size())};
        }
        const float pushed = (std::exchange(stroke_.lastX, touch.at.x) - touch.at.x) * gun_.rearward();
        // The barrel stays open while the next grenade is on its way.
        if (touch.phase != Phase::moved || (!gl_seated_ && stock_ > 0)) return;

        const float reached = opened_ + pushed * launcher_.gearing;
        soundBands(reached, pushed);
        opened_ = std::clamp(reached, 0.f, launcher_.travel);
        if (opened_ == 0) gl_breech_open_ = false;
        if (opened_ == launcher_.travel && gl_seated_ && !gl_breech_open_ &&
            !std::exchange(stroke_.threw, true)) {
            throwShell();
        }
    }

    void soundBands(float opened, float pushed) {
        using enum Launcher::SoundBand::Way;
        for (std::size_t index = 0; index < bandCues_.size(); ++index) {
            const Launcher::SoundBand& band = launcher_.sounds[index];
            if (opened <= band.from || opened >= band.to || stroke_.bandHeard[index]) continue;
            if ((band.way == opening && pushed <= 0) || (band.way == closing && pushed >= 0)) continue;
            stroke_.bandHeard[index] = true;
            bandCues_[index]();
        }
    }

    // An unfired grenade that is thrown out stays in the stock.
    void throwShell() {
        if (shell_ == Shell::spent) fromBreech_.start();
        gl_seated_ = false;
        shellOut_();

        const Vec2 rearAndUp{gun_.rearward(), -1};
        const Vec2 force = shell_ == Shell::spent ? launcher_.spentThrow : launcher_.liveThrow;
        thrown_ = gun_.underlay.addGroup().moveTo(launcher_.seat);
        gun_.physics.addBody(thrown_, {.size = {84, 34}, .density = 0.8f, .mask = 0})
            .applyForce(force * rearAndUp, launcher_.seat + Vec2{10, 15} * rearAndUp);
        gun_.steps.after(1000ms, [this] { loadGrenade(); });
    }

    void loadGrenade() {
        thrown_.remove();
        shell_ = stock_ > 0 ? Shell::live : Shell::none;
        if (shell_ == Shell::none) return;
        swing_ = swingFrom;
        gun_.steps.animate(swing_, 2, {1000ms, Easing::outQuad, [this] { seatGrenade(); }});
    }

    void seatGrenade() {
        gun_.steps.animate(swing_, 0, {200ms, Easing::inQuad});
        gl_seated_ = gl_breech_open_ = true;
        shellIn_();
    }

    Gun& gun_;
    const Launcher& launcher_;
    int& stock_;
    PartList barrel_;
    Part& trigger_;
    Part& live_;
    Part& spent_;
    Part& projectile_;
    Cue fire_, locked_, shellOut_, shellIn_;
    std::vector<Cue> bandCues_;
    Puffs atShot_, fromBreech_;

    Shell shell_;
    // The shell is in the breech, and not on its way in or out.
    bool gl_seated_;
    // A grenade has come in since the barrel was last closed, so the open stop does not throw it out.
    bool gl_breech_open_ = false;
    float opened_ = 0;
    float swing_ = 0;
    float flown_ = 0;
    bool triggerHeld_ = false;
    // Unseen: it falls, and the shell's image follows it.
    Node thrown_;
    Stroke stroke_;
    Step flight_;
};

}  // namespace

void install(Gun& gun, const Launcher& launcher) {
    gun.add<LauncherWork>(launcher);
}

}  // namespace kestan2::mechanics
