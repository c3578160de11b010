#include "mechanics/ejector.h"

#include <fmt/core.h>

#include "ui/particle_presets.h"

namespace kestan2::mechanics {
namespace {

// Pull speeds, in units for each move event.
constexpr float slowBelow = 2;
constexpr float shotSpeed = 100;

constexpr Rect underfloor{{-1000, DspH + 200}, {4000, 10}};
constexpr std::uint16_t caseCategory = 1;
constexpr std::uint16_t floorCategory = 2;
constexpr float deflectorRadius = 4;

class EjectorWork : public Mechanism {
public:
    EjectorWork(Gun& gun, const Ejector& ejector)
        : gun_(gun),
          ejector_(ejector),
          livePath_(gun.picturePath(ejector.sheet ? "barrett_ib_seq.png" : "barrett_ib.png")),
          firedPath_(gun.picturePath(ejector.sheet ? "barrett_i_seq.png" : "barrett_i.png")),
          loaded_{gun.game.stage.picture(livePath_), gun.game.stage.picture(firedPath_)},
          extract_(gun.cue("extract")),
          slowExtract_(gun.cue("extract2")),
          landing_(gun),
          smoke_(gun.game.stage, gun.screen.ExtractCase, gun.game.random,
                 {.direction = ejector.smoke.direction, .loops = true}) {
        smoke_.attach(Globals::Properties3, ejector.smoke.emission);
        if (ejector.inFront) {
            const GunScreen& screen = gun.screen;
            screen.GunBox.insert(screen.ExtractCase);
            screen.GunBox.insert(screen.Help);
        }
        gun.physics.addSensor(
            {underfloor, floorCategory, caseCategory, [this](const Collision& c) { onFloorCollision(c); }});
        if (ejector.deflector) {
            gun.physics.addStatic(*ejector.deflector, {.radius = deflectorRadius,
                                                       .friction = 0.8f,
                                                       .category = floorCategory,
                                                       .mask = caseCategory});
        }
        gun.cycled.listen(gun.steps,
                          [this] { throwFiredCase(shotSpeed, ejector_.shotPort.value_or(ejector_.port)); });
        gun.casePulledOut.listen(gun.steps, [this](float speed) { throwFiredCase(speed, ejector_.port); });
        gun.roundPulledOut.listen(gun.steps, [this](float speed) {
            extractSound(speed);
            extractBarrett(addBarrett(livePath_, ejector_.port), speed);
        });
    }

    void pose() override {
        if (smoking_) smoke_.moveTo(smoking_.position() + ejector_.smoke.offset);
    }

private:
    int draw(Draw range) const { return range.from(gun_.game.random); }
    bool heard() const {
        return ejector_.landingsHeard >= 1 || gun_.game.random.between(0, 99) < ejector_.landingsHeard * 100;
    }

    void extractSound(float speed) const { speed < slowBelow ? slowExtract_() : extract_(); }

    void throwFiredCase(float speed, Vec2 from) {
        if (ejector_.firedCaseIsHeard) extractSound(speed);
        const Node fired = addBarrett(firedPath_, from);
        extractBarrett(fired, speed);
        if (!gun_.game.config.smoke || !ejector_.firedCaseSmokes) return;
        smoking_ = fired;
        pose();
        smoke_.start();
    }

    Node addBarrett(const std::string& picture, Vec2 from) {
        const Node round =
            gun_.screen.ExtractCase.addImage(picture).setId(fmt::format("barrett{}", case_serial_++));
        round.moveTo(from).setRotation(ejector_.angle).setScale(ejector_.scale).setAlpha(ejector_.alpha);
        if (const auto& sheet = ejector_.sheet) {
            round.setFrameSize(sheet->frameSize)
                .play({.frames = sheet->frames,
                       .period = Millis(draw(sheet->period)),
                       .startFrame = draw(sheet->firstFrame)});
        }
        return round;
    }

    void extractBarrett(const Node& round, float speed) const {
        const Ejector::Throw& push = speed < slowBelow   ? ejector_.slowPull
                                     : speed < shotSpeed ? ejector_.pull
                                                         : ejector_.shot;
        const Vec2 force{draw(push.back) * gun_.rearward(), -draw(push.up)};
        const Vec2 point = round.position() - Vec2{draw(push.offCentre) * ejector_.spin * gun_.rearward(), 0};
        gun_.physics
            .addBody(round, {.size = ejector_.bodySize, .category = caseCategory, .mask = floorCategory})
            .applyForce(force, point);
        if (ejector_.shrinksTo != ejector_.scale) {
            round.to({.scale = ejector_.shrinksTo, .time = ejector_.shrinksIn, .easing = Easing::inQuad});
        }
    }

    // A shot drowns the ring of the cases that land during its cycle.
    void onFloorCollision(const Collision& collision) {
        if (collision.phase != Collision::Phase::ended) return;
        if (!gun_.in_fire_cycle && heard()) landing_();
        collision.other.remove();
        smoke_.stop();
    }

    Gun& gun_;
    const Ejector& ejector_;
    std::string livePath_, firedPath_;
    // Held, so that no shot has to wait for them.
    std::array<PictureRef, 2> loaded_;
    Cue extract_, slowExtract_;
    LandingSound landing_;
    Emitter smoke_;

    int case_serial_ = 1;
    // The newest fired case, which the smoke follows.
    Node smoking_;
};

}  // namespace

int Draw::from(Random& random) const {
    const int drawn = random.between(least, most);
    return eitherSide && random.between(0, 1) == 0 ? -drawn : drawn;
}

void install(Gun& gun, const Ejector& ejector) {
    gun.add<EjectorWork>(ejector);
}

}  // namespace kestan2::mechanics
