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
        const bool lit = fire_invisible_.running();
        flash_.fade(flashAlpha).show(lit && !screenFlash_);
        if (screenFlash_) screenFlash_.setAlpha(flashAlpha).setVisible(lit);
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

    void flash() { fire_invisible_ = gun_.steps.after(muzzle_.flash.time, {}); }

    Gun& gun_;
    const Muzzle& muzzle_;
    Part& flash_;
    // Only where the flash stands above the pan.
    Node screenFlash_;
    std::vector<Report> reports_;
    Step fire_invisible_;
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
