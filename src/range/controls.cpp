#include "range/controls.h"

#include "engine/key_finger.h"
#include "ui/button.h"
#include "ui/game.h"

namespace kestan2::range {
namespace {

constexpr float columnX = DspW - 52;

Node addControl(const Visit& visit, const std::string& id, const std::string& look, float y) {
    return visit.layers.group_right_area.addImage(sharedImage("shooting_bt_" + look))
        .setId(id)
        .moveTo({columnX, y});
}

// The fire button slides down its track with the finger, and fires as it passes the break.
struct FireButton {
    Weapon& weapon;
    Node button;
    std::optional<int> finger;
    float triggerY = 0;
    Step spring;

    bool operator()(const Touch& touch) {
        if (touch.phase == Phase::began && !finger) finger = touch.id;
        if (finger == touch.id) follow(touch);
        return true;
    }

    void follow(const Touch& touch) {
        const float travel = touch.at.y - std::exchange(triggerY, touch.at.y);
        spring.cancel();
        if (touch.isOver()) {
            finger.reset();
            weapon.releaseTrigger();
            spring = button.to({.y = triggerRest, .time = 50ms, .easing = Easing::inQuad});
        } else if (touch.phase == Phase::moved && !weapon.isGunDown()) {
            button.setY(pullTrigger(button.y(), travel));
            if (button.y() > triggerBreak) weapon.pullTrigger();
        }
    }
};

void addTrigger(const Visit& visit, Weapon& weapon) {
    const Node base = addControl(visit, "fireBtnBase", "trigger_base", (triggerRest + triggerStop) / 2);
    const Device& device = visit.game.device;
    if (!device.isAndroid() && !device.isiPhone()) addControl(visit, "fireKey", "trigger_key", 202);

    const Node button = addControl(visit, "fireBtn", "trigger", triggerRest);
    button.onTouch(FireButton{weapon, button});
    // Long enough to carry the button over the heavy part of its travel from anywhere.
    useKeyAsFinger(visit.game.stage, Key::space, button, {0, 80});

    visit.scope.eachFrame([&weapon, base, button](Millis) {
        const bool isLive = weapon.ammunition().isChambered && !weapon.isReloading();
        base.setAlpha(isLive ? 1 : 0.5f);
        button.setAlpha(base.alpha());
    });
}

float leverAngle(FireMode mode) {
    return mode == FireMode::single ? -45 : mode == FireMode::burst ? 0 : 45;
}

void addSelector(const Visit& visit, Weapon& weapon) {
    constexpr float pivotY = 124;
    const std::pair<FireMode, std::string> marks[] = {
        {FireMode::single, "single"}, {FireMode::burst, "burst"}, {FireMode::full, "fullauto"}};
    addControl(visit, "selectorBase", "md_base", pivotY);
    for (const auto& [mode, name] : marks) {
        if (hasFireMode(visit.gun, mode)) addControl(visit, name, "md_" + name, pivotY);
    }

    const Node lever = addControl(visit, "switch", "md_switch", pivotY + 21).setPivot({0, -21});
    lever.setRotation(leverAngle(weapon.fireMode()));
    const auto turn = [&weapon, lever] {
        weapon.turnSelector();
        lever.to({.rotation = leverAngle(weapon.fireMode()), .time = 130ms, .easing = Easing::inOutQuad});
    };
    makeButton(visit.game, lever, turn, {.actsOn = ActsOn::lift, .sound = std::nullopt, .dims = false});
}

void addReloadButton(const Visit& visit, Weapon& weapon) {
    const Node button = addControl(visit, "reloadBtn", "reload", 364);
    makeButton(visit.game, button, [&weapon] { weapon.reload(); }, {.sound = std::nullopt, .dims = false});
    visit.scope.eachFrame([&weapon, button](Millis) { button.setAlpha(weapon.isReloading() ? 0.5f : 1); });
}

void addDropButton(const Visit& visit, Weapon& weapon) {
    const Node button = addControl(visit, "dropOffGunBtn", "drop", 432);
    const auto hold = [&weapon](bool held) { held ? weapon.lowerGun() : weapon.raiseGun(); };
    makeButton(visit.game, button, {}, {.sound = std::nullopt, .onHeld = hold});
}

}  // namespace

void createControls(const Visit& visit, Weapon& weapon) {
    addSelector(visit, weapon);
    addTrigger(visit, weapon);
    addReloadButton(visit, weapon);
    addDropButton(visit, weapon);
}

}  // namespace kestan2::range
