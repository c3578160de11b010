#include "mechanics/light.h"

namespace kestan2::mechanics {
namespace {

// The beam's width, in tenths of what is drawn.
constexpr int narrowest = 5;
constexpr int widest = 13;

class LightWork : public Mechanism {
public:
    LightWork(Gun& gun, const Light& light)
        : gun_(gun),
          light_(light),
          beam_(gun.parts["flashlight"]),
          glow_(light.glowsOnMuzzle ? &gun.parts["muzzle_lightup"] : nullptr),
          switchOn_(gun.cue("flashlight")) {
        gun.screen.hiddenInCapture.push_back(beam_.node());
        if (glow_) gun.screen.hiddenInCapture.push_back(glow_->node());

        const auto handler = [this](const Touch& touch) { onTouch(touch); };
        gun.onTouch(gun.parts[light.slot], handler, [this] {
            return !gun_.modulesMovable && gun_.isFitted({light_.slot, light_.items});
        });
        if (light.zone) gun.onTouch(*light.zone, handler);
        // The beam goes with the light that made it.
        gun.rebuilt.listen(gun.steps, [this] {
            const std::string picture = gun_.parts[light_.slot].node().imagePath();
            if (std::exchange(picture_, picture) != picture) turn(false);
        });
    }

    void pose() override {
        const float width = width_ / 10.f;
        beam_.stretch({1, width}, beam_.ink().centre()).fade(level_ * light_.brightness);
        if (light_.mount && gun_.isFitted(light_.mount->when)) beam_.shift(light_.mount->beamShift);
        if (glow_) glow_->fade(level_ * width).show(gun_.isFitted({"muzzle"}));
    }

private:
    void onTouch(const Touch& touch) {
        if (touch.phase == Phase::moved && touch.at.y != touch.start.y) {
            width_ = std::clamp(width_ + (touch.at.y < touch.start.y ? 1 : -1), narrowest, widest);
        } else if (touch.phase == Phase::ended && touch.at.y == touch.start.y) {
            if (!on_) switchOn_();
            turn(!on_);
        }
    }

    void turn(bool on) {
        on_ = on;
        gun_.steps.animate(level_, on ? 1 : 0, {70ms, Easing::inQuad});
    }

    Gun& gun_;
    const Light& light_;
    Part& beam_;
    Part* glow_;
    Cue switchOn_;

    bool on_ = false;
    float level_ = 0;
    int width_ = 10;
    std::string picture_;
};

}  // namespace

void install(Gun& gun, const Light& light) {
    gun.add<LightWork>(light);
}

}  // namespace kestan2::mechanics
