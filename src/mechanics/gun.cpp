#include "mechanics/gun.h"

#include <algorithm>

#include <fmt/core.h>

#include "mechanics/gun_definition.h"
#include "mechanics/trigger_guard.h"
#include "overlay/info_gun.h"

namespace kestan2::mechanics {

Gun::Gun(Game& game, const GunDefinition& definition, GunState& state, GunScreen& screen, InfoGun& overlay)
    : game(game),
      definition(definition),
      state(state),
      screen(screen),
      overlay(overlay),
      steps(screen.view.scope()),
      physics(steps, {0, definition.gravity}),
      underlay(screen.Gun.addGroup()),
      parts(screen.Gun, definition.parts),
      guard_(underlay.addGroup()) {
    screen.hiddenInCapture.push_back(underlay);
    castsShadow(parts["shadow"]);
    for (const auto& mechanism : definition.mechanisms) {
        std::visit([this](const auto& each) { install(*this, each); }, mechanism);
    }
    for (const std::string& name : definition.idle) onTouch(parts[name], [](const Touch&) {});
    for (const std::string& name : focusOnly) {
        if (parts.has(name) && parts[name].controls.empty() &&
            std::ranges::count(definition.untouched, name) == 0) {
            onTouch(parts[name], [](const Touch&) {});
        }
    }
    buildGunParts();
}

void Gun::buildGunParts() {
    fitted = overlay.default_customList();
    parts.dress(game.stage, definition.id, fitted, definition.variants, definition.dressings);
    // The guard keeps itself clear for the trigger, whatever is fitted to that.
    if (parts.has("trigger")) parts["trigger"].node().giveWay(false);
    guard_.removeChildren();
    guardDue_ = parts.has("trigger");
    rebuilt.dispatch();
    pose();
}

// The parts that show the gun's own pictures, and fitted ones that take no finger, may enclose the trigger;
// the trigger's own looks, the shadow, the beams and the flashes do not.
void Gun::guardTrigger() {
    guardDue_ = false;
    const auto leftOut = [this](const Part& part) {
        const Node& node = part.node();
        return !node.visible() || node.alpha() == 0 || part.name().starts_with("trigger") ||
               (part.fitted() && !part.controls.empty()) ||
               std::ranges::count(screen.hiddenInCapture, node) > 0;
    };
    std::vector<const Part*> walls;
    for (const Part& part : parts.all(definition.parts)) {
        if (!leftOut(part)) walls.push_back(&part);
    }
    for (const Rect& strip : guardAround(game.stage, parts["trigger"], walls)) {
        guard_.addGroup().setGuardArea(strip);
    }
}

void Gun::pose() {
    for (const auto& mechanism : mechanisms_) mechanism->pose();
    parts.showPoses();

    const Vec2 pivot = definition.pivot;
    const float rise = stance.rise * rearward();
    const Transform whole =
        Transform::placing(tilt.about + Vec2{0, -tilt.lift}, tilt.about, tilt.angle, {1, 1}) *
        Transform::placing(pivot + Vec2{stance.back * rearward(), 0}, pivot, rise, {1, 1});
    screen.Gun.moveTo(whole.shift + definition.offset).setRotation(tilt.angle + rise);
    // Finding it reads the pictures of the parts, which have all been drawn once the gun may be touched.
    if (guardDue_ && overlay.takesTouches()) guardTrigger();
}

Cue Gun::cue(std::string_view stem) const {
    return stem.empty() ? Cue() : Cue(game.sound, game.sound.loadLocalSound(definition.id, stem));
}

std::string Gun::picturePath(std::string_view file) const {
    return fmt::format("guns_images/{}/{}", definition.id, file);
}

void Gun::onTouch(const Node& node, TouchHandler handler) {
    node.onTouch(
        [this, handler = std::move(handler)](const Touch& touch) { return onGunTouch(touch, handler); });
}

void Gun::onTouch(Part& part, TouchHandler handler, std::function<bool()> active) {
    part.controls.push_back({std::move(handler), std::move(active)});
    part.node().listensWhile([&part] {
        return std::ranges::any_of(part.controls, [](const Control& each) { return each.active(); });
    });
    part.node().onTouch([this, &part](const Touch& touch) {
        if (touch.phase == Phase::began && !finger_) {
            const auto control =
                std::ranges::find_if(part.controls, [](const Control& each) { return each.active(); });
            if (control == part.controls.end()) return false;
            worked_ = control->handler;
        }
        return onGunTouch(touch, worked_);
    });
}

void Gun::onTouch(const Rect& zone, TouchHandler handler) {
    onTouch(underlay.addGroup().setHitArea(zone), std::move(handler));
}

void Gun::castsShadow(const Part& part) {
    if (!definition.backdrop.shadowInPicture) screen.hiddenInCapture.push_back(part.node());
}

bool Gun::onGunTouch(Touch touch, const TouchHandler& handler) {
    const bool free = overlay.takesTouches() && !overlay.is_customing() && !game.is_share;
    if (touch.phase == Phase::began) {
        if (!free || finger_) return overlay.takesTouches();
        finger_ = touch.id;
    }
    if (finger_ != touch.id) return true;

    // Another finger has opened a window over the gun.
    if (!free) touch.phase = Phase::cancelled;
    if (touch.isOver()) finger_.reset();
    handler(touch);
    return true;
}

float Gun::rearward() const {
    return definition.facing == Facing::left ? 1 : -1;
}

void Gun::discharge() {
    if (definition.spendsStock) {
        if (game.config.vibrate) game.phone.vibrate();
        --state.StockAmmo;
    }
    state._is_ammo_loaded = false;
    fired.dispatch();
    if (!cycledByHand) cycled.dispatch();
}

void Gun::moveStance(std::vector<StanceLeg> legs, std::function<void(std::size_t)> arrived) {
    stanceRun_.step.cancel();
    stanceRun_ = {std::move(legs), std::move(arrived)};
    runStanceLeg(0);
}

void Gun::runStanceLeg(std::size_t index) {
    if (index == stanceRun_.legs.size()) return;
    const StanceLeg& leg = stanceRun_.legs[index];
    stanceRun_.step = steps.animate(stance, leg.to, {leg.time, leg.easing, [this, index] {
                                                         if (stanceRun_.arrived) stanceRun_.arrived(index);
                                                         runStanceLeg(index + 1);
                                                     }});
}

}  // namespace kestan2::mechanics
