#include "mechanics/grenade.h"

namespace kestan2::mechanics {
namespace {

constexpr std::uint16_t pieceCategory = 1;
constexpr std::uint16_t floorCategory = 2;
constexpr Color white{255, 255, 255, 255};

class GrenadeWork : public Mechanism {
public:
    GrenadeWork(Gun& gun, const Grenade& grenade)
        : gun_(gun),
          grenade_(grenade),
          ring_(piece(grenade.ring)),
          pin_(piece(grenade.pin)),
          lever_(piece(grenade.lever)),
          body_(piece(grenade.body)),
          extract_(gun.cue("extract")),
          leverLands_(gun.cue("flag")),
          cloud_(gun, grenade.cloud) {
        for (const Grenade::Piece& each : grenade.alongside) alongside_.push_back(piece(each));
        for (const std::string& stem : grenade.bang) bang_.push_back(gun.cue(stem));
        if (const auto& flash = grenade.flash) {
            ringing_ = gun.cue(flash->ringing);
            flash_.node = gun.screen.Gun.addCircle({}, flash->radius, white).setId("flashlight");
        }
        gun.physics.addStatic(
            grenade.floor.centre(),
            {.size = grenade.floor.size, .friction = 1, .category = floorCategory, .mask = pieceCategory});
        // Once it is out, the ring lets a finger through to the body that it may have fallen on.
        gun.onTouch(
            ring_.part,
            [this](const Touch& touch) {
                if (touch.phase == Phase::ended) pull();
            },
            [this] { return !pulling_ && !gun_.grenade.pulled && !gun_.grenade.thrown; });
        gun.onTouch(body_.part, [this](const Touch& touch) {
            if (touch.phase == Phase::ended) throwIt();
        });
        // A grenade in the hand is always ready to go.
        gun.state._cockMode = CockMode::full;
        gun.state._is_ammo_loaded = true;
        // New pictures lie at home and at rest; what is under way goes on with them.
        gun.rebuilt.listen(gun.steps, [this] { bringHome(); });
        ready();
    }

    void pose() override {
        for (Thrown* each : pieces()) {
            if (!each->stand) continue;
            const Vec2 home = each->home();
            each->part.turn(each->stand.rotation(), home).shift(each->stand.position() - home);
        }
        if (flash_.node) {
            flash_.node.moveTo(flash_.at)
                .setScale(flash_.scale)
                .setAlpha(flash_.alpha)
                .setVisible(flash_.shown);
        }
    }

private:
    struct Thrown {
        const Grenade::Piece& definition;
        Part& part;
        // Unseen, it carries the body, and the part is posed after it.
        Node stand;
        Body body;

        Vec2 home() const { return part.ink().centre(); }
    };

    Thrown piece(const Grenade::Piece& definition) {
        return {definition, gun_.parts[definition.part], {}, {}};
    }

    std::vector<Thrown*> pieces() {
        std::vector<Thrown*> all{&ring_, &pin_, &lever_, &body_};
        for (Thrown& each : alongside_) all.push_back(&each);
        return all;
    }

    int draw(Draw range) const { return range.from(gun_.game.random); }

    void push(const Thrown& thrown, const Grenade::Push& push) const {
        if (!thrown.stand) return;
        const Vec2 force{static_cast<float>(draw(push.x)), static_cast<float>(draw(push.y))};
        thrown.body.applyForce(force, thrown.stand.position() + push.at);
    }

    // The pieces meet only the floor: boxes around a lever or a ring overlap the body they come off.
    void launch(Thrown& thrown) {
        thrown.stand.remove();
        thrown.stand = gun_.underlay.addGroup().moveTo(thrown.home());
        thrown.body = gun_.physics.addBody(thrown.stand, {.size = thrown.part.ink().size,
                                                          .friction = thrown.definition.friction,
                                                          .category = pieceCategory,
                                                          .mask = floorCategory});
        push(thrown, thrown.definition.push);
    }

    void pull() {
        if (pulling_ || gun_.grenade.pulled || gun_.grenade.thrown) return;
        pulling_ = true;
        launch(ring_);
        extract_();
        gun_.steps.after(grenade_.pinAfter, [this] {
            launch(pin_);
            gun_.grenade.pulled = true;
            extract_();
        });
    }

    void throwIt() {
        if (!gun_.grenade.pulled || gun_.grenade.thrown) return;
        extract_();
        gun_.grenade.thrown = true;
        launch(lever_);
        for (Thrown& each : alongside_) launch(each);
        launch(body_);
        gun_.steps.after(grenade_.leverLandsAfter, [this] { leverLands_(); });
        gun_.steps.after(grenade_.fuse, [this] { goOff(); });
    }

    Vec2 where(const Thrown& thrown) const { return thrown.stand ? thrown.stand.position() : thrown.home(); }

    void goOff() {
        const Vec2 at = where(body_);
        if (const auto& flash = grenade_.flash) {
            push(body_, flash->jump);
            flash_ = {.node = flash_.node, .at = at, .shown = true};
            gun_.steps.animate(flash_.alpha, 1, {flash->blooms, Easing::outQuad});
            gun_.steps.animate(flash_.scale, flash->growsTo, {flash->blooms, Easing::outQuad});
            gun_.steps.after(flash->ringsAfter, [this] { ringing_(); });
        }
        const float angle = body_.stand ? body_.stand.rotation() : 0;
        cloud_.start(Transform::placing(at, {}, angle, {1, 1})(grenade_.vent));
        for (const Cue& cue : bang_) cue();
        gun_.steps.after(grenade_.homeAfter, [this] { comeBack(); });
    }

    void comeBack() {
        bringHome();
        gun_.steps.animate(flash_.alpha, 0, {grenade_.readyAfter, Easing::inQuad, [this] { ready(); }});
    }

    void bringHome() {
        for (Thrown* each : pieces()) {
            each->stand.remove();
            each->stand = {};
        }
    }

    void ready() {
        pulling_ = false;
        gun_.grenade = {};
        flash_ = {.node = flash_.node, .at = body_.home()};
    }

    Gun& gun_;
    const Grenade& grenade_;
    Thrown ring_, pin_, lever_, body_;
    std::vector<Thrown> alongside_;
    Cue extract_, leverLands_, ringing_;
    std::vector<Cue> bang_;
    Puffs cloud_;

    // From the release on the ring until the pin is out.
    bool pulling_ = false;
    struct FlashPose {
        Node node;
        Vec2 at;
        bool shown = false;
        float scale = 1;
        float alpha = 0;
    } flash_;
};

}  // namespace

void install(Gun& gun, const Grenade& grenade) {
    gun.add<GrenadeWork>(grenade);
}

}  // namespace kestan2::mechanics
