#include "mechanics/muzzle.h"

namespace kestan2::mechanics {
namespace {

constexpr float flashAlpha = 0.3f;

class MuzzleWork : public Mechanism {
public:
    MuzzleWork(Gun& gun, const Muzzle& muzzle)
        : gun_(gun),
          muzzle_(muzzle),
          flash_(gun.parts["background_fire"].usePicture(muzzle.flash.picture, muzzle.flash.at)) {
        if (muzzle.flash.abovePan) {
            screenFlash_ = gun.screen.view.addImage(muzzle.flash.picture)
                               .setId(flash_.name())
                               .moveTo(muzzle.flash.at)
                               .hide();
        }
        gun.screen.hiddenInCapture.push_back(screenFlash_ ? screenFlash_ : flash_.node());
        for (const Muzzle::Report& report : muzzle.reports) {
            reports_.push_back({report, gun.cue(report.sound), Puffs(gun, report.puffs)});
        }
        gun.fired.listen(gun.steps, [this] { report(); });
        gun.flashed.listen(gun.steps, [this] { flash(); });
    }

    void pose() override {
        const bool lit = fire_invisible_.running() || runOff_.running();
        const float alpha = flashAlpha * (1 - ranOff_);
        const Vec2 off{ranOff_ * muzzle_.flash.runsOff, 0};
        flash_.shift(off).fade(alpha).show(lit && !screenFlash_);
        if (screenFlash_) screenFlash_.moveTo(muzzle_.flash.at + off).setAlpha(alpha).setVisible(lit);
    }

private:
    struct Report {
        const Muzzle::Report& definition;
        Cue sound;
        Puffs puffs;
    };

    void report() {
        for (const Report& report : reports_) {
            if (report.definition.when && !gun_.isFitted(*report.definition.when)) continue;
            report.sound();
            report.puffs.start(gun_.boreShift);
            if (report.definition.flashes) flash();
            return;
        }
    }

    void flash() {
        const Muzzle::Flash& flash = muzzle_.flash;
        runOff_.cancel();
        ranOff_ = 0;
        fire_invisible_ = gun_.steps.after(flash.time, [this, &flash] {
            if (flash.runsOff != 0)
                runOff_ = gun_.steps.animate(ranOff_, 1, {flash.runsOffIn, Easing::inQuad});
        });
    }

    Gun& gun_;
    const Muzzle& muzzle_;
    Part& flash_;
    // Only where the flash stands above the pan.
    Node screenFlash_;
    std::vector<Report> reports_;
    Step fire_invisible_;
    Step runOff_;
    // How far it has run off, from 0 to 1.
    float ranOff_ = 0;
};

class PortSmokeWork : public Mechanism {
public:
    PortSmokeWork(Gun& gun, const PortSmoke& smoke) : smoke_(gun, {smoke.puff}) {
        gun.fired.listen(gun.steps, [this] { port_smoke_due_ = true; });
        gun.roundPulledOut.listen(gun.steps, [this](float) { vent(); });
        gun.slideReturning.listen(gun.steps, [this](const SlideReturn& slide) {
            if (!slide.goesHome) vent();
        });
    }

private:
    void vent() {
        if (std::exchange(port_smoke_due_, false)) smoke_.start();
    }

    Puffs smoke_;
    bool port_smoke_due_ = false;
};

}  // namespace

void install(Gun& gun, const Muzzle& muzzle) {
    gun.add<MuzzleWork>(muzzle);
}

void install(Gun& gun, const PortSmoke& smoke) {
    gun.add<PortSmokeWork>(smoke);
}

}  // namespace kestan2::mechanics
